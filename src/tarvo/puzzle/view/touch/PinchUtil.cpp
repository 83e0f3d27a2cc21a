/*
 * Turns one move of two fingers into a pivot, a position and a scale, reading both touches in the
 * parent's space, where the object's position is measured.
 */
#include "tarvo/puzzle/view/touch/PinchUtil.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"

namespace tarvo::puzzle {

using platform::display::Point;

void PinchUtil::pinch(platform::display::DisplayObject& object, const platform::display::Touch& a,
                      const platform::display::Touch& b, double minScale, double maxScale) {
    const auto* space = object.parent();
    const Point currentA = a.getLocation(space), currentB = b.getLocation(space);
    const Point previousA = a.getPreviousLocation(space), previousB = b.getPreviousLocation(space);
    const Point previousMid = (previousA + previousB) * 0.5f;
    const Point currentMid = (currentA + currentB) * 0.5f;
    // Taken before the setters below: they change the matrix that maps the midpoint into the
    // object.
    const Point pivot = object.transformationMatrix().inverted().transform(previousMid);
    object.setPivotX(pivot.x);
    object.setPivotY(pivot.y);
    object.setPosition(currentMid.x, currentMid.y);
    const double previousDistance = Point::distance(previousA, previousB);
    // Below a distance of 1 the ratio could explode or divide by zero. From 100 to 150 apart,
    // scale 1 becomes 1.5, or 1.2 with maxScale 1.2.
    if (previousDistance >= 1) {
        const double factor = Point::distance(currentA, currentB) / previousDistance;
        object.setScale(static_cast<float>(std::clamp(object.scaleX() * factor, minScale, maxScale)));
    }
}

}  // namespace tarvo::puzzle
