#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/MainQueue.h"
#include "platform/sdl/TtfFont.h"
#include "platform/wiring/ReleaseQueue.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/Assets.h"

namespace widget_test {

// The shipped homepage atlas at 1x, loaded the first time it is asked for; false when it
// does not load.
inline bool loadHomepageAtlas() {
    auto& assets = tarvo::puzzle::Assets::getInstance();
    if (tarvo::puzzle::Assets::getTexture("close_button")) return true;
    platform::runtime::MainQueue queue;
    bool loaded = false;
    assets.setMainQueue(&queue);
    assets.addAtlasQueue("assets/spritesheets/homepage_1x.png", "assets/spritesheets/homepage_1x.xml",
                         [&] { loaded = true; });
    assets.startLoadingAtlasQueue();
    for (int i = 0; i < 100 && (!loaded || !queue.empty()); ++i) queue.drain();
    assets.setMainQueue(nullptr);
    return loaded;
}

// What a screen's tests draw with: the shipped fonts (laid out by the SDL backend) and the
// registry's media with the homepage atlas at 1x; false when the atlas does not load.
inline bool loadScreenMedia() {
    platform::sdl::TtfFont::install();
    auto& assets = tarvo::puzzle::Assets::getInstance();
    assets.setContentScaleFactor(1);
    assets.prepareAll();
    return loadHomepageAtlas();
}

// The shipped fonts (drawn by the SDL backend) and homepage atlas at 1x, a 1024 x 768 stage
// with touches, and a frame step that runs tweens, frame events and releases as the game
// loop does.
class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::sdl::TtfFont::install();  // text is laid out as the game does, no window needed
        auto& assets = tarvo::puzzle::Assets::getInstance();
        assets.setContentScaleFactor(1);
        assets.prepareAll();
        assets.trashTexture("LoaderImage");  // another suite may have left its own picture
        ASSERT_TRUE(loadHomepageAtlas());
    }
    void SetUp() override {
        // A failed load in the suite's set-up does not stop its tests: each stops here
        // instead of reaching for textures that are not there.
        ASSERT_TRUE(tarvo::puzzle::Assets::getTexture("close_button")) << "the homepage atlas did not load";
        tarvo::puzzle::Assets::getInstance().setContentScaleFactor(1);
        tarvo::puzzle::AppConstants::APP_WIDTH = 1024;
        tarvo::puzzle::AppConstants::APP_HEIGHT = 768;
    }

    void frame(double seconds = 1.0 / 60) {
        touches.advanceTime(seconds);
        platform::motion::Juggler::main().advanceTime(seconds);
        stage->advanceTime(seconds);
        releases.drain();
    }
    void tap(float x, float y) {
        touches.beginTouch(platform::display::TouchProcessor::MOUSE_ID, x, y);
        frame();
        touches.endTouch(platform::display::TouchProcessor::MOUSE_ID, x, y);
        frame();
    }
    static std::shared_ptr<platform::display::Texture> texture(const char* name) {
        return tarvo::puzzle::Assets::getTexture(name);
    }

    // First, so it goes last: what the widgets release is destroyed at the end of each frame.
    platform::wiring::ReleaseQueue releases;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    platform::display::TouchProcessor touches{*stage};
};

}  // namespace widget_test
