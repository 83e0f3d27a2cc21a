#include "tarvo/puzzle/PuzzleAppMain.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempFolder.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/harness/DesktopGame.h"

namespace tarvo::puzzle {
namespace {

void sendApplicationEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

TEST(PuzzleAppMain, DeactivationHoldsTweensAndDelayedCallsUntilTheAppIsActiveAgain) {
    testutil::TempFolder storage;
    harness::LaunchOptions options;
    options.headless = true;
    options.storageDir = storage.path().string();
    std::string error;
    auto game = harness::DesktopGame::create(options, std::nullopt, error);
    ASSERT_TRUE(game) << error;
    auto& loop = game->loop();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) loop.runFrame();
    };
    frames(3);

    // One unit a frame, and a call half a second on.
    auto x = std::make_shared<double>(0);
    platform::motion::Juggler::main().tween(x, 1.0).to([x] { return *x; }, [x](double v) { *x = v; }, 60);
    int activeFrames = 0;
    bool fired = false;
    loop.scheduler().delaySeconds(0.5, [&] { fired = true; });
    frames(6);
    activeFrames += 6;
    const double before = *x;
    EXPECT_GT(before, 0);

    sendApplicationEvent(SDL_APP_WILLENTERBACKGROUND);
    frames(60);  // a whole second in the background
    EXPECT_EQ(*x, before);
    EXPECT_FALSE(fired);

    sendApplicationEvent(SDL_APP_DIDENTERFOREGROUND);
    while (!fired && activeFrames < 60) {
        loop.runFrame();
        ++activeFrames;
    }
    EXPECT_TRUE(fired);
    EXPECT_NEAR(activeFrames, 30, 2);  // half a second of the app being active
    EXPECT_GT(*x, before);

}

}  // namespace
}  // namespace tarvo::puzzle
