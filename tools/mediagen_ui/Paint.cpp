/*
 * Turns colours, shapes and gradients into cairo calls, from plain path builders up to buttons,
 * icons and a hand. Builders such as roundedRect, circle and piecePath just add to the current
 * path, which the caller then fills, strokes or clips. The cairo context is the shared state: some
 * painters restore it afterwards, while others leave their colour or line width behind. Gradient
 * fills use up the path, so a rim drawn after one has to trace its shape again. The noise
 * functions stand apart and depend on their arguments alone.
 */
#include "Paint.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tools::mediagen_ui {

// Expects 0xRRGGBB and ignores the bits above the low 24. For example, 0xFF8000 gives r = 1, g =
// 128 / 255 = 0.502 and b = 0.
Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Blends linearly, with t = 0 giving a and t = 1 giving b. Since t is not clamped, values outside
// 0..1 run past the two colours; going from 0.2 to 0.6 at t = 0.25 gives 0.3.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Keep k within -1..1 or the channels can leave 0..1. A channel of 0.5 becomes 0.6 at k = 0.2 and
// 0.4 at k = -0.2.
Rgb shade(Rgb c, double k) {
    return k >= 0 ? mix(c, palette::white, k) : mix(c, Rgb{0, 0, 0}, -k);
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundedRectCorners(cr, x, y, w, h, r, r, r, r);
}

void roundedRectCorners(cairo_t* cr, double x, double y, double w, double h, double tl, double tr,
                        double br, double bl) {
    const double pi = M_PI;
    // Without a fresh sub-path, cairo_arc would draw a line from the old current point to the
    // first corner.
    cairo_new_sub_path(cr);
    // The corners go clockwise from the top-left, with y pointing down, so pi to 1.5 pi leads from
    // the left side to the top. Each later arc first draws a line from the current point, which
    // yields the straight sides. A radius of 0 or less gives a square corner, and radii are not
    // limited to the size of the box.
    if (tl > 0) cairo_arc(cr, x + tl, y + tl, tl, pi, 1.5 * pi); else cairo_move_to(cr, x, y);
    if (tr > 0) cairo_arc(cr, x + w - tr, y + tr, tr, 1.5 * pi, 2 * pi); else cairo_line_to(cr, x + w, y);
    if (br > 0) cairo_arc(cr, x + w - br, y + h - br, br, 0, 0.5 * pi); else cairo_line_to(cr, x + w, y + h);
    if (bl > 0) cairo_arc(cr, x + bl, y + h - bl, bl, 0.5 * pi, pi); else cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    fillVerticalStops(cr, y0, y1, {{0.0, top}, {1.0, bottom}}, alpha);
}

// Fills the path already on the context and leaves it empty. Stop offsets run from 0 at y0 to 1 at
// y1, and beyond these cairo's default padding repeats the end colours.
void fillVerticalStops(cairo_t* cr, double y0, double y1,
                       std::initializer_list<std::pair<double, Rgb>> stops, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases just the local one.
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
}

namespace {

// A frame for one piece side: (px, py) is its starting corner, (dx, dy) the unit direction along
// it and (ox, oy) the unit normal pointing out of the piece. It lets one curve table serve all
// four sides.
struct Side {
    double px, py, dx, dy, ox, oy;
};

// Relies on the current point being at the side's start and leaves it at the side's end, so sides
// must be traced as a chain.
void traceSide(cairo_t* cr, const Side& s, double size, Edge e) {
    // Maps t along the side and n outwards, both as fractions of size. On the right side of a 100
    // unit piece at (0, 0), t = 0.5 and n = 0.29 give x = 129, y = 50.
    auto at = [&](double t, double n, double& x, double& y) {
        x = s.px + s.dx * t * size + s.ox * n * size;
        y = s.py + s.dy * t * size + s.oy * n * size;
    };
    double x, y;
    if (e == Edge::Flat) {
        at(1, 0, x, y);
        cairo_line_to(cr, x, y);
        return;
    }
    const double k = e == Edge::Out ? 1.0 : -1.0;
    // Each row holds two Bezier control points and an end point as (t, n) pairs. The table is
    // symmetric about t = 0.5, and must stay so, because neighbours trace their shared side in
    // opposite directions; k then flips n to turn the knob into a matching hole.
    static const double curve[][6] = {
        {0.40, 0.00, 0.42, 0.05, 0.39, 0.11},
        {0.34, 0.21, 0.39, 0.29, 0.50, 0.29},
        {0.61, 0.29, 0.66, 0.21, 0.61, 0.11},
        {0.58, 0.05, 0.60, 0.00, 0.64, 0.00},
    };
    at(0.36, 0, x, y);
    cairo_line_to(cr, x, y);
    for (const auto& c : curve) {
        double x1, y1, x2, y2, x3, y3;
        at(c[0], c[1] * k, x1, y1);
        at(c[2], c[3] * k, x2, y2);
        at(c[4], c[5] * k, x3, y3);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    }
    at(1, 0, x, y);
    cairo_line_to(cr, x, y);
}

}  // namespace

// Knobs reach 0.29 s beyond the square, so leave that much room around it. Each frame below starts
// at the corner where the previous side ended.
void piecePath(cairo_t* cr, double x, double y, double s, Edge top, Edge right, Edge bottom,
               Edge left) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    traceSide(cr, {x, y, 1, 0, 0, -1}, s, top);
    traceSide(cr, {x + s, y, 0, 1, 1, 0}, s, right);
    traceSide(cr, {x + s, y + s, -1, 0, 0, 1}, s, bottom);
    traceSide(cr, {x, y + s, 0, -1, -1, 0}, s, left);
    cairo_close_path(cr);
}

void buttonBody(Canvas& c, double x, double y, double w, double h, double r, Rgb base) {
    cairo_t* cr = c.cr();
    // Insets the body by 1 at the top and sides and by 3 at the bottom, which leaves room for the
    // lowered shadow. A 100 by 40 button gets a 98 by 36 body.
    const double bx = x + 1, by = y + 1, bw = w - 2, bh = h - 4;
    c.shadow([&](cairo_t* m) { roundedRect(m, bx, by + 1.5, bw, bh, r); }, 1.5, 0, 0, 0, 0, 0, 0.45);
    roundedRect(cr, bx, by, bw, bh, r);
    fillVerticalStops(cr, by, by + bh, {{0.0, shade(base, 0.22)}, {0.5, base}, {1.0, shade(base, -0.18)}});
    // Top gloss.
    {
        // The gloss covers 46% of the body's height. Its radius shrinks with the 2 unit side
        // inset, so r = 8 becomes 6 and follows the body's corners.
        roundedRect(cr, bx + 2, by + 1.5, bw - 4, bh * 0.46, std::max(0.0, r - 2));
        cairo_pattern_t* p = cairo_pattern_create_linear(0, by, 0, by + bh * 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.32);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.04);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Half a unit of inset keeps the 1 wide rim inside the body, and on whole coordinates it
    // covers full pixels instead of blurring over two.
    roundedRect(cr, bx + 0.5, by + 0.5, bw - 1, bh - 1, r - 0.5);
    setColor(cr, shade(base, -0.45), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

namespace {

// Unsigned arithmetic makes the overflow well defined, and the casts let negative coordinates
// through. The same cell and seed give the same value on each run.
uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The % operator keeps the sign of v, so negatives are moved up: -1 with period 4 gives 3. A
// period of 0 or less switches wrapping off.
int wrap(int v, int period) {
    if (period <= 0) return v;
    const int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

double valueNoise(double x, double y, uint32_t seed, int periodX, int periodY) {
    const double fx = std::floor(x), fy = std::floor(y);
    // Flooring before the cast matters for negative input: x = -0.3 belongs to cell -1 with tx =
    // 0.7, while a bare cast would give cell 0.
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = x - fx, ty = y - fy;
    // These weights have zero slope at 0 and 1, which hides creases at cell borders. A fraction of
    // 0.25 becomes 0.15625.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    auto v = [&](int dx, int dy) {
        // Wrapping comes after adding the offset, so with period 8 cell 7 blends into cell 0.
        // Dividing by the largest 32-bit value maps the hash to 0..1.
        return hash3(wrap(ix + dx, periodX), wrap(iy + dy, periodY), seed) / 4294967295.0;
    };
    const double a = v(0, 0) + (v(1, 0) - v(0, 0)) * sx;
    const double b = v(0, 1) + (v(1, 1) - v(0, 1)) * sx;
    return a + (b - a) * sy;
}

double fbm(double x, double y, uint32_t seed, int octaves, int periodX, int periodY) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + static_cast<uint32_t>(o) * 101u, periodX, periodY);
        norm += amp;
        x *= 2;
        y *= 2;
        // The periods double along with the coordinates, so each octave repeats over the same
        // distance in the caller's units.
        periodX *= 2;
        periodY *= 2;
        amp *= 0.5;
    }
    return sum / norm;
}

// Strokes in the colour the caller has set; the save and restore keep width, cap and join from
// leaking out.
void iconCheck(cairo_t* cr, double cx, double cy, double size, double width) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - size * 0.42, cy + size * 0.02);
    cairo_line_to(cr, cx - size * 0.12, cy + size * 0.32);
    cairo_line_to(cr, cx + size * 0.44, cy - size * 0.30);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void iconCross(cairo_t* cr, double cx, double cy, double size, double width) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double h = size / 2;
    cairo_move_to(cr, cx - h, cy - h);
    cairo_line_to(cr, cx + h, cy + h);
    cairo_move_to(cr, cx + h, cy - h);
    cairo_line_to(cr, cx - h, cy + h);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void iconClock(cairo_t* cr, double cx, double cy, double r, Rgb face, Rgb ink) {
    cairo_save(cr);
    circle(cr, cx, cy, r);
    setColor(cr, ink);
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.78);
    setColor(cr, face);
    cairo_fill(cr);
    setColor(cr, ink);
    // Steps of 3 give the angles 0, 90, 180 and 270 degrees, hence four marks.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        circle(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.07);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.14);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.38, cy + r * 0.1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Uses the caller's colour. The head ends 0.02 s above the shoulders, leaving a thin gap between
// them.
void iconPerson(cairo_t* cr, double cx, double cy, double size) {
    const double s = size;
    circle(cr, cx, cy - s * 0.22, s * 0.2);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.4, cy + s * 0.44);
    cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.06, cx - s * 0.2, cy + s * 0.0, cx, cy + s * 0.0);
    cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.0, cx + s * 0.4, cy + s * 0.06, cx + s * 0.4, cy + s * 0.44);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void iconTrophy(cairo_t* cr, double cx, double cy, double size) {
    const double s = size;
    cairo_save(cr);
    // Cup.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.30, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.30, cy - s * 0.42);
    cairo_curve_to(cr, cx + s * 0.30, cy - s * 0.02, cx + s * 0.16, cy + s * 0.10, cx, cy + s * 0.10);
    cairo_curve_to(cr, cx - s * 0.16, cy + s * 0.10, cx - s * 0.30, cy - s * 0.02, cx - s * 0.30, cy - s * 0.42);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Handles.
    cairo_set_line_width(cr, s * 0.08);
    // The left handle runs from pi / 2 up through pi and bulges left; the right one needs
    // cairo_arc_negative to pass through 0 and bulge right.
    cairo_arc(cr, cx - s * 0.30, cy - s * 0.24, s * 0.14, M_PI * 0.5, M_PI * 1.5);
    cairo_stroke(cr);
    cairo_arc_negative(cr, cx + s * 0.30, cy - s * 0.24, s * 0.14, M_PI * 0.5, -M_PI * 0.5);
    cairo_stroke(cr);
    // Stem and base.
    cairo_rectangle(cr, cx - s * 0.06, cy + s * 0.08, s * 0.12, s * 0.18);
    cairo_fill(cr);
    roundedRect(cr, cx - s * 0.26, cy + s * 0.26, s * 0.52, s * 0.16, s * 0.04);
    cairo_fill(cr);
    cairo_restore(cr);
}

void iconEnvelope(cairo_t* cr, double cx, double cy, double w, double h, Rgb paper, Rgb ink) {
    const double x = cx - w / 2, y = cy - h / 2;
    roundedRect(cr, x, y, w, h, h * 0.1);
    setColor(cr, paper);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    // Keeps the rim visible on small icons: h = 10 would give 0.8 and is raised to 1.
    cairo_set_line_width(cr, std::max(1.0, h * 0.08));
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x + w * 0.06, y + h * 0.12);
    cairo_line_to(cr, cx, cy + h * 0.12);
    cairo_line_to(cr, x + w * 0.94, y + h * 0.12);
    cairo_stroke(cr);
}

// The door is a notch in the single outline, so the background shows through it.
void iconHouse(cairo_t* cr, double cx, double cy, double size) {
    const double s = size;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.46);
    cairo_line_to(cr, cx + s * 0.48, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.34, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.34, cy + s * 0.42);
    cairo_line_to(cr, cx + s * 0.10, cy + s * 0.42);
    cairo_line_to(cr, cx + s * 0.10, cy + s * 0.14);
    cairo_line_to(cr, cx - s * 0.10, cy + s * 0.14);
    cairo_line_to(cr, cx - s * 0.10, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.34, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.34, cy - s * 0.02);
    cairo_line_to(cr, cx - s * 0.48, cy - s * 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void iconArrowRight(cairo_t* cr, double cx, double cy, double w, double h) {
    cairo_save(cr);
    cairo_set_line_width(cr, h * 0.28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Pulling the points in by h * 0.14, half the line width, keeps the round ends and the tip
    // inside the w by h box.
    cairo_move_to(cr, cx - w / 2 + h * 0.14, cy - h / 2 + h * 0.14);
    cairo_line_to(cr, cx + w / 2 - h * 0.14, cy);
    cairo_line_to(cr, cx - w / 2 + h * 0.14, cy + h / 2 - h * 0.14);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void iconTrash(cairo_t* cr, double cx, double cy, double size, Rgb color) {
    const double s = size;
    setColor(cr, color);
    roundedRect(cr, cx - s * 0.42, cy - s * 0.36, s * 0.84, s * 0.12, s * 0.04);
    cairo_fill(cr);
    roundedRect(cr, cx - s * 0.12, cy - s * 0.46, s * 0.24, s * 0.12, s * 0.04);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.34, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.34, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.28, cy + s * 0.46);
    cairo_line_to(cr, cx - s * 0.28, cy + s * 0.46);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawHand(cairo_t* cr, double x, double y, double scale, double angle, HandPose pose,
              Rgb sleeve) {
    using Shape = std::function<void()>;
    // The parts are stored as closures because they get traced three times: for the outline, the
    // fill and the clip.
    std::vector<Shape> skin;
    auto rr = [&](double rx, double ry, double rw, double rh, double r) {
        skin.push_back([=] { roundedRect(cr, rx, ry, rw, rh, r); });
    };
    auto rotated = [&](double tx, double ty, double a, double rx, double ry, double rw, double rh, double r) {
        skin.push_back([=] {
            // Cairo keeps path points already transformed, so the part stays turned after the
            // restore.
            cairo_save(cr);
            cairo_translate(cr, tx, ty);
            cairo_rotate(cr, a);
            roundedRect(cr, rx, ry, rw, rh, r);
            cairo_restore(cr);
        });
    };
    double sleeveX = -9, sleeveY = 86;
    switch (pose) {
    case HandPose::Point:
        rr(-8, 0, 16, 60, 8);
        rr(-11, 40, 47, 50, 14);
        rr(7, 34, 14, 24, 7);
        rr(19, 37, 13, 22, 6.5);
        rr(29, 41, 10, 19, 5);
        rotated(-7, 68, -0.8, -7, -30, 14, 34, 7);
        break;
    case HandPose::TwoFingers:
        rr(-8, 0, 16, 60, 8);
        rr(7, 3, 16, 58, 8);
        rr(-11, 40, 49, 50, 14);
        rr(22, 38, 13, 22, 6.5);
        rr(31, 42, 10, 19, 5);
        rotated(-7, 68, -0.8, -7, -30, 14, 34, 7);
        break;
    // Here no fingertip lies at the origin: the index tip lands near (47.6, -1.0) and the thumb
    // tip near (-43.1, 39.0). cellZoom in Pictures.cpp relies on these numbers, so change both
    // together.
    case HandPose::Pinch:
        rr(-6, 42, 46, 48, 14);
        rotated(24, 52, 0.42, -8, -58, 16, 62, 8);
        rr(22, 40, 13, 22, 6.5);
        rr(31, 44, 10, 19, 5);
        rotated(-1, 66, -1.0, -7, -50, 14, 52, 7);
        sleeveX = -5;
        break;
    }
    auto sleeveShape = [&] { roundedRect(cr, sleeveX, sleeveY, 46, 22, 4); };

    cairo_save(cr);
    // Points are scaled first, then turned, then moved, which keeps the local origin at (x, y) for
    // any angle or scale.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Outline of the union: a wide stroke of every part under the fills.
    setColor(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    for (auto& s : skin) {
        s();
        cairo_stroke(cr);
    }
    sleeveShape();
    cairo_stroke(cr);
    const Rgb skinColor = hex(0xFFF4E2);
    for (auto& s : skin) {
        s();
        setColor(cr, skinColor);
        cairo_fill(cr);
    }
    sleeveShape();
    setColor(cr, sleeve);
    cairo_fill(cr);
    // A soft shade along the palm's lower edge gives the flat hand some volume.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 70, 0, 86);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.62, 0.45, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.62, 0.45, 0.35);
    cairo_set_source(cr, p);
    cairo_save(cr);
    // The parts form one path, and since they all run in the same direction, the default winding
    // rule counts overlaps as inside.
    for (auto& s : skin) s();
    cairo_clip(cr);
    cairo_rectangle(cr, -20, 70, 70, 16);
    cairo_fill(cr);
    // Drops the clip, which would otherwise go on limiting the drawing until the outer restore.
    cairo_restore(cr);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace tools::mediagen_ui
