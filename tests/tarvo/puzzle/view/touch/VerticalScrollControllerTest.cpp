#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "tarvo/puzzle/view/touch/VerticalScrollController.h"

namespace tarvo::puzzle {
namespace {

using platform::display::Quad;

// A target 60 wide on a 1024 x 768 stage, driven between home 205 and the bottom line 768
// (threshold 281), as the tray drives its list.
class ScrollTest : public ::testing::Test {
protected:
    void make(float height) {
        target = std::make_shared<Quad>(60, height);
        stage->addChild(target);
        scroller = std::make_unique<VerticalScrollController>(target, 205, 768);
    }
    void frame() {
        touches.advanceTime(1.0 / 60);
        stage->advanceTime(1.0 / 60);
    }
    // A finger on the target, on the screen.
    void press() {
        touches.beginTouch(1, 30, std::max(target->y(), 0.f) + 10);
        frame();
    }
    void moveBy(float dy) {
        const auto& t = touches.currentTouches().front();
        touches.moveTouch(1, 30, t->globalLocation().y + dy);
        frame();
    }
    void release() {
        touches.endTouch(1);
        frame();
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    platform::display::TouchProcessor touches{*stage};
    std::shared_ptr<Quad> target;
    std::unique_ptr<VerticalScrollController> scroller;
};

TEST_F(ScrollTest, TheFingerDragsTheTargetAndPullsLessTheFurtherPastAnEnd) {
    make(2000);  // lowest allowed y: 768 - 2000 = -1232
    EXPECT_EQ(scroller->threshold(), 281);
    EXPECT_EQ(target->y(), 205);
    struct Case {
        const char* name;
        float startY;
        float dy;
        float expectedStep;
    };
    const Case cases[] = {
        {"within the ends", 0, -40, -40},
        {"at home, no overshoot yet", 205, 40, 40},
        {"half a threshold past home", 205 + 140.5f, 40, 20},
        {"a threshold past home", 205 + 281, 40, 0},
        {"half a threshold past the bottom", -1232 - 140.5f, -40, -20},
    };
    for (const auto& c : cases) {
        target->setY(c.startY);
        press();
        moveBy(c.dy);
        EXPECT_NEAR(target->y() - c.startY, c.expectedStep, 1e-3) << c.name;
        release();
    }
}

TEST_F(ScrollTest, LetGoTheTargetGlidesWithFrictionOrIsDrawnBackWithinItsEnds) {
    make(2000);
    target->setY(-100);
    press();
    moveBy(-30);
    release();  // this frame's throw already slows the step to 0.8 of it
    EXPECT_NEAR(scroller->step(), -24, 1e-3);
    const float before = target->y();
    frame();
    EXPECT_NEAR(target->y() - before, -19.2, 1e-3);

    // Past home the magnetism draws it back 8 % of the way a frame.
    target->setY(305);
    frame();
    EXPECT_NEAR(target->y(), 305 - 100 * 0.08, 1e-3);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_NEAR(target->y(), 205, 0.01);
    // Past the bottom line, likewise up to it.
    target->setY(-1332);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_NEAR(target->y(), -1232, 0.01);
}

TEST_F(ScrollTest, AShortTargetSettlesWithItsTopAtTheThreshold) {
    make(200);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_NEAR(target->y(), 281, 0.01);
}

TEST_F(ScrollTest, InactiveItIgnoresTouchesAndFramesAndResetGoesHome) {
    make(2000);
    target->setY(0);
    scroller->setActive(false);
    press();
    moveBy(-50);
    release();
    frame();
    EXPECT_EQ(target->y(), 0);

    // Active again while a finger that began before still holds: the throw runs.
    press();
    scroller->setActive(false);
    scroller->setActive(true);
    target->setY(400);
    frame();
    EXPECT_LT(target->y(), 400);
    release();

    target->setY(-700);
    scroller->handleReset();
    EXPECT_EQ(target->y(), 205);
}

}  // namespace
}  // namespace tarvo::puzzle
