/*
 * Keeps listeners in slots grouped by event type and calls them when an event is dispatched to
 * this object and, if it bubbles, to the objects above it. Disconnecting only clears a slot's
 * connected flag; prune() erases flagged slots once _dispatchDepth is back to zero.
 * dispatchEvent() sets the target, resets the propagation flags and holds the keepAlive()
 * references, while invokeListeners() does the calling for one object at a time.
 */
#include "platform/display/EventDispatcher.h"

#include <utility>

#include "platform/wiring/Check.h"

namespace platform::display {

wiring::ScopedConnection EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    PLATFORM_CHECK(acceptsListeners(), "a listener added to a disposed object");
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(listener);
    _listeners[type].push_back(slot);
    listenerAdded(type);
    return wiring::ScopedConnection(slot);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = _listeners.find(type);
    if (it == _listeners.end()) return;
    for (auto& s : it->second) s->connected = false;
    prune();
}

void EventDispatcher::removeEventListeners() {
    for (auto& [type, slots] : _listeners)
        for (auto& s : slots) s->connected = false;
    prune();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = _listeners.find(type);
    if (it == _listeners.end()) return false;
    for (auto& s : it->second)
        if (s->connected) return true;
    return false;
}

void EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    // The same event object may be dispatched again, and flags left from an earlier dispatch would
    // end this one early.
    event._stopsPropagation = event._stopsImmediatePropagation = false;
    if (!event.bubbles() || !bubbleParent()) {
        auto alive = keepAlive();
        invokeListeners(event);
        return;
    }
    // The chain is fixed when the dispatch starts, and each member is kept alive through it.
    std::vector<std::pair<EventDispatcher*, std::shared_ptr<void>>> chain;
    for (EventDispatcher* d = this; d; d = d->bubbleParent()) chain.emplace_back(d, d->keepAlive());
    for (auto& [d, alive] : chain) {
        d->invokeListeners(event);
        // Checked after the object's own listeners have run, so a plain stop still lets the others
        // on the same object hear the event.
        if (event.stopsPropagation()) break;
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = _listeners.find(event.type());
    if (it == _listeners.end()) return;
    event._currentTarget = this;
    ++_dispatchDepth;
    // Slots are only flagged, never erased, while a dispatch runs, so indices stay valid;
    // the count taken here leaves out listeners added by the listeners.
    Slots& slots = it->second;
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a listener that adds another of this type may reallocate the
        // vector during the call.
        std::shared_ptr<Slot> slot = slots[i];
        if (!slot->connected) continue;
        slot->fn(event);
        if (event.stopsImmediatePropagation()) break;
    }
    --_dispatchDepth;
    // May erase the vector that slots refers to, so nothing after this may touch it.
    prune();
}

void EventDispatcher::prune() {
    if (_dispatchDepth > 0) return;
    for (auto it = _listeners.begin(); it != _listeners.end();) {
        std::erase_if(it->second, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
        it = it->second.empty() ? _listeners.erase(it) : std::next(it);
    }
}

}  // namespace platform::display
