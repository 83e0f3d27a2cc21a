/*
 * Empties SDL's event queue on each pump(), which the constructor registers as the loop's event
 * source.
 */
#include "platform/sdl/EventPump.h"

#include <SDL2/SDL.h>

#include "platform/runtime/FrameLoop.h"

namespace platform::sdl {

EventPump::EventPump(runtime::FrameLoop& loop) : _loop(loop) {
    _loop.setEventSource([this] { pump(); });
}

void EventPump::addHandler(std::function<void(const SDL_Event&)> handler) { _handlers.push_back(std::move(handler)); }

void EventPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) _loop.quit();
        // Goes by index because a handler may add another, which invalidates a deque's iterators.
        for (std::size_t i = 0; i < _handlers.size(); ++i) _handlers[i](event);
    }
}

}  // namespace platform::sdl
