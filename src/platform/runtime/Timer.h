#pragma once

#include "platform/runtime/Scheduler.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Signal.h"

namespace platform::runtime {

// A repeating timer on a Scheduler: `timer` every delay, `timerComplete` after the
// repeatCount-th tick (repeatCount 0 runs for ever). Destroying it stops it, even from
// inside one of its own listeners.
class Timer {
public:
    Timer(Scheduler& scheduler, double delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Does nothing while running; a completed timer starts counting again from 0.
    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    int currentCount() const { return _count; }
    bool running() const { return _running; }
    double delay() const { return _delayMs; }
    int repeatCount() const { return _repeatCount; }

    wiring::Signal<> timer;
    wiring::Signal<> timerComplete;

private:
    void schedule();
    void tick();

    Scheduler& _scheduler;
    double _delayMs;
    int _repeatCount;
    int _count = 0;
    bool _running = false;
    CallId _pending = 0;
    wiring::Lifetime _lifetime;
};

}  // namespace platform::runtime
