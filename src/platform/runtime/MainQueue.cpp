/*
 * Moves the pending list out before running it, so work posted meanwhile lands in the next batch.
 */
#include "platform/runtime/MainQueue.h"

namespace platform::runtime {

void MainQueue::post(std::function<void()> fn) {
    if (fn) _pending.push_back(std::move(fn));
}

std::size_t MainQueue::drain() {
    auto batch = std::move(_pending);
    _pending.clear();
    for (auto& fn : batch) fn();
    return batch.size();
}

}  // namespace platform::runtime
