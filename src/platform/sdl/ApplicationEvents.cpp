/*
 * Maps SDL events to setActive(true), setActive(false) or nothing, and keeps no state of its own.
 * One user action can bring several events, such as a lost focus and a minimised window, so
 * setActive() may be called repeatedly with the same value.
 */
#include "platform/sdl/ApplicationEvents.h"

#include "platform/runtime/Application.h"

namespace platform::sdl {

void ApplicationEvents::apply(runtime::Application& application, const SDL_Event& event) {
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND: application.setActive(false); return;
    case SDL_APP_DIDENTERFOREGROUND: application.setActive(true); return;
    // Closing the window: the app goes away as it does into the background.
    case SDL_QUIT: application.setActive(false); return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: application.setActive(false); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: application.setActive(true); return;
        default: return;
        }
    default: return;
    }
}

}  // namespace platform::sdl
