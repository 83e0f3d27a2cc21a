#pragma once

#include <SDL2/SDL_events.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wiring/ConnectionSet.h"

namespace platform::display {
class DisplayObject;
}

namespace tarvo::puzzle {

// A developer aid: moves, scales and turns a display object with a hardware keyboard and
// puts its values on the clipboard, ready to paste into code. Arrows move by 1 (10 with
// Shift), keypad plus and minus scale by 0.01, Z and X turn by one radian. It is off
// unless the environment sets PELMOR_POSITIONER=1; when off, init() does nothing at all,
// and nothing else touches the clipboard. SDL hands key presses over on whatever thread
// reports them; they wait there and are applied on the main loop, at the target's next
// frame, while it is on the stage. Destroying the positioner unhooks it from the keys.
class DisplayObjectPositioner {
public:
    // Attaches a positioner for as long as the caller keeps it, or does nothing when the aid
    // is off (null). The target is held weakly: once it is gone or disposed the positioner
    // stops.
    static std::unique_ptr<DisplayObjectPositioner> init(
        const std::shared_ptr<platform::display::DisplayObject>& target, const std::string& prefix = "");
    static bool enabled();

    DisplayObjectPositioner(std::weak_ptr<platform::display::DisplayObject> target, std::string prefix);
    ~DisplayObjectPositioner();
    DisplayObjectPositioner(const DisplayObjectPositioner&) = delete;
    DisplayObjectPositioner& operator=(const DisplayObjectPositioner&) = delete;

    // Applies one key press to the target; false once the target is gone or disposed.
    bool apply(SDL_Keycode key, bool shift);
    // The five lines "<prefix>.x = 12;" ... "<prefix>.rotation= 0;" of the target's values.
    std::string report() const;

private:
    struct Press {
        SDL_Keycode key;
        bool shift;
    };

    static int watchEvents(void* self, SDL_Event* event);
    // On the main loop: applies the presses that came since the last frame.
    void applyPending();
    std::shared_ptr<platform::display::DisplayObject> liveTarget() const;

    std::weak_ptr<platform::display::DisplayObject> _target;
    std::string _prefix;
    bool _stopped = false;
    bool _watching = false;
    std::mutex _pendingLock;
    std::vector<Press> _pending;  // guarded by _pendingLock
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
