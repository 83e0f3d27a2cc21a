#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/runtime/Clock.h"

namespace platform::runtime {

using CallId = std::uint64_t;

// Delayed calls, counted in seconds of its clock or in frames, fired by advanceFrame()
// once per frame. A call never fires in the frame that added it: calls added while
// firing wait at least until the next frame.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // target groups calls for cancelTarget(); ids are never 0.
    CallId delaySeconds(double seconds, std::function<void()> fn, const void* target = nullptr);
    // frames below 1 count as 1: the call fires on the next frame.
    CallId delayFrames(int frames, std::function<void()> fn, const void* target = nullptr);
    void cancel(CallId id);
    void cancelTarget(const void* target);

    // Fires the calls that are due, earliest due first, calls due at the same moment
    // in the order they were added.
    void advanceFrame();

    // While paused no call fires and frames do not count; the time a pause lasts does not
    // count towards any call's delay either, also for calls added during it.
    void pause();
    void resume();
    bool paused() const { return _paused; }

    std::size_t pendingCount() const { return _calls.size(); }

private:
    struct Call {
        std::function<void()> fn;
        const void* target;
        bool byFrames;
        double dueMs;  // in activeMs()
        std::uint64_t dueFrame;
    };

    CallId add(Call call);
    // The clock's time less every pause: what delays in seconds count in.
    double activeMs() const;

    const Clock& _clock;
    std::map<CallId, Call> _calls;  // keyed by id, so in the order added
    CallId _nextId = 1;
    std::uint64_t _frame = 0;
    bool _paused = false;
    double _pausedAtMs = 0;
    double _pausedTotalMs = 0;
};

}  // namespace platform::runtime
