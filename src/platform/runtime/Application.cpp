#include "platform/runtime/Application.h"

namespace platform::runtime {

void Application::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); return;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); return;
        default: return;
        }
    default: return;
    }
}

void Application::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    (active ? activated : deactivated).dispatch();
}

}  // namespace platform::runtime
