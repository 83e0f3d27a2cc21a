#pragma once

#include "platform/wiring/Signal.h"

namespace platform::runtime {

// The app's activation state, fed by the backend from window and application events.
// The app starts active; the signals fire only on a real change of state.
class Application {
public:
    void setActive(bool active);
    bool active() const { return _active; }

    // There is no collector to ask; the requests are only counted.
    void requestGarbageCollection() { ++_garbageCollectionRequests; }
    int garbageCollectionRequests() const { return _garbageCollectionRequests; }

    wiring::Signal<> activated;
    wiring::Signal<> deactivated;

private:
    bool _active = true;
    int _garbageCollectionRequests = 0;
};

}  // namespace platform::runtime
