/*
 * Checks how SDL's queue is drained by a pump attached to a frame loop. The fixture starts only
 * SDL's event subsystem, and each test pushes events by hand before it runs the loop. Handlers and
 * pollers write to one shared log, whose order shows what ran first.
 */
#include "platform/sdl/EventPump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/FrameLoop.h"

namespace platform::sdl {
namespace {

class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    static void push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it, so
        // anything but 1 fails here.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    runtime::FrameLoop loop{runtime::FrameLoop::Mode::FixedStep};
    std::vector<std::string> log;
};

TEST_F(EventPumpTest, EventsReachTheHandlersInOrderFirstInTheFrame) {
    EventPump events(loop);
    events.addHandler([&](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) log.push_back("event 1");
    });
    events.addHandler([&](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) log.push_back("event 2");
    });
    loop.addPoller([&] { log.push_back("poll"); });
    push(SDL_USEREVENT);
    loop.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"event 1", "event 2", "poll"}));
}

TEST_F(EventPumpTest, SdlQuitEndsTheRunAfterTheFrame) {
    EventPump events(loop);
    int quitEventsSeen = 0;
    events.addHandler([&](const SDL_Event& e) { quitEventsSeen += e.type == SDL_QUIT; });
    loop.addPhase([&](double) { log.push_back("phase"); });
    push(SDL_QUIT);
    loop.run();
    EXPECT_EQ(loop.frameCount(), 1u);
    EXPECT_EQ(quitEventsSeen, 1);
    // One phase entry shows that the frame in which the quit event arrived was still carried
    // through.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace platform::sdl
