#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {

// The platform's alert dialog: a title, a message, a cancel button and further buttons.
class NativeAlert {
public:
    // The index of the button that closed the alert (0 is the cancel button, 1 the first
    // of the others ...), or nullopt when the alert went away without a button.
    using AnswerCallback = std::function<void(std::optional<int> buttonIndex)>;

    virtual ~NativeAlert() = default;

    // The answer arrives on a later frame, never inside show(), and exactly once per alert.
    virtual void show(const std::string& title, const std::string& message, const std::string& cancelLabel,
                      const std::vector<std::string>& otherLabels, AnswerCallback answer) = 0;
};

}  // namespace platform::services
