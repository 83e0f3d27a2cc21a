#pragma once

namespace platform::display {
class DisplayObject;
class Touch;
}  // namespace platform::display

namespace tarvo::puzzle {

class PinchUtil {
public:
    // Two fingers pinch `object` about their midpoint: the spot under their previous
    // midpoint becomes its pivot and follows their current midpoint, and its scale grows
    // by the ratio of their distances, held within minScale..maxScale. Fingers on one spot
    // give no ratio: the scale stays.
    static void pinch(platform::display::DisplayObject& object, const platform::display::Touch& a,
                      const platform::display::Touch& b, double minScale, double maxScale);
};

}  // namespace tarvo::puzzle
