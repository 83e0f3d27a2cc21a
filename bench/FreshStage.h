#pragma once

// An offscreen native stage of 1024 x 768 at 1x; the run ends when none can be made.
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/sdl/SdlNativeStage.h"

namespace bench {

inline std::unique_ptr<platform::sdl::SdlNativeStage> freshStage() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto stage = platform::sdl::SdlNativeStage::create({1024, 768, true, "bench"}, error);
    if (!stage) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return stage;
}

}  // namespace bench
