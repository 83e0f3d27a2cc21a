#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "platform/wiring/ScopedConnection.h"

namespace platform::display {

// Listeners by event type. Adding or removing listeners while an event is being
// dispatched is safe: a listener added during a dispatch first hears the next one, a
// removed one is not called again.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    // The listener runs until the handle goes; release() it for a listener on the
    // object's own events, which lives as long as the object.
    wiring::ScopedConnection addEventListener(const std::string& type, Listener listener);
    void removeEventListeners(const std::string& type);
    void removeEventListeners();
    bool hasEventListener(const std::string& type) const;

    // Sets this object as the event's target; a bubbling event then climbs the parent chain.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

    // Runs only this object's listeners, as the event's current target. Bubbling is made of these.
    void invokeListeners(Event& event);

    // The next object up a bubbling chain; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

protected:
    // A strong reference that keeps this object alive while its listeners run, if it has an owner.
    virtual std::shared_ptr<void> keepAlive() { return {}; }
    // Told of every listener added; removals are only seen by hasEventListener().
    virtual void listenerAdded(const std::string& type) { (void)type; }
    // False once the object is disposed: a listener added then is a mistake.
    virtual bool acceptsListeners() const { return true; }

private:
    struct Slot : wiring::detail::SlotState {
        Listener fn;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void prune();

    // A node-based map: adding a listener of another type mid-dispatch moves no vector.
    std::map<std::string, Slots, std::less<>> _listeners;
    int _dispatchDepth = 0;
};

}  // namespace platform::display
