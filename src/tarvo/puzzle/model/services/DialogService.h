#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/NativeAlert.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// Shows native alerts and reports how each one this instance showed was closed.
class DialogService {
public:
    // The payload of an alert that went away without a button.
    static constexpr int CANCELLED = -1;

    explicit DialogService(std::shared_ptr<platform::services::NativeAlert> facility = nullptr);
    DialogService(const DialogService&) = delete;
    DialogService& operator=(const DialogService&) = delete;

    // Takes the NativeAlert mapped in the injector, if any.
    void inject(platform::wiring::Injector& injector);
    // Without a facility the failure is traced and no alert is ever shown or answered.
    void init();

    // The cancel label is the first button (index 0), then one button per other label.
    void showAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                   const std::vector<std::string>& otherLabels = {});
    // The same; `answer` hears how this alert, and no other, was closed (the button index
    // or CANCELLED), after the signal. A question that waits for its answer asks this way.
    void showAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                   const std::vector<std::string>& otherLabels, std::function<void(int)> answer);

    // Once per alert of this instance: the index of the button that closed it, or
    // CANCELLED. Reporting the cancellation too means a one-shot listener is always
    // consumed by its own alert and never fires for a later one.
    platform::wiring::Signal<int> firsButtonClickedToDismissDialog;

private:
    std::shared_ptr<platform::services::NativeAlert> _facility;
    bool _ready = false;
    // Answers that come after this instance is gone are dropped.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
