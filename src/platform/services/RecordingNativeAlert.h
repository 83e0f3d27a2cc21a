#pragma once

#include <vector>

#include "platform/services/NativeAlert.h"

namespace platform::services {

// For tests: records every alert shown; the test closes them with press() or dismiss(),
// which answer the newest alert still open, at once (the test's call is the later frame).
class RecordingNativeAlert : public NativeAlert {
public:
    struct Shown {
        std::string title;
        std::string message;
        std::string cancelLabel;
        std::vector<std::string> otherLabels;
        bool open = true;
    };

    void show(const std::string& title, const std::string& message, const std::string& cancelLabel,
              const std::vector<std::string>& otherLabels, AnswerCallback answer) override;

    const std::vector<Shown>& shown() const { return _shown; }
    std::size_t openCount() const;

    // Throws std::logic_error when no alert is open or the button does not exist.
    void press(int buttonIndex);
    void dismiss();

private:
    void close(std::optional<int> buttonIndex);

    std::vector<Shown> _shown;
    std::vector<AnswerCallback> _answers;  // parallel to _shown
};

}  // namespace platform::services
