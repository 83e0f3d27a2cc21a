#pragma once

#include <memory>
#include <vector>

namespace platform::wiring {

// Objects whose last reference must not go while a call on them may still be on the
// stack: a screen removed inside one of its own handlers, its mediator, anything
// disposed during a dispatch. They are kept here and destroyed when the queue drains,
// which the frame loop does at the end of every frame, outside every handler.
//
// The newest queue alive is the current one (the frame loop's, or a test's own);
// releaseLater() goes to it. On the main thread only.
class ReleaseQueue {
public:
    ReleaseQueue();
    // Drains, then hands "current" back to the queue that was current before.
    ~ReleaseQueue();
    ReleaseQueue(const ReleaseQueue&) = delete;
    ReleaseQueue& operator=(const ReleaseQueue&) = delete;

    void retain(std::shared_ptr<void> object);
    // Destroys what it holds, and what those destructors hand it in turn.
    void drain();
    std::size_t size() const { return _objects.size(); }

    static ReleaseQueue* current();
    // Keeps `object` until the current queue drains; without a queue it is dropped now.
    static void releaseLater(std::shared_ptr<void> object);

private:
    std::vector<std::shared_ptr<void>> _objects;
    bool _draining = false;
    ReleaseQueue* _previous = nullptr;
};

}  // namespace platform::wiring
