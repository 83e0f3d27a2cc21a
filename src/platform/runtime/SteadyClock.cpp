/*
 * Measures on the monotonic clock, so setting the system's time changes nothing.
 */
#include "platform/runtime/SteadyClock.h"

namespace platform::runtime {

double SteadyClock::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

}  // namespace platform::runtime
