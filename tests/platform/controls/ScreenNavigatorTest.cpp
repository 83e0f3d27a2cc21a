/*
 * Checks that a screen may replace itself from inside its own event handler. The button's listener
 * asks the navigator for another screen and then still reads its own members, so the old screen
 * must stay alive until the release queue is drained.
 */
#include "platform/controls/ScreenNavigator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/controls/Screen.h"
#include "platform/display/Event.h"
#include "platform/wiring/ReleaseQueue.h"

namespace platform::controls {
namespace {

// A screen with a button whose listener (not bubbling, as a view's own handler) asks
// for the next screen and then goes on using its screen.
class MenuScreen : public Screen {
public:
    MenuScreen() {
        addChild(button);
        button->addEventListener(display::Event::TRIGGERED, [this](display::Event&) {
            owner()->showScreen("next");
            heard = "left " + screenID();
        }).release();
    }
    std::shared_ptr<display::Sprite> button = std::make_shared<display::Sprite>();
    std::string heard;
};

TEST(ScreenNavigatorTest, TheOldScreenOutlivesTheChangeItsOwnHandlerAskedFor) {
    // Declared before the navigator, so it is also destroyed after it.
    wiring::ReleaseQueue releases;
    auto navigator = std::make_shared<ScreenNavigator>();
    navigator->addScreen("menu", [] { return std::make_shared<MenuScreen>(); });
    navigator->addScreen("next", [] { return std::make_shared<Screen>(); });
    // A raw pointer, so that the test does not keep the screen alive itself. It must not be used
    // after the drain below.
    auto* menu = static_cast<MenuScreen*>(navigator->showScreen("menu").get());
    std::weak_ptr<display::DisplayObject> old = menu->shared_from_this();
    int changes = 0;
    // Added after the menu is shown, so only the change to the next screen is counted.
    auto counting = navigator->addEventListener(display::Event::CHANGE, [&](display::Event&) { ++changes; });

    menu->button->dispatchEventWith(display::Event::TRIGGERED);

    EXPECT_EQ(navigator->activeScreenID(), "next");
    EXPECT_EQ(changes, 1);
    ASSERT_FALSE(old.expired()) << "released at the end of the frame, not inside the change";
    EXPECT_EQ(menu->heard, "left menu");
    EXPECT_EQ(menu->parent(), nullptr);
    releases.drain();
    EXPECT_TRUE(old.expired());
}

}  // namespace
}  // namespace platform::controls
