#pragma once

#include <SDL2/SDL_events.h>

#include <deque>
#include <functional>

namespace platform::runtime {
class FrameLoop;
}

namespace platform::sdl {

// Hands SDL's events on once a frame, first in the frame: each event goes to the
// handlers in the order they were added, and SDL_QUIT ends the loop's run after the
// frame. Becomes the loop's event source; both live as long as the game.
class EventPump {
public:
    explicit EventPump(runtime::FrameLoop& loop);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Handlers added while events are handed on take part from the next event on.
    void addHandler(std::function<void(const SDL_Event&)> handler);
    void pump();

private:
    runtime::FrameLoop& _loop;
    // A deque: adding while iterating moves no element, not even the one running.
    std::deque<std::function<void(const SDL_Event&)>> _handlers;
};

}  // namespace platform::sdl
