#pragma once

#include <functional>

namespace platform::motion {

// Easing curves: progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1. Back and
// elastic curves leave [0, 1] in between.
class Easing {
public:
    using Function = std::function<double(double)>;

    static double linear(double t);
    // Quadratic.
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
    static double easeInOutQuad(double t);
    static double easeInCubic(double t);
    static double easeOutCubic(double t);
    static double easeInOutCubic(double t);
    // Overshoots, then settles.
    static double easeInBack(double t);
    static double easeOutBack(double t);
    // Springs around the end value, dying out.
    static double easeInElastic(double t);
    static double easeOutElastic(double t);
    static double easeOutBounce(double t);

    // What a tween uses unless told otherwise: the quadratic ease-out.
    static double defaultEase(double t);
};

}  // namespace platform::motion
