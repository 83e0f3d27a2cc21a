#pragma once

#include "platform/runtime/Clock.h"

namespace platform::runtime {

// Time that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(double startMs = 0) : _nowMs(startMs) {}

    double nowMs() const override { return _nowMs; }
    void advance(double ms) { _nowMs += ms; }
    void set(double ms) { _nowMs = ms; }

private:
    double _nowMs;
};

}  // namespace platform::runtime
