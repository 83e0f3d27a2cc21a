#pragma once

#include <SDL2/SDL_events.h>

namespace platform::runtime {
class Application;
}

namespace platform::sdl {

// Turns window and application events into the app's activation state: losing the
// focus, being minimised or going to the background deactivates; the reverse activates.
class ApplicationEvents {
public:
    ApplicationEvents() = delete;

    static void apply(runtime::Application& application, const SDL_Event& event);
};

}  // namespace platform::sdl
