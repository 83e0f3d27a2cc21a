/*
 * Presses a Button with one simulated finger and checks when it triggers, which bounds and texture
 * it shows, and what scaling, disabling and a label change. Touches go into a TouchProcessor built
 * on the stage, and each begin, move or end is followed by a frame before the button is checked.
 * Triggers are counted on the button's parent, so a count also proves that the event travelled up
 * the tree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"

using namespace platform::display;

namespace {

// Gives an opaque white texture, 4 bytes a pixel. Two calls give equal pixels but separate
// objects, so the tests tell up from down by comparing pointers.
std::shared_ptr<Texture> blank(int w, int h) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4, 255);
    return Texture::fromPixels(px.data(), w, h);
}

// A 100x40 button at (50, 50) inside a panel on the stage.
struct ButtonFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(300, 200);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Texture> up = blank(100, 40), down = blank(100, 40);
    std::shared_ptr<Button> button = std::make_shared<Button>(up);
    // Members are built in the order they are declared, so stage has to stay above this line,
    // which dereferences it.
    TouchProcessor touches{*stage};
    int triggered = 0;

    ButtonFixture() {
        stage->addChild(panel);
        panel->addChild(button);
        button->setPosition(50, 50);
        panel->addEventListener(Event::TRIGGERED, [this](Event&) { ++triggered; }).release();  // it bubbles
    }
    void frame() { touches.advanceTime(1.0 / 60); }
    // Spreads one touch over three frames, so that the begin, the move and the end are each
    // handled on their own.
    void press(Point from, Point to) {
        touches.beginTouch(1, from.x, from.y);
        frame();
        touches.moveTouch(1, to.x, to.y);
        frame();
        touches.endTouch(1, to.x, to.y);
        frame();
    }
};

TEST_F(ButtonFixture, TriggersOnlyForATouchThatBeganAndEndedOnIt) {
    struct Case { const char* name; Point from, to; int expected; };
    // The button covers x 50 to 150 and y 50 to 90, so (140, 80) is still on it, while (200, 60)
    // and (10, 10) are off.
    Case cases[] = {
        {"inside to inside", {60, 60}, {140, 80}, 1},
        {"inside to outside", {60, 60}, {200, 60}, 0},
        {"outside to inside", {10, 10}, {60, 60}, 0},
    };
    for (auto& c : cases) {
        triggered = 0;
        press(c.from, c.to);
        EXPECT_EQ(triggered, c.expected) << c.name;
        EXPECT_FALSE(button->isDown()) << c.name;
    }
}

TEST_F(ButtonFixture, ShrinksAboutItsCentreWhilePressedAndOver) {
    touches.beginTouch(1, 100, 70);
    frame();
    EXPECT_TRUE(button->isDown());
    Rect b = button->getBounds(stage.get());
    EXPECT_NEAR(b.x, 55, 1e-3);  // 0.9 of 100 wide, centred on 100
    EXPECT_NEAR(b.width, 90, 1e-3);
    // 0.9 of 40 is 36, centred on 70: 70 - 18 = 52.
    EXPECT_NEAR(b.y, 52, 1e-3);

    touches.moveTouch(1, 250, 70);  // off: up again, still captured
    frame();
    EXPECT_FALSE(button->isDown());
    touches.moveTouch(1, 100, 70);
    frame();
    EXPECT_TRUE(button->isDown());
    touches.endTouch(1);
    frame();
    // Leaving the button and coming back before the release still counts as one trigger.
    EXPECT_EQ(triggered, 1);
    EXPECT_NEAR(button->getBounds(stage.get()).width, 100, 1e-3);
}

TEST_F(ButtonFixture, ShowsItsDownTextureInsteadWhenItHasOne) {
    button->setDownState(down);
    touches.beginTouch(1, 100, 70);
    frame();
    // The button's first child is a container, and that container's first child is the background
    // image. The casts rely on this layout; a different object there gives null and ends the test
    // at the ASSERT.
    auto* background = dynamic_cast<Image*>(
        static_cast<DisplayObjectContainer&>(*button->getChildAt(0)).getChildAt(0).get());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->texture(), down);
    EXPECT_NEAR(button->getBounds(stage.get()).width, 100, 1e-3);  // no shrinking
    touches.endTouch(1);
    frame();
    // The pointer was taken while pressed, so the button has to swap the texture on the same
    // image, not replace the image.
    EXPECT_EQ(background->texture(), up);
}

TEST_F(ButtonFixture, AnOverallScaleSizesTheButtonAndItsHitAreaAndTheShrinkStaysCentred) {
    button->setScale(0.6f);  // 60 x 24 at (50, 50)
    EXPECT_NEAR(button->width(), 60, 1e-3);
    // Scaled, the button ends at x = 50 + 60 = 110, so 120 misses it.
    press({120, 70}, {120, 70});  // on the unscaled button, off the scaled one
    EXPECT_EQ(triggered, 0);

    touches.beginTouch(1, 80, 62);
    frame();
    Rect b = button->getBounds(stage.get());
    EXPECT_NEAR(b.width, 54, 1e-3);  // 0.9 of 60, about the centre (80, 62)
    EXPECT_NEAR(b.x + b.width / 2, 80, 1e-3);
    EXPECT_NEAR(b.y + b.height / 2, 62, 1e-3);
    touches.endTouch(1);
    frame();
    EXPECT_EQ(triggered, 1);
    EXPECT_NEAR(button->getBounds(stage.get()).width, 60, 1e-3);
}

TEST_F(ButtonFixture, WithoutAPressEffectAPressedButtonLooksTheSameButStillTriggers) {
    auto* background = dynamic_cast<Image*>(
        static_cast<DisplayObjectContainer&>(*button->getChildAt(0)).getChildAt(0).get());
    ASSERT_TRUE(background);
    struct Case {
        const char* name;
        std::shared_ptr<Texture> downState;
        Button::PressEffect effect;
        float scaleWhenDown;
    } cases[] = {
        {"scale 1, no down texture", nullptr, Button::PressEffect::Shown, 1},
        {"no effect, no down texture", nullptr, Button::PressEffect::None, 0.9f},
        {"no effect, with a down texture", down, Button::PressEffect::None, 0.9f},
    };
    // The button keeps its settings from one case to the next, so each case sets all three.
    for (auto& c : cases) {
        button->setDownState(c.downState);
        button->setPressEffect(c.effect);
        button->setScaleWhenDown(c.scaleWhenDown);
        triggered = 0;
        touches.beginTouch(1, 100, 70);
        frame();
        EXPECT_TRUE(button->isDown()) << c.name;
        EXPECT_NEAR(button->getBounds(stage.get()).width, 100, 1e-3) << c.name;
        EXPECT_EQ(background->texture(), up) << c.name;
        touches.endTouch(1);
        frame();
        EXPECT_EQ(triggered, 1) << c.name;
    }
    // Switched back on while held, the effect shows at once.
    button->setPressEffect(Button::PressEffect::Shown);
    // The last case left the down texture set, so this press has one to show.
    touches.beginTouch(1, 100, 70);
    frame();
    EXPECT_EQ(background->texture(), down);
    button->setUpState(blank(100, 40));  // a new up texture doesn't replace the down one shown
    EXPECT_EQ(background->texture(), down);
    touches.endTouch(1);
    frame();
    EXPECT_EQ(background->texture(), button->upState());
}

TEST_F(ButtonFixture, DisabledButtonsFadeAndIgnoreTouches) {
    button->setAlphaWhenDisabled(0.3f);
    button->setEnabled(false);
    press({60, 60}, {60, 60});
    EXPECT_EQ(triggered, 0);
    // The fade is applied to the button's inner container, which is why the alpha is read from
    // child 0.
    EXPECT_FLOAT_EQ(button->getChildAt(0)->alpha(), 0.3f);
    button->setEnabled(true);
    press({60, 60}, {60, 60});
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonFixture, TheLabelDoesNotStealTouches) {
    button->setText("Play");
    EXPECT_EQ(button->text(), "Play");
    press({100, 70}, {100, 70});
    EXPECT_EQ(triggered, 1);
}

}  // namespace
