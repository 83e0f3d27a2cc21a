#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/Easing.h"

namespace platform::motion {

class Juggler;

// Animates properties of one target, each read and written through a getter and a
// setter. The tween holds its target weakly and ends silently once the target is
// gone; it calls getters and setters only while the target lives, so they may
// capture the target by plain pointer (a shared one would keep it alive for ever).
class Tween {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    using Callback = std::function<void()>;

    // An empty target (std::weak_ptr<void>{}) makes a tween that belongs to nothing.
    Tween(std::weak_ptr<void> target, double seconds);

    // From the value at the tween's start (after its delay) to endValue.
    Tween& to(Getter get, Setter set, double endValue);
    // From startValue to the current value. The start value is set at once, so the
    // target never shows the end value first.
    Tween& from(Getter get, Setter set, double startValue);
    Tween& delay(double seconds);
    Tween& ease(Easing::Function easing);
    // Runs in all; 0 repeats for ever.
    Tween& repeatCount(int count);
    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onComplete(Callback callback);

    // Moves the tween on. The last update of the last run sets the end values exactly,
    // then onComplete runs. False once the tween has ended: completed, killed, or its
    // target gone.
    bool advanceTime(double seconds);

    const void* target() const { return _targetAddress; }
    bool hasEnded() const { return _ended; }
    bool isAlive() const;

private:
    friend class Juggler;

    struct Property {
        Getter get;
        Setter set;
        double start = 0.0;
        double end = 0.0;
        bool startGiven = false;
    };

    void kill() { _ended = true; }

    std::weak_ptr<void> _target;
    const void* _targetAddress = nullptr;
    bool _hasTarget = false;
    double _duration;
    double _delayLeft = 0.0;
    double _elapsed = 0.0;
    Easing::Function _easing = Easing::defaultEase;
    int _repeatCount = 1;
    int _runsDone = 0;
    bool _started = false;
    bool _ended = false;
    std::vector<Property> _properties;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onComplete;
};

}  // namespace platform::motion
