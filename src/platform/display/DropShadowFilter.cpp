#include "platform/display/DropShadowFilter.h"

#include <cmath>

namespace platform::display {

void DropShadowFilter::setDistance(float v) {
    if (_distance == v) return;
    _distance = v;
    changed();
}

void DropShadowFilter::setAngle(float radians) {
    if (_angle == radians) return;
    _angle = radians;
    changed();
}

Point DropShadowFilter::offset() const { return {_distance * std::cos(_angle), _distance * std::sin(_angle)}; }

}  // namespace platform::display
