#pragma once

#include <functional>
#include <vector>

namespace platform::runtime {

// Work handed to the main loop, run in the order posted. Work posted while a drain
// runs waits for the next drain, so a completion never arrives inside the call (or
// the turn) that started it.
class MainQueue {
public:
    void post(std::function<void()> fn);
    // Runs what was posted before this call; returns how many ran.
    std::size_t drain();
    bool empty() const { return _pending.empty(); }

private:
    std::vector<std::function<void()>> _pending;
};

}  // namespace platform::runtime
