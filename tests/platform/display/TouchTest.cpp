#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"
#include "platform/sdl/TouchEvents.h"

using namespace platform::display;

namespace {

// A 200x100 stage with two 50x50 quads side by side in a group.
struct TouchFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Quad> left = std::make_shared<Quad>(50, 50), right = std::make_shared<Quad>(50, 50);
    TouchProcessor touches{*stage};
    std::vector<std::string> log;

    TouchFixture() {
        stage->addChild(group);
        group->addChild(left);
        group->addChild(right);
        right->setX(50);
        left->setName("left");
        right->setName("right");
        group->setName("group");
        stage->setName("stage");
        for (DisplayObject* o : {static_cast<DisplayObject*>(left.get()), static_cast<DisplayObject*>(right.get()),
                                 static_cast<DisplayObject*>(group.get())})
            o->addEventListener(TouchEvent::TOUCH, [this, o](Event& e) { record(*o, static_cast<TouchEvent&>(e)); }).release();
    }
    void record(DisplayObject& o, TouchEvent& e) {
        std::string entry = o.name() + ":";
        for (Touch* t : e.getTouches(&o)) entry += " " + std::to_string(t->id()) + phaseName(t->phase());
        log.push_back(entry);
    }
    static std::string phaseName(TouchPhase p) {
        switch (p) {
            case TouchPhase::BEGAN: return "b";
            case TouchPhase::MOVED: return "m";
            case TouchPhase::STATIONARY: return "s";
            case TouchPhase::ENDED: return "e";
            case TouchPhase::HOVER: return "h";
        }
        return "?";
    }
    void frame() { touches.advanceTime(1.0 / 60); }
    // Input as the SDL backend hands it on.
    void input(const SDL_Event& e) { platform::sdl::TouchEvents::apply(touches, e); }
    static SDL_Event mouse(Uint32 type, int x, int y, bool pressed) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = pressed ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
};

TEST_F(TouchFixture, TargetIsCapturedAtBeganAndEventsBubbleOncePerObject) {
    touches.beginTouch(7, 10, 10);
    frame();
    touches.moveTouch(7, 70, 10);  // over `right` now, still `left`'s touch
    frame();
    touches.endTouch(7, 70, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"left: 7b", "group: 7b", "left: 7m", "group: 7m", "left: 7e",
                                             "group: 7e"}));
    EXPECT_TRUE(touches.currentTouches().empty());

    // Two fingers in one frame: each quad hears its own, the group hears both, once.
    log.clear();
    touches.beginTouch(1, 10, 10);
    touches.beginTouch(2, 60, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"left: 1b", "group: 1b 2b", "right: 2b"}));
}

TEST_F(TouchFixture, OneEventAFrameCarriesEveryTouchWhateverOrderTheMovesCameIn) {
    touches.beginTouch(1, 10, 10);
    touches.beginTouch(2, 60, 10);
    frame();
    log.clear();
    // The backend reports one finger's motions, then the other's: still one event.
    touches.moveTouch(1, 12, 10);
    touches.moveTouch(1, 14, 10);
    touches.moveTouch(2, 62, 10);
    touches.moveTouch(2, 65, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"left: 1m", "group: 1m 2m", "right: 2m"}));
    Touch* one = touches.currentTouches()[0].get();
    Touch* two = touches.currentTouches()[1].get();
    EXPECT_EQ(one->getMovement(nullptr), (Point{4, 0}));  // the whole frame's movement
    EXPECT_EQ(two->getMovement(nullptr), (Point{5, 0}));
    EXPECT_EQ(one->getLocation(right.get()), (Point{-36, 10}));

    // A touch that changes phase twice in a frame still shows each phase, in order.
    log.clear();
    touches.moveTouch(1, 16, 10);
    touches.endTouch(1, 16, 10);
    touches.moveTouch(2, 66, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"left: 1m", "group: 1m 2s", "left: 1e", "group: 1e 2m", "right: 2m"}));
}

TEST_F(TouchFixture, HitTestingSkipsInvisibleAndUntouchableObjects) {
    right->setTouchable(false);
    touches.beginTouch(1, 60, 10);
    left->setVisible(false);
    touches.beginTouch(2, 10, 10);
    frame();
    ASSERT_EQ(touches.currentTouches().size(), 2u);
    EXPECT_EQ(touches.currentTouches()[0]->target(), stage);
    EXPECT_EQ(touches.currentTouches()[1]->target(), stage);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchFixture, TapCountsGrowForQuickNearbyTaps) {
    struct Step { double pauseBefore; float x; int expected; };
    struct Case { const char* name; std::vector<Step> taps; };
    std::vector<Case> cases = {
        {"double tap", {{1, 10, 1}, {0.1, 15, 2}}},
        {"triple tap", {{1, 10, 1}, {0.1, 12, 2}, {0.1, 10, 3}}},
        {"too slow", {{1, 10, 1}, {0.4, 10, 1}}},
        {"too far", {{1, 10, 1}, {0.1, 60, 1}}},
    };
    for (auto& c : cases) {
        int id = 0;
        for (auto& step : c.taps) {
            touches.advanceTime(step.pauseBefore);
            touches.beginTouch(++id, step.x, 10);
            frame();
            EXPECT_EQ(touches.currentTouches()[0]->tapCount(), step.expected) << c.name << " tap " << id;
            touches.endTouch(id);
            frame();
        }
    }
}

TEST_F(TouchFixture, MouseInputGoesThroughTheViewport) {
    // The 200x100 stage shown at twice its size, 40 device pixels from the left.
    touches.setViewport({40, 0, 400, 200});
    input(mouse(SDL_MOUSEBUTTONDOWN, 40 + 2 * 60, 2 * 10, true));
    frame();
    ASSERT_EQ(touches.currentTouches().size(), 1u);
    EXPECT_EQ(touches.currentTouches()[0]->globalLocation(), (Point{60, 10}));
    EXPECT_EQ(touches.currentTouches()[0]->target(), right);

    SDL_Event synthesized = mouse(SDL_MOUSEMOTION, 0, 0, true);
    synthesized.motion.which = SDL_TOUCH_MOUSEID;  // a finger's echo as mouse: ignored
    input(synthesized);
    input(mouse(SDL_MOUSEBUTTONUP, 40 + 2 * 60, 2 * 10, false));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"right: 0b", "group: 0b", "right: 0e", "group: 0e"}));

    // Fingers arrive as 0..1 of the device.
    touches.setDeviceSize(480, 200);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 42;
    finger.tfinger.x = 0.5f;  // device 240 -> stage 100
    finger.tfinger.y = 0.25f;
    input(finger);
    frame();
    ASSERT_EQ(touches.currentTouches().size(), 1u);
    EXPECT_EQ(touches.currentTouches()[0]->globalLocation(), (Point{100, 25}));
}

TEST_F(TouchFixture, CtrlAddsAFingerMirroredAboutTheStageCentre) {
    touches.setSimulateMultitouch(true);
    input(key(SDL_KEYDOWN, SDLK_LCTRL));
    input(mouse(SDL_MOUSEBUTTONDOWN, 40, 30, true));
    frame();
    ASSERT_EQ(touches.currentTouches().size(), 2u);
    EXPECT_EQ(touches.currentTouches()[1]->id(), TouchProcessor::SIMULATED_ID);
    EXPECT_EQ(touches.currentTouches()[1]->globalLocation(), (Point{160, 70}));

    log.clear();
    input(mouse(SDL_MOUSEMOTION, 30, 30, true));
    frame();
    // One event, both moving: the mirror moves the other way.
    EXPECT_EQ(log, (std::vector<std::string>{"left: 0m", "group: 0m"}));
    EXPECT_EQ(touches.currentTouches()[1]->phase(), TouchPhase::MOVED);
    EXPECT_EQ(touches.currentTouches()[1]->getMovement(nullptr), (Point{10, 0}));

    // Releasing Ctrl lifts the mirrored finger; the mouse stays down.
    input(key(SDL_KEYUP, SDLK_LCTRL));
    frame();
    ASSERT_EQ(touches.currentTouches().size(), 1u);
    // Pressing Ctrl with the mouse held brings it back.
    input(key(SDL_KEYDOWN, SDLK_RCTRL));
    frame();
    EXPECT_EQ(touches.currentTouches().size(), 2u);
    input(mouse(SDL_MOUSEBUTTONUP, 30, 30, false));
    frame();
    EXPECT_TRUE(touches.currentTouches().empty());

    // Off, Ctrl does nothing.
    touches.setSimulateMultitouch(false);
    input(key(SDL_KEYDOWN, SDLK_LCTRL));
    input(mouse(SDL_MOUSEBUTTONDOWN, 40, 30, true));
    frame();
    EXPECT_EQ(touches.currentTouches().size(), 1u);
}

TEST_F(TouchFixture, ListenersMayRemoveTheTargetMidTouch) {
    left->addEventListener(TouchEvent::TOUCH, [&](Event&) { left->removeFromParent(); }).release();
    touches.beginTouch(1, 10, 10);
    // The group still hears the event (the chain was fixed before the listeners ran), but
    // the touch no longer lies inside it.
    frame();
    touches.endTouch(1);
    frame();  // `left` is off the stage but alive: it still hears its touch end
    EXPECT_EQ(log, (std::vector<std::string>{"left: 1b", "group:", "left: 1e"}));
}

}  // namespace
