#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/runtime/Clock.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/Scheduler.h"
#include "platform/wiring/ReleaseQueue.h"

namespace platform::runtime {

// The app's one loop. Each frame: the event source (the backend's input), the pollers,
// the main queue, the scheduler, then the phases in the order added (tweens, frame
// events, render); last, what was released during the frame is destroyed (see
// wiring::ReleaseQueue).
class FrameLoop {
public:
    enum class Mode {
        RealTime,   // steady clock, paced to the display's refresh rate
        FixedStep,  // every frame advances the clock by exactly kFixedStepMs, no sleeping
    };
    static constexpr double kFixedStepMs = 1000.0 / 60.0;

    explicit FrameLoop(Mode mode = Mode::RealTime);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs first in every frame: the backend hands the frame's input events on here.
    void setEventSource(std::function<void()> source) { _eventSource = std::move(source); }
    // Pollers and phases added during a frame take part from the next frame on.
    void addPhase(std::function<void(double dtSeconds)> phase);
    // Runs after the events and before the main queue drains: network and file
    // transports move their work forward here and post what has completed.
    void addPoller(std::function<void()> poller);

    // Real-time runs are paced to this many frames a second (the display's refresh rate).
    void setRefreshRate(double framesPerSecond) { _refreshRate = framesPerSecond > 0 ? framesPerSecond : 60.0; }
    // Runs frames until quit(), or until maxFrames frames ran (0: no limit).
    void run(std::uint64_t maxFrames = 0);
    void runFrame();
    // Ends run() after the frame in progress.
    void quit() { _quit = true; }

    // The frame in progress asks not to wait for the display (long work sliced over frames,
    // while nothing can be touched): in real time the next frame starts at once, and
    // presentDue() lets such frames show at most once a refresh. Fixed-step runs go on as ever.
    void hurry() { _hurry = true; }
    bool hurrying() const { return _hurry; }
    // Whether the render phase should draw and present this frame: hurried frames wait for
    // a refresh to pass since the last one shown ended (presented()), so that however long
    // drawing takes, the frames between get their time.
    bool presentDue() const;
    void presented() { _lastPresentMs = _clock->nowMs(); }

    // The loop most recently made and still alive, or null: views reach the frame's
    // delayed calls through it (current()->scheduler()).
    static FrameLoop* current();

    Mode mode() const { return _mode; }
    std::uint64_t frameCount() const { return _frameCount; }
    Clock& clock() { return *_clock; }
    MainQueue& queue() { return _queue; }
    Scheduler& scheduler() { return _scheduler; }
    wiring::ReleaseQueue& releaseQueue() { return _releases; }

private:
    Mode _mode;
    // First made, last destroyed: whatever the rest of the loop releases while it goes
    // is still kept until the very end.
    wiring::ReleaseQueue _releases;
    std::unique_ptr<Clock> _clock;
    MainQueue _queue;
    Scheduler _scheduler;
    // Deques: adding while iterating moves no element, not even the one running.
    std::function<void()> _eventSource;
    std::deque<std::function<void()>> _pollers;
    std::deque<std::function<void(double)>> _phases;
    std::uint64_t _frameCount = 0;
    double _lastFrameMs = 0;
    double _refreshRate = 60.0;
    bool _quit = false;
    bool _hurry = false;
    double _lastPresentMs = -1e300;
    FrameLoop* _previous = nullptr;
};

}  // namespace platform::runtime
