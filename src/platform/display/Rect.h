/*
 * Describes an area by its top-left corner and size; the far edges are computed when asked for.
 */
#pragma once

#include <algorithm>

#include "platform/display/Point.h"

namespace platform::display {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside: x 0..10 contains 0 but not 10.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    bool operator==(const Rect&) const = default;

    // The smallest rectangle holding both.
    Rect united(const Rect& o) const {
        // Empty rectangles count too: Rect{} united with {5, 5, 2, 2} gives {0, 0, 7, 7}.
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

}  // namespace platform::display
