/*
 * Exercises an alert double that records what was shown and leaves it open until the test presses
 * or dismisses it. Both act on the newest open alert and call its callback immediately, so no
 * queue is involved.
 */
#include "platform/services/RecordingNativeAlert.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform::services {
namespace {

TEST(RecordingNativeAlert, ClosesTheNewestOpenAlertAndRefusesWhatCannotBePressed) {
    RecordingNativeAlert alert;
    std::vector<std::string> answers;
    auto record = [&](const std::string& name) {
        // Builds entries such as second1 for button 1, or third- for a dismissal.
        return [&answers, name](std::optional<int> i) { answers.push_back(name + (i ? std::to_string(*i) : "-")); };
    };
    EXPECT_THROW(alert.press(0), std::logic_error);

    alert.show("first", "", "OK", {}, record("first"));
    alert.show("second", "", "OK", {"Cancel"}, [&](std::optional<int> i) {
        record("second")(i);
        alert.show("third", "", "OK", {}, record("third"));  // shown from inside an answer
    });
    EXPECT_EQ(alert.openCount(), 2u);
    EXPECT_THROW(alert.press(2), std::logic_error);  // second has two buttons
    // Pressing 1 answers second, whose callback opens third. The dismissal then closes third as
    // the newest, and the last press reaches first.
    alert.press(1);
    alert.dismiss();
    alert.press(0);
    EXPECT_EQ(answers, (std::vector<std::string>{"second1", "third-", "first0"}));
    EXPECT_EQ(alert.openCount(), 0u);
    EXPECT_EQ(alert.shown().size(), 3u);
    EXPECT_THROW(alert.dismiss(), std::logic_error);
}

}  // namespace
}  // namespace platform::services
