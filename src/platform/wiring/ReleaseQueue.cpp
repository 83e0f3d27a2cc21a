/*
 * Holds handed-over objects until a drain, with a file-wide pointer to the current queue that
 * construction and destruction move like the top of a stack.
 */
#include "platform/wiring/ReleaseQueue.h"

#include "platform/wiring/Check.h"

namespace platform::wiring {

namespace {
ReleaseQueue* currentQueue = nullptr;
}

ReleaseQueue::ReleaseQueue() : _previous(currentQueue) { currentQueue = this; }

ReleaseQueue::~ReleaseQueue() {
    drain();
    if (currentQueue == this) currentQueue = _previous;
}

void ReleaseQueue::retain(std::shared_ptr<void> object) {
    if (object) _objects.push_back(std::move(object));
}

void ReleaseQueue::drain() {
    PLATFORM_CHECK(!_draining, "ReleaseQueue::drain called from a destructor it runs");
    if (_draining) return;
    _draining = true;
    // Destructors may retain further objects: those land in the emptied _objects, not in the batch
    // being cleared, and the next pass destroys them.
    while (!_objects.empty()) {
        auto batch = std::move(_objects);
        _objects.clear();
        batch.clear();
    }
    _draining = false;
}

ReleaseQueue* ReleaseQueue::current() { return currentQueue; }

void ReleaseQueue::releaseLater(std::shared_ptr<void> object) {
    if (currentQueue) currentQueue->retain(std::move(object));
}

}  // namespace platform::wiring
