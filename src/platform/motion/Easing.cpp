/*
 * Maps progress t in 0..1 to eased progress that starts at 0 and ends at 1. Several curves are
 * built from their opposite by mirroring, 1 - f(1 - t), so changing one changes its partner. Only
 * the elastic pair clamps t outside the range.
 */
#include "platform/motion/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::motion {

namespace {
constexpr double backOvershoot = 1.70158;
constexpr double elasticPeriod = 0.3;
}  // namespace

double Easing::linear(double t) { return t; }

double Easing::easeIn(double t) { return t * t; }

double Easing::easeOut(double t) { return t * (2.0 - t); }

double Easing::easeInOut(double t) { return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t); }

double Easing::easeInOutQuad(double t) { return easeInOut(t); }

double Easing::easeInCubic(double t) { return t * t * t; }

double Easing::easeOutCubic(double t) { return 1.0 - easeInCubic(1.0 - t); }

double Easing::easeInOutCubic(double t) {
    return t < 0.5 ? 4.0 * t * t * t : 1.0 - 4.0 * (1.0 - t) * (1.0 - t) * (1.0 - t);
}

// Dips below 0 before rising: t = 0.5 gives about -0.088, so callers must accept values outside
// 0..1.
double Easing::easeInBack(double t) { return t * t * ((backOvershoot + 1.0) * t - backOvershoot); }

double Easing::easeOutBack(double t) { return 1.0 - easeInBack(1.0 - t); }

double Easing::easeInElastic(double t) { return 1.0 - easeOutElastic(1.0 - t); }

double Easing::easeOutElastic(double t) {
    // The endpoints are given exactly: the formula misses them by a rounding error.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    // A quarter period's shift makes the sine -1 at t = 0, so the curve starts from 0.
    constexpr double phase = elasticPeriod / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - phase) * 2.0 * std::numbers::pi / elasticPeriod) + 1.0;
}

double Easing::easeOutBounce(double t) {
    constexpr double k = 7.5625;
    if (t < 1.0 / 2.75) return k * t * t;
    if (t < 2.0 / 2.75) {
        // Centres t on this bounce's lowest point, 0.75; at both ends of the span the square adds
        // 0.25, so the pieces join at 1.
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double Easing::defaultEase(double t) { return easeOut(t); }

}  // namespace platform::motion
