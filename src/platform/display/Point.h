/*
 * Adds, subtracts and scales 2D points by value and measures distances between them.
 */
#pragma once

#include <cmath>

namespace platform::display {

struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
    // std::hypot avoids the overflow that squaring large coordinates could cause.
    float length() const { return std::hypot(x, y); }
    static float distance(Point a, Point b) { return (a - b).length(); }
};

}  // namespace platform::display
