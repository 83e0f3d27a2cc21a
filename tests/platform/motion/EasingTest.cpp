/*
 * Checks the shape of the easing curves, plain functions from progress to eased value. A table
 * runs every listed curve through the same endpoint test, while a sampling helper finds the
 * extremes for the tests on overshoot. The remaining tests compare chosen points with the straight
 * line, the end value or another curve.
 */
#include "platform/motion/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::motion::Easing;

namespace {

struct NamedEasing {
    const char* name;
    double (*f)(double);
};

// A curve is covered by the endpoint test only if it is listed here; the name is what a failure
// message shows.
const NamedEasing allEasings[] = {
    {"linear", Easing::linear},
    {"easeIn", Easing::easeIn},
    {"easeOut", Easing::easeOut},
    {"easeInOut", Easing::easeInOut},
    {"easeInOutQuad", Easing::easeInOutQuad},
    {"easeInCubic", Easing::easeInCubic},
    {"easeOutCubic", Easing::easeOutCubic},
    {"easeInOutCubic", Easing::easeInOutCubic},
    {"easeInBack", Easing::easeInBack},
    {"easeOutBack", Easing::easeOutBack},
    {"easeInElastic", Easing::easeInElastic},
    {"easeOutElastic", Easing::easeOutElastic},
    {"easeOutBounce", Easing::easeOutBounce},
    {"defaultEase", Easing::defaultEase},
};

// The extremes of a curve over a fine sampling of (0, 1).
std::pair<double, double> range(double (*f)(double)) {
    // The limits start swapped so that samples within 0..1 can pull them inward to the real
    // extremes. As a result, low never exceeds 1 and high never drops below 0.
    double low = 1.0, high = 0.0;
    // Samples run from 0.001 to 0.999. The endpoints are left out, as they have their own test.
    for (int i = 1; i < 1000; ++i) {
        double v = f(i / 1000.0);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return {low, high};
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& e : allEasings) {
        SCOPED_TRACE(e.name);
        EXPECT_NEAR(e.f(0.0), 0.0, 1e-12);
        EXPECT_NEAR(e.f(1.0), 1.0, 1e-12);
    }
}

TEST(EasingTest, OvershootingCurvesLeaveTheUnitRangeAndTheOthersDoNot) {
    EXPECT_GT(range(Easing::easeOutElastic).second, 1.2);
    EXPECT_LT(range(Easing::easeOutElastic).first, 1.0);  // swings back below the end
    EXPECT_GT(range(Easing::easeOutBack).second, 1.05);
    EXPECT_LT(range(Easing::easeInBack).first, -0.05);
    EXPECT_LT(range(Easing::easeInElastic).first, -0.2);

    // These curves must stay inside 0..1 with no tolerance, so even a rounding error past 1 would
    // fail.
    for (auto f : {Easing::linear, Easing::easeIn, Easing::easeOut, Easing::easeInOut, Easing::easeInOutCubic,
                   Easing::easeOutBounce}) {
        auto [low, high] = range(f);
        EXPECT_GE(low, 0.0);
        EXPECT_LE(high, 1.0);
    }
}

TEST(EasingTest, ElasticOutRisesFastThenSettlesOnTheEnd) {
    // A tenth of the way in, the curve has already covered more than nine tenths of the distance.
    EXPECT_GT(Easing::easeOutElastic(0.1), 0.9);
    EXPECT_NEAR(Easing::easeOutElastic(0.9), 1.0, 0.01);
}

TEST(EasingTest, QuadraticCurvesLieOnTheirSideOfLinearAndInOutIsSymmetric) {
    for (double t : {0.1, 0.25, 0.5, 0.8}) {
        SCOPED_TRACE(t);
        EXPECT_LT(Easing::easeIn(t), t);
        EXPECT_GT(Easing::easeOut(t), t);
        // The second half mirrors the first: the value at 0.9 is one minus the value at 0.1.
        EXPECT_DOUBLE_EQ(Easing::easeInOut(1.0 - t), 1.0 - Easing::easeInOut(t));
        // Ties the default to easeOut, so changing either curve alone fails here.
        EXPECT_DOUBLE_EQ(Easing::defaultEase(t), Easing::easeOut(t));
    }
    EXPECT_DOUBLE_EQ(Easing::easeInOut(0.5), 0.5);
}

}  // namespace
