#include "platform/bitmap/VectorShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::bitmap {
namespace {

using Segment = VectorShape::Segment;

void expectBounds(const VectorShape::Bounds& actual, const VectorShape::Bounds& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST(VectorShapeTest, BoundsFollowTheCurveNotItsControlPoints) {
    // A bump above the base line: control points at y = -40, the curve's top at y = -30 (t = 0.5).
    const VectorShape bump(50, 20, {0, 0},
                           {Segment::cubic({0, -40}, {100, -40}, {100, 0}), Segment::line({100, 10}), Segment::line({0, 10})});
    expectBounds(bump.bounds(), {50, -10, 100, 40});
    EXPECT_DOUBLE_EQ(bump.width(), 100);
    EXPECT_DOUBLE_EQ(bump.height(), 40);
}

TEST(VectorShapeTest, BoundsCatchSidewaysExtremesInsideASegment) {
    // An S-curve from (0,0) to (0,90) whose x swings both ways: x(t) = 120 t (1-t)(1-2t),
    // extremes at t = 0.5 -+ sqrt(3)/6, x = +-120 * sqrt(3)/18.
    const VectorShape s(0, 0, {0, 0}, {Segment::cubic({40, 30}, {-40, 60}, {0, 90})});
    const double swing = 120 * std::sqrt(3.0) / 18;
    expectBounds(s.bounds(), {-swing, 0, 2 * swing, 90});
}

TEST(VectorShapeTest, StraightOutlineBoundsAreItsCorners) {
    const VectorShape square(-5, 7, {1, 2}, {Segment::line({11, 2}), Segment::line({11, 9}), Segment::line({1, 9})});
    expectBounds(square.bounds(), {-4, 9, 10, 7});
}

} // namespace
} // namespace platform::bitmap
