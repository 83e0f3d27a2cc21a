#pragma once

// What the frame benchmarks share: the offscreen native stage of 1024 x 768 at 1x, made
// once, and the app's fonts, wood and homepage atlas at 1x, loaded once.
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/display/NativeStage.h"
#include "platform/runtime/MainQueue.h"
#include "FreshStage.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"

namespace bench {

inline platform::display::NativeStage& nativeStage() {
    static std::unique_ptr<platform::display::NativeStage> stage = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        std::unique_ptr<platform::display::NativeStage> s =
            platform::sdl::SdlNativeStage::create({1024, 768, true, "bench"}, error);
        if (!s) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        s->setRetainFrames(false);  // screenshots are not part of a frame's cost
        return s;
    }();
    return *stage;
}

inline void loadAssets() {
    static bool loaded = [] {
        tarvo::puzzle::AppConstants::APP_WIDTH = 1024;
        tarvo::puzzle::AppConstants::APP_HEIGHT = 768;
        auto& assets = tarvo::puzzle::Assets::getInstance();
        assets.setContentScaleFactor(1);
        assets.prepareAll();
        platform::runtime::MainQueue queue;
        bool done = false;
        assets.setMainQueue(&queue);
        assets.addAtlasQueue("assets/spritesheets/homepage_1x.png", "assets/spritesheets/homepage_1x.xml",
                             [&] { done = true; });
        assets.startLoadingAtlasQueue();
        for (int i = 0; i < 100 && (!done || !queue.empty()); ++i) queue.drain();
        assets.setMainQueue(nullptr);
        return done;
    }();
    if (!loaded) std::exit(1);
}

}  // namespace bench
