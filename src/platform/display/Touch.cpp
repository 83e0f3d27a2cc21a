/*
 * Converts a touch's stage positions into an object's coordinates and tests its target's ancestry.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

Point Touch::getLocation(const DisplayObject* space) const { return space ? space->globalToLocal(_global) : _global; }

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_previous) : _previous;
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both points are converted before subtracting, so the result follows the space's scale and
    // rotation while its position cancels out.
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    auto t = target();
    for (const DisplayObject* o = t.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

}  // namespace platform::display
