/*
 * Drives a DisplayObjectPositioner first by calling apply() and report() directly, then through
 * real SDL key events. The direct tests need no SDL subsystem, while the last one starts SDL's
 * events and expects a pushed key to act only when the stage advances a frame. That test also
 * changes an environment variable, which belongs to the whole process, so it clears it again after
 * each use.
 */
#include "tarvo/puzzle/view/util/DisplayObjectPositioner.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using platform::display::Sprite;
using tarvo::puzzle::DisplayObjectPositioner;

// The rows build on each other, so their order matters. From x 100, Right gives 101, Right with
// shift adds 10 for 111, and Left gives 110. Shift does not enlarge the scale step: plus gives
// 1.01 and shifted minus returns to 1. The last key changes nothing, yet apply() still returns
// true, because its result tells whether the target is usable and not whether the key did
// something.
TEST(DisplayObjectPositioner, KeysMoveScaleAndTurnTheTarget) {
    auto target = std::make_shared<Sprite>();
    target->setPosition(100, 50);
    DisplayObjectPositioner positioner(target, "_carroussel");
    struct Case {
        SDL_Keycode key;
        bool shift;
        float x, y, scale, rotation;
    } cases[] = {
        {SDLK_RIGHT, false, 101, 50, 1, 0},     {SDLK_RIGHT, true, 111, 50, 1, 0},
        {SDLK_LEFT, false, 110, 50, 1, 0},      {SDLK_DOWN, true, 110, 60, 1, 0},
        {SDLK_UP, false, 110, 59, 1, 0},        {SDLK_KP_PLUS, false, 110, 59, 1.01f, 0},
        {SDLK_KP_MINUS, true, 110, 59, 1, 0},   {SDLK_x, false, 110, 59, 1, 1},
        {SDLK_z, false, 110, 59, 1, 0},         {SDLK_a, false, 110, 59, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_TRUE(positioner.apply(c.key, c.shift));
        EXPECT_FLOAT_EQ(target->x(), c.x);
        EXPECT_FLOAT_EQ(target->y(), c.y);
        EXPECT_FLOAT_EQ(target->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(target->scaleY(), c.scale);
        EXPECT_NEAR(target->rotation(), c.rotation, 1e-6);
    }
    target->setScale(0.5f);
    EXPECT_EQ(positioner.report(),
              "_carroussel.x = 110;\n_carroussel.y = 59;\n_carroussel.scaleX= 0.5;\n_carroussel.scaleY= 0.5;\n"
              "_carroussel.rotation= 0;\n");
    // An empty name drops the dot along with the prefix.
    EXPECT_EQ(DisplayObjectPositioner(target, "").report(),
              "x = 110;\ny = 59;\nscaleX= 0.5;\nscaleY= 0.5;\nrotation= 0;\n");
}

TEST(DisplayObjectPositioner, StopsWhenTheTargetIsDisposedOrGone) {
    auto disposed = std::make_shared<Sprite>();
    DisplayObjectPositioner a(disposed, "");
    disposed->dispose();
    EXPECT_FALSE(a.apply(SDLK_RIGHT, false));
    EXPECT_EQ(disposed->x(), 0);

    auto gone = std::make_shared<Sprite>();
    DisplayObjectPositioner b(gone, "");
    // This drops the only owning pointer held here, so the expectations below hold only if the
    // positioner does not keep its target alive.
    gone.reset();
    EXPECT_FALSE(b.apply(SDLK_RIGHT, false));
    EXPECT_EQ(b.report(), "");
}

TEST(DisplayObjectPositioner, OnlyTheDeveloperSettingAttachesOneAndItHearsKeysOnTheStage) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    auto stage = std::make_shared<platform::display::Stage>(1024, 768);
    auto target = std::make_shared<Sprite>();
    // SDL_PushEvent calls event watchers at once, on the pushing thread. The queue is flushed
    // straight afterwards, so a listener that polled it on a later frame would find nothing.
    auto press = [](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    };

    unsetenv("PELMOR_POSITIONER");
    EXPECT_EQ(DisplayObjectPositioner::init(target), nullptr);
    setenv("PELMOR_POSITIONER", "0", 1);
    EXPECT_EQ(DisplayObjectPositioner::init(target), nullptr);
    press(SDLK_RIGHT);
    EXPECT_EQ(target->x(), 0);

    setenv("PELMOR_POSITIONER", "1", 1);
    auto positioner = DisplayObjectPositioner::init(target, "_crossSellText");
    EXPECT_NE(positioner, nullptr);
    unsetenv("PELMOR_POSITIONER");
    auto frame = [&] { stage->advanceTime(1.0 / 60); };
    press(SDLK_RIGHT);
    frame();
    EXPECT_EQ(target->x(), 0);  // not on the stage yet
    stage->addChild(target);
    frame();
    EXPECT_EQ(target->x(), 0);  // nor does a key pressed before it came

    // SDL may report keys on another thread: they wait for the main loop's next frame.
    std::thread([&] { press(SDLK_RIGHT); }).join();
    // The thread has been joined, so the key was already delivered: an unchanged x means that it
    // is waiting for the frame.
    EXPECT_EQ(target->x(), 0);
    frame();
    EXPECT_EQ(target->x(), 1);
    // Two presses before one frame must both count, taking y from 0 to 2.
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    frame();
    EXPECT_EQ(target->y(), 2);

    // Let go of, it hears no key any more.
    positioner.reset();
    press(SDLK_RIGHT);
    frame();
    EXPECT_EQ(target->x(), 1);

    setenv("PELMOR_POSITIONER", "1", 1);
    auto again = DisplayObjectPositioner::init(target);
    unsetenv("PELMOR_POSITIONER");
    // Here the positioner is still held and only its target is disposed, so the key must be
    // ignored for that reason alone.
    target->dispose();
    press(SDLK_RIGHT);
    frame();
    EXPECT_EQ(target->x(), 1);
    again.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
