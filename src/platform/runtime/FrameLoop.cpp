/*
 * Drives the app frame by frame: runFrame() does one frame's work in a fixed order, and run()
 * repeats it and sleeps between frames in real time. The hurry flag lives for one frame; it is
 * cleared at the start, set by work during the frame, and read by presentDue() and then run().
 */
#include "platform/runtime/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/runtime/ManualClock.h"
#include "platform/runtime/SteadyClock.h"

namespace platform::runtime {

namespace {

std::unique_ptr<Clock> makeClock(FrameLoop::Mode mode) {
    if (mode == FrameLoop::Mode::FixedStep) return std::make_unique<ManualClock>();
    return std::make_unique<SteadyClock>();
}

}  // namespace

namespace {
FrameLoop* currentLoop = nullptr;
}

// Members are initialized in declaration order, so the clock exists before the scheduler and
// _lastFrameMs use it. The first frame's dt counts from here.
FrameLoop::FrameLoop(Mode mode)
    : _mode(mode), _clock(makeClock(mode)), _scheduler(*_clock), _lastFrameMs(_clock->nowMs()), _previous(currentLoop) {
    currentLoop = this;
}

FrameLoop::~FrameLoop() {
    if (currentLoop == this) currentLoop = _previous;
}

FrameLoop* FrameLoop::current() { return currentLoop; }

void FrameLoop::addPoller(std::function<void()> poller) { _pollers.push_back(std::move(poller)); }

void FrameLoop::addPhase(std::function<void(double dtSeconds)> phase) { _phases.push_back(std::move(phase)); }

bool FrameLoop::presentDue() const {
    // _lastPresentMs starts far in the past, so the first hurried frame is due at once. At 60
    // frames a second the wait is about 16.7 ms.
    return _mode != Mode::RealTime || !_hurry || _clock->nowMs() - _lastPresentMs >= 1000.0 / _refreshRate;
}

void FrameLoop::runFrame() {
    ++_frameCount;
    _hurry = false;
    // Frame 60 gives 60 * 1000 / 60 = 1000 ms.
    if (_mode == Mode::FixedStep) {
        // Set from the frame number rather than summed, so whole seconds land exactly.
        static_cast<ManualClock&>(*_clock).set(static_cast<double>(_frameCount) * 1000.0 / 60.0);
    }
    const double now = _clock->nowMs();
    const double dtSeconds = (now - _lastFrameMs) / 1000.0;
    _lastFrameMs = now;

    if (_eventSource) _eventSource();
    // The count is taken before the loop, so a poller added by another waits for the next frame.
    for (std::size_t i = 0, n = _pollers.size(); i < n; ++i) _pollers[i]();
    _queue.drain();
    _scheduler.advanceFrame();
    for (std::size_t i = 0, n = _phases.size(); i < n; ++i) _phases[i](dtSeconds);
    _releases.drain();
}

void FrameLoop::run(std::uint64_t maxFrames) {
    const double periodMs = 1000.0 / _refreshRate;
    double deadline = _clock->nowMs();
    for (std::uint64_t ran = 0; !_quit && (maxFrames == 0 || ran < maxFrames); ++ran) {
        runFrame();
        if (_mode != Mode::RealTime) continue;
        if (_hurry) {
            deadline = _clock->nowMs();
            continue;
        }
        // Advancing by a period, not from the current time, keeps oversleeping from adding up.
        deadline += periodMs;
        const double now = _clock->nowMs();
        if (deadline > now)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(deadline - now));
        else
            deadline = now;  // late: don't rush frames to catch up
    }
    // Lets run() be called again; a quit() made before run() ends that run without a frame.
    _quit = false;
}

}  // namespace platform::runtime
