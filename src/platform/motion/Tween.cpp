#include "platform/motion/Tween.h"

#include <algorithm>

namespace platform::motion {

namespace {
// Frame steps such as 1/60 s do not add up exactly: a run counts as done this close
// to its end, so it does not take one more frame.
constexpr double timeTolerance = 1e-9;

bool isEmpty(const std::weak_ptr<void>& target) {
    std::weak_ptr<void> empty;
    return !target.owner_before(empty) && !empty.owner_before(target);
}
}  // namespace

Tween::Tween(std::weak_ptr<void> target, double seconds)
    : _target(std::move(target)), _hasTarget(!isEmpty(_target)), _duration(std::max(0.0, seconds)) {
    _targetAddress = _target.lock().get();
}

Tween& Tween::to(Getter get, Setter set, double endValue) {
    _properties.push_back({std::move(get), std::move(set), 0.0, endValue, false});
    return *this;
}

Tween& Tween::from(Getter get, Setter set, double startValue) {
    Property property{std::move(get), std::move(set), startValue, startValue, true};
    if (isAlive()) {
        auto keep = _target.lock();
        property.end = property.get();
        property.set(startValue);
    }
    _properties.push_back(std::move(property));
    return *this;
}

Tween& Tween::delay(double seconds) {
    _delayLeft = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::ease(Easing::Function easing) {
    _easing = easing ? std::move(easing) : Easing::defaultEase;
    return *this;
}

Tween& Tween::repeatCount(int count) {
    _repeatCount = std::max(0, count);
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

bool Tween::isAlive() const { return !_hasTarget || !_target.expired(); }

bool Tween::advanceTime(double seconds) {
    if (_ended) return false;
    // Held for the whole step, so a callback dropping the target cannot pull it away
    // from under the setters.
    auto keep = _target.lock();
    if (_hasTarget && !keep) {
        _ended = true;
        return false;
    }
    if (_delayLeft > 0.0) {
        _delayLeft -= seconds;
        if (_delayLeft > 0.0) return true;
        seconds = -_delayLeft;
        _delayLeft = 0.0;
    }
    if (!_started) {
        _started = true;
        for (auto& p : _properties)
            if (!p.startGiven) p.start = p.get();
        if (_onStart) _onStart();
        if (_ended) return false;
    }

    _elapsed += seconds;
    const bool runDone = _elapsed >= _duration - timeTolerance;
    const double ratio = runDone ? 1.0 : _easing(_elapsed / _duration);
    for (auto& p : _properties) p.set(runDone ? p.end : p.start + (p.end - p.start) * ratio);
    if (_onUpdate) _onUpdate();
    if (_ended) return false;
    if (!runDone) return true;

    ++_runsDone;
    if (_repeatCount == 0 || _runsDone < _repeatCount) {
        // The time past the end goes into the next run.
        _elapsed = std::max(0.0, _elapsed - _duration);
        return true;
    }
    _ended = true;
    if (_onComplete) _onComplete();
    return false;
}

}  // namespace platform::motion
