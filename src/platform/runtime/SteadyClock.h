#pragma once

#include <chrono>

#include "platform/runtime/Clock.h"

namespace platform::runtime {

// Real time: milliseconds since this clock was made.
class SteadyClock : public Clock {
public:
    double nowMs() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace platform::runtime
