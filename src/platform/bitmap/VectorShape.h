#pragma once

#include <vector>

namespace platform::bitmap {

// One filled outline of a vector sprite: a registration point in the sprite's units and a
// closed path of straight edges and cubic beziers whose coordinates are relative to it.
class VectorShape {
public:
    struct Point {
        double x = 0;
        double y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };

    struct Bounds {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double right() const { return x + width; }
        double bottom() const { return y + height; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    // A line uses only `to`; a cubic bends through c1 and c2 on its way to `to`.
    struct Segment {
        enum class Kind : unsigned char { Line = 0, Cubic = 1 };
        Kind kind = Kind::Line;
        Point c1;
        Point c2;
        Point to;

        static Segment line(Point to) { return {Kind::Line, {}, {}, to}; }
        static Segment cubic(Point c1, Point c2, Point to) { return {Kind::Cubic, c1, c2, to}; }
        friend bool operator==(const Segment&, const Segment&) = default;
    };

    VectorShape() = default;
    // The outline starts at `start` and closes back to it after the last segment.
    VectorShape(double x, double y, Point start, std::vector<Segment> segments);

    double x() const { return x_; }
    double y() const { return y_; }
    Point start() const { return start_; }
    const std::vector<Segment>& segments() const { return segments_; }

    // Tight around the outline (bezier extremes, not control points), in the sprite's units
    // relative to the sprite's origin: the registration point is included in x and y.
    Bounds bounds() const { return bounds_; }
    double width() const { return bounds_.width; }
    double height() const { return bounds_.height; }

private:
    double x_ = 0;
    double y_ = 0;
    Point start_;
    std::vector<Segment> segments_;
    Bounds bounds_;
};

} // namespace platform::bitmap
