#include "JigsawCut.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace mediagen_masks {

using platform::bitmap::VectorShape;
using Point = VectorShape::Point;
using Segment = VectorShape::Segment;

namespace {

// Coordinates on a 1/64 grid are stored exactly, so neighbours share each edge to the bit.
double quantise(double v) { return std::round(v * 64.0) / 64.0; }

// The standard fixes mt19937's output but not uniform_real_distribution's, so map it ourselves.
class Random {
public:
    explicit Random(std::uint32_t seed) : gen_(seed) {}
    double between(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(gen_() >> 8) / 16777216.0); }
    bool coin() { return (gen_() >> 31) != 0; }

private:
    std::mt19937 gen_;
};

// One edge as a start point and segments, in absolute set units.
struct Edge {
    Point start;
    std::vector<Segment> segments;

    Edge reversed() const {
        Edge r;
        r.start = segments.empty() ? start : segments.back().to;
        for (std::size_t i = segments.size(); i-- > 0;) {
            const Point from = i == 0 ? start : segments[i - 1].to;
            const Segment& s = segments[i];
            r.segments.push_back(s.kind == Segment::Kind::Cubic ? Segment::cubic(s.c2, s.c1, from) : Segment::line(from));
        }
        return r;
    }
};

Edge straight(Point a, Point b) { return {a, {Segment::line(b)}}; }

// A cell's width : height is (4 / columns) : (3 / rows), in whole units with the smaller side >= 100.
std::pair<int, int> cellSize(int columns, int rows) {
    const int g = std::gcd(4 * rows, 3 * columns);
    const int w = 4 * rows / g;
    const int h = 3 * columns / g;
    const int k = (100 + std::min(w, h) - 1) / std::min(w, h);
    return {w * k, h * k};
}

// A tabbed edge from a to b (axis-aligned, integer corners). Built in the edge's own frame:
// u along the edge from 0 to length, v across it towards the tab. `size` is the smaller cell side.
Edge tabbed(Point a, Point b, double size, double reach, Random& rnd) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const Point t{(b.x - a.x) / length, (b.y - a.y) / length};
    const double side = rnd.coin() ? 1.0 : -1.0;
    const Point n{-t.y * side, t.x * side};

    const double c = length * rnd.between(0.45, 0.55);
    const double lean = size * rnd.between(-0.035, 0.035);
    const double neckL = size * rnd.between(0.08, 0.095);
    const double neckR = size * rnd.between(0.08, 0.095);
    const double flareL = size * rnd.between(0.05, 0.07);
    const double flareR = size * rnd.between(0.05, 0.07);
    const double headL = size * rnd.between(0.14, 0.165);
    const double headR = size * rnd.between(0.14, 0.165);
    const double pinchL = reach * rnd.between(0.2, 0.28);
    const double pinchR = reach * rnd.between(0.2, 0.28);
    const double widestL = reach * rnd.between(0.55, 0.62);
    const double widestR = reach * rnd.between(0.55, 0.62);
    const double wobbleL = size * rnd.between(-0.02, 0.02);
    const double wobbleR = size * rnd.between(-0.02, 0.02);
    constexpr double kArc = 0.5523; // cubic control distance for a quarter ellipse

    auto at = [&](double u, double v) {
        return Point{a.x + quantise(u) * t.x + quantise(v) * n.x, a.y + quantise(u) * t.y + quantise(v) * n.y};
    };
    Edge e;
    e.start = at(0, 0);
    auto cubic = [&](Point c1, Point c2, Point to) {
        e.segments.push_back(Segment::cubic(at(c1.x, c1.y), at(c2.x, c2.y), at(to.x, to.y)));
    };

    // Key points joined with matching tangents: the shoulder dips a little and turns up at the
    // neck's base, the neck narrows to its pinch, the head is widest at mid height, and its flat
    // top is the only point that reaches `reach`.
    const Point baseLeft{c - neckL - flareL, 0};
    const Point baseRight{c + neckR + flareR, 0};
    const Point pinchLeft{c - neckL, pinchL};
    const Point pinchRight{c + neckR, pinchR};
    const Point headLeft{c + lean - headL, widestL};
    const Point headRight{c + lean + headR, widestR};
    const Point top{c + lean, reach};
    // The shoulder meets the neck's base rising at about 40 degrees, with long handles so the
    // turn stays soft at any size.
    constexpr double kBaseU = 0.7;
    constexpr double kBaseV = 0.56;
    cubic({0.4 * baseLeft.x, wobbleL}, {baseLeft.x - kBaseU * flareL, -kBaseV * flareL}, baseLeft);
    cubic({baseLeft.x + kBaseU * flareL, kBaseV * flareL}, {pinchLeft.x, 0.5 * pinchL}, pinchLeft);
    cubic({pinchLeft.x, pinchL + 0.4 * (widestL - pinchL)}, {headLeft.x, widestL - 0.6 * (widestL - pinchL)}, headLeft);
    cubic({headLeft.x, widestL + kArc * (reach - widestL)}, {top.x - kArc * headL, reach}, top);
    cubic({top.x + kArc * headR, reach}, {headRight.x, widestR + kArc * (reach - widestR)}, headRight);
    cubic({headRight.x, widestR - 0.6 * (widestR - pinchR)}, {pinchRight.x, pinchR + 0.4 * (widestR - pinchR)}, pinchRight);
    cubic({pinchRight.x, 0.5 * pinchR}, {baseRight.x - kBaseU * flareR, kBaseV * flareR}, baseRight);
    cubic({baseRight.x + kBaseU * flareR, -kBaseV * flareR}, {length - 0.4 * (length - baseRight.x), wobbleR}, {length, 0});
    return e;
}

} // namespace

platform::bitmap::VectorSprite JigsawCut::make(int columns, int rows, std::uint32_t seed) {
    Random rnd(seed);
    const auto [cw, ch] = cellSize(columns, rows);
    const double size = std::min(cw, ch);
    const double reach = 0.3 * size;
    auto corner = [&](int col, int row) { return Point{static_cast<double>(col * cw), static_cast<double>(row * ch)}; };

    // horizontal[row][col]: the top edge of cell (col, row), left to right; row == rows is the bottom border.
    std::vector<std::vector<Edge>> horizontal(rows + 1, std::vector<Edge>(columns));
    // vertical[row][col]: the left edge of cell (col, row), top to bottom; col == columns is the right border.
    std::vector<std::vector<Edge>> vertical(rows, std::vector<Edge>(columns + 1));
    for (int row = 0; row <= rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const bool border = row == 0 || row == rows;
            horizontal[row][col] = border ? straight(corner(col, row), corner(col + 1, row))
                                          : tabbed(corner(col, row), corner(col + 1, row), size, reach, rnd);
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col <= columns; ++col) {
            const bool border = col == 0 || col == columns;
            vertical[row][col] = border ? straight(corner(col, row), corner(col, row + 1))
                                        : tabbed(corner(col, row), corner(col, row + 1), size, reach, rnd);
        }
    }

    std::vector<VectorShape> pieces;
    pieces.reserve(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Point origin = corner(col, row);
            // Clockwise: top, right, bottom (reversed), left (reversed).
            const Edge sides[4] = {horizontal[row][col], vertical[row][col + 1], horizontal[row + 1][col].reversed(),
                                   vertical[row][col].reversed()};
            auto local = [&](Point p) { return Point{p.x - origin.x, p.y - origin.y}; };
            std::vector<Segment> segments;
            for (const Edge& side : sides) {
                for (const Segment& s : side.segments) {
                    segments.push_back(s.kind == Segment::Kind::Cubic ? Segment::cubic(local(s.c1), local(s.c2), local(s.to))
                                                                      : Segment::line(local(s.to)));
                }
            }
            pieces.emplace_back(origin.x, origin.y, Point{0, 0}, std::move(segments));
        }
    }
    return platform::bitmap::VectorSprite(std::move(pieces));
}

} // namespace mediagen_masks
