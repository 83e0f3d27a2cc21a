/*
 * Keeps what each alert showed and its answer callback at the same index of two lists. Both ways
 * of closing go through close(), which picks the newest open alert, marks it closed and then calls
 * its callback. Closed alerts stay listed.
 */
#include "platform/services/RecordingNativeAlert.h"

#include <algorithm>
#include <stdexcept>

namespace platform::services {

void RecordingNativeAlert::show(const std::string& title, const std::string& message, const std::string& cancelLabel,
                                const std::vector<std::string>& otherLabels, AnswerCallback answer) {
    _shown.push_back({title, message, cancelLabel, otherLabels, true});
    _answers.push_back(std::move(answer));
}

std::size_t RecordingNativeAlert::openCount() const {
    return static_cast<std::size_t>(std::count_if(_shown.begin(), _shown.end(), [](const Shown& s) { return s.open; }));
}

void RecordingNativeAlert::press(int buttonIndex) { close(buttonIndex); }

void RecordingNativeAlert::dismiss() { close(std::nullopt); }

void RecordingNativeAlert::close(std::optional<int> buttonIndex) {
    std::size_t i = _shown.size();
    while (i > 0 && !_shown[i - 1].open) --i;
    if (i == 0) throw std::logic_error("RecordingNativeAlert: no alert is open");
    Shown& alert = _shown[i - 1];
    // Cancel is 0 and the others count from 1: with two other labels 0, 1 and 2 pass, while 3
    // throws and leaves the alert open.
    if (buttonIndex && (*buttonIndex < 0 || *buttonIndex > static_cast<int>(alert.otherLabels.size())))
        throw std::logic_error("RecordingNativeAlert: the open alert has no button " + std::to_string(*buttonIndex));
    // Closed before the answer runs, so a press() made inside it cannot pick this alert again.
    alert.open = false;
    // Moved out first: the answer may show the next alert, which grows both lists.
    auto answer = std::move(_answers[i - 1]);
    _answers[i - 1] = nullptr;
    if (answer) answer(buttonIndex);
}

}  // namespace platform::services
