#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/Point.h"

namespace platform::display {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const {
        return {then.a * a + then.c * b, then.b * a + then.d * b,
                then.a * c + then.c * d, then.b * c + then.d * d,
                then.a * tx + then.c * ty + then.tx, then.b * tx + then.d * ty + then.ty};
    }

    // A singular transform inverts to the identity rather than to infinities.
    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        return {d / det, -b / det, -c / det, a / det,
                (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // How many units a unit becomes, along the axis that grows most: the resolution at
    // which something shown through this transform should be drawn into a texture.
    float maxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

    bool operator==(const Matrix&) const = default;

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace platform::display
