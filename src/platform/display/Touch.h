#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/display/TouchPhase.h"

namespace platform::display {

class DisplayObject;

// One finger (or the mouse) on the screen, in stage coordinates. Its target is the object
// that was under it when it began; it keeps that target until it ends.
class Touch {
public:
    explicit Touch(int id) : _id(id) {}

    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    Point globalLocation() const { return _global; }
    Point previousGlobalLocation() const { return _previous; }
    int tapCount() const { return _tapCount; }
    // Null once the target is gone.
    std::shared_ptr<DisplayObject> target() const { return _target.lock(); }
    // Seconds of the touch processor's clock at the last change.
    double timestamp() const { return _timestamp; }

    // Locations and movement in the coordinates of `space` (null: the stage's).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    Point getMovement(const DisplayObject* space) const;
    // True when the target is `object` or lies inside it.
    bool isTouching(const DisplayObject* object) const;

    void setPhase(TouchPhase v) { _phase = v; }
    void setLocation(Point global) {
        _previous = _global;
        _global = global;
    }
    void resetPrevious() { _previous = _global; }
    void setTapCount(int v) { _tapCount = v; }
    void setTarget(const std::shared_ptr<DisplayObject>& v) { _target = v; }
    void setTimestamp(double v) { _timestamp = v; }

private:
    int _id;
    TouchPhase _phase = TouchPhase::BEGAN;
    Point _global, _previous;
    int _tapCount = 0;
    std::weak_ptr<DisplayObject> _target;
    double _timestamp = 0;
};

}  // namespace platform::display
