/*
 * Runs as a chain of single Scheduler calls: each tick() counts, dispatches its signals and only
 * then schedules the next. The delay is therefore counted anew from the frame that fired, and late
 * ticks are not made up.
 */
#include "platform/runtime/Timer.h"

namespace platform::runtime {

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : _scheduler(scheduler), _delayMs(delayMs), _repeatCount(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (_running) return;
    if (_repeatCount > 0 && _count >= _repeatCount) _count = 0;
    _running = true;
    schedule();
}

void Timer::stop() {
    _running = false;
    if (_pending) _scheduler.cancel(_pending);
    _pending = 0;
}

void Timer::reset() {
    stop();
    _count = 0;
}

void Timer::schedule() {
    _pending = _scheduler.delaySeconds(_delayMs / 1000.0, [this] { tick(); }, this);
}

void Timer::tick() {
    // The scheduler has already dropped this call; a non-zero _pending after the dispatch means a
    // listener started the timer again.
    _pending = 0;
    ++_count;
    const bool complete = _repeatCount > 0 && _count >= _repeatCount;
    if (complete) _running = false;
    const wiring::LifeToken alive = _lifetime.token();
    timer.dispatch();
    if (!alive) return;  // a listener destroyed the timer
    if (complete) {
        timerComplete.dispatch();
        return;
    }
    // A listener may have stopped the timer, or stopped and started it again.
    if (_running && !_pending) schedule();
}

}  // namespace platform::runtime
