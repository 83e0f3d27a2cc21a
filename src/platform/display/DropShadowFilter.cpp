#include "platform/display/DropShadowFilter.h"

#include <cmath>

namespace platform::display {

Point DropShadowFilter::offset() const { return {_distance * std::cos(_angle), _distance * std::sin(_angle)}; }

}  // namespace platform::display
