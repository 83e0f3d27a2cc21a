/*
 * Computes a shape's bounding box once, on construction, by walking the segments and widening one
 * range per axis. The end of one segment is the start of the next, and cubics also add the points
 * where they turn back.
 */
#include "platform/bitmap/VectorShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::bitmap {

namespace {

struct Range {
    double lo;
    double hi;
    void include(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Extends `r` by the extremes of the 1-D cubic p0..p3 inside (0, 1): the roots of its derivative.
void includeCubicExtremes(Range& r, double p0, double p1, double p2, double p3) {
    // The derivative, divided by 3, is a*t^2 + b*t + c. For 0, 1, 1, 0 this gives a = 0, b = -2, c
    // = 1, so t = 0.5 and the curve peaks at 0.75, not at the control points' 1.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    auto at = [&](double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    auto consider = [&](double t) {
        if (t > 0 && t < 1) r.include(at(t));
    };
    constexpr double eps = 1e-12;
    // With a near 0 the quadratic formula would divide by almost nothing; the derivative is then a
    // straight line with one root, or none when b vanishes too.
    if (std::abs(a) < eps) {
        if (std::abs(b) > eps) consider(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    const double sq = std::sqrt(disc);
    consider((-b + sq) / (2 * a));
    consider((-b - sq) / (2 * a));
}

} // namespace

VectorShape::VectorShape(double x, double y, Point start, std::vector<Segment> segments)
    : x_(x), y_(y), start_(start), segments_(std::move(segments)) {
    Range rx{start_.x, start_.x};
    Range ry{start_.y, start_.y};
    Point from = start_;
    for (const Segment& s : segments_) {
        rx.include(s.to.x);
        ry.include(s.to.y);
        if (s.kind == Segment::Kind::Cubic) {
            includeCubicExtremes(rx, from.x, s.c1.x, s.c2.x, s.to.x);
            includeCubicExtremes(ry, from.y, s.c1.y, s.c2.y, s.to.y);
        }
        from = s.to;
    }
    // The closing edge needs no step of its own: both its ends are already in the ranges.
    bounds_ = {x_ + rx.lo, y_ + ry.lo, rx.hi - rx.lo, ry.hi - ry.lo};
}

} // namespace platform::bitmap
