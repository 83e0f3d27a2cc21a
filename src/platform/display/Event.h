#pragma once

#include <any>
#include <string>

namespace platform::display {

class EventDispatcher;

// An event travelling through display objects. A bubbling event runs the listeners of
// its target first, then those of each ancestor, until one stops its propagation.
class Event {
public:
    inline static const std::string ADDED = "added";
    inline static const std::string ADDED_TO_STAGE = "addedToStage";
    inline static const std::string REMOVED = "removed";
    inline static const std::string REMOVED_FROM_STAGE = "removedFromStage";
    inline static const std::string ENTER_FRAME = "enterFrame";  // data: passed time in seconds (double)
    inline static const std::string TRIGGERED = "triggered";
    inline static const std::string CHANGE = "change";
    inline static const std::string COMPLETE = "complete";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    const std::any& data() const { return _data; }
    std::any& data() { return _data; }

    // Ancestors not yet reached don't hear the event; the current object's other listeners still do.
    void stopPropagation() { _stopsPropagation = true; }
    // Not even the current object's remaining listeners hear it.
    void stopImmediatePropagation() {
        _stopsPropagation = true;
        _stopsImmediatePropagation = true;
    }
    bool stopsPropagation() const { return _stopsPropagation; }
    bool stopsImmediatePropagation() const { return _stopsImmediatePropagation; }

protected:
    void setTarget(EventDispatcher* target) { _target = target; }
    void resetPropagation() { _stopsPropagation = _stopsImmediatePropagation = false; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopsPropagation = false;
    bool _stopsImmediatePropagation = false;
};

}  // namespace platform::display
