#pragma once

namespace platform::runtime {

// Milliseconds on some monotonic time line. Injected wherever time is read, so tests
// and the headless mode can step it exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

}  // namespace platform::runtime
