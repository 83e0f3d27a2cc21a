#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::runtime {

namespace {
// Clock times built from steps of 1000/60 ms don't add up exactly; a call due a
// rounding error after "now" is due now.
constexpr double kDueToleranceMs = 1e-6;
}  // namespace

CallId Scheduler::delaySeconds(double seconds, std::function<void()> fn, const void* target) {
    return add({std::move(fn), target, false, activeMs() + seconds * 1000.0, 0});
}

CallId Scheduler::delayFrames(int frames, std::function<void()> fn, const void* target) {
    return add({std::move(fn), target, true, 0, _frame + static_cast<std::uint64_t>(std::max(frames, 1))});
}

CallId Scheduler::add(Call call) {
    const CallId id = _nextId++;
    _calls.emplace(id, std::move(call));
    return id;
}

void Scheduler::cancel(CallId id) { _calls.erase(id); }

void Scheduler::cancelTarget(const void* target) {
    if (!target) return;
    std::erase_if(_calls, [target](const auto& entry) { return entry.second.target == target; });
}

double Scheduler::activeMs() const { return (_paused ? _pausedAtMs : _clock.nowMs()) - _pausedTotalMs; }

void Scheduler::pause() {
    if (_paused) return;
    _pausedAtMs = _clock.nowMs();
    _paused = true;
}

void Scheduler::resume() {
    if (!_paused) return;
    _pausedTotalMs += _clock.nowMs() - _pausedAtMs;
    _paused = false;
}

void Scheduler::advanceFrame() {
    if (_paused) return;
    ++_frame;
    const double now = activeMs();

    // Taken before anything fires, so calls added by the ones that fire wait.
    std::vector<std::pair<double, CallId>> due;
    for (const auto& [id, call] : _calls) {
        if (call.byFrames ? call.dueFrame <= _frame : call.dueMs <= now + kDueToleranceMs)
            due.emplace_back(call.byFrames ? now : std::min(call.dueMs, now), id);
    }
    std::sort(due.begin(), due.end());

    for (const auto& [when, id] : due) {
        auto it = _calls.find(id);
        if (it == _calls.end()) continue;  // cancelled by a call fired before it
        auto fn = std::move(it->second.fn);
        _calls.erase(it);
        if (fn) fn();
    }
}

}  // namespace platform::runtime
