#pragma once

#include <SDL2/SDL_events.h>

namespace platform::display {
class TouchProcessor;
}

namespace platform::sdl {

// Hands the left mouse button, the mouse's moves, Ctrl and fingers to the touch processor.
// SDL mirrors fingers as mouse events too; only the fingers themselves are taken.
class TouchEvents {
public:
    TouchEvents() = delete;

    static void apply(display::TouchProcessor& touches, const SDL_Event& event);
};

}  // namespace platform::sdl
