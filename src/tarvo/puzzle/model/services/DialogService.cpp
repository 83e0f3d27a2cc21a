/*
 * Hands alerts to the native facility and reports each answer as a button index. The facility has
 * to be set, by the constructor or by inject, before init runs, because showAlert looks only at
 * the flag init leaves behind.
 */
#include "tarvo/puzzle/model/services/DialogService.h"

#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::services::NativeAlert;

DialogService::DialogService(std::shared_ptr<NativeAlert> facility) : _facility(std::move(facility)) {}

void DialogService::inject(platform::wiring::Injector& injector) {
    if (injector.hasMapping<NativeAlert>()) _facility = injector.getInstance<NativeAlert>();
}

void DialogService::init() {
    _ready = _facility != nullptr;
    if (!_ready) trace("DialogService :: message :: ERROR::no native alert facility");
}

void DialogService::showAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                              const std::vector<std::string>& otherLabels) {
    showAlert(title, message, cancelLabel, otherLabels, nullptr);
}

void DialogService::showAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                              const std::vector<std::string>& otherLabels, std::function<void(int)> answer) {
    // Before init, or after an init that found no facility, the answer function is dropped
    // unheard, so a caller cannot count on it being run.
    if (!_ready) {
        trace("DialogService :: showAlert :: not shown, no native alert facility: " + title);
        return;
    }
    _facility->show(title, message, cancelLabel, otherLabels,
                    _lifetime.guard([this, answer = std::move(answer)](std::optional<int> buttonIndex) {
                        // An alert closed without a button brings an empty optional, which becomes
                        // -1 and so cannot be mistaken for button 0.
                        const int index = buttonIndex.value_or(CANCELLED);
                        // A listener may destroy this instance: the answer is a copy.
                        auto own = answer;
                        firsButtonClickedToDismissDialog.dispatch(index);
                        if (own) own(index);
                    }));
}

}  // namespace tarvo::puzzle
