/*
 * Paints the pieces of a landscape or town scene as vector shapes on the caller's cairo context.
 * Each painter takes an anchor such as a foot point or waterline and works out its proportions
 * mostly as fractions of one size; y grows downward, so higher points are found by subtracting.
 * There is no layering other than statement order: later fills cover earlier ones. Variation comes
 * from the caller's Rng, or from a seed for the mountains, so adding or moving a random draw
 * changes whatever is drawn after it. Save and restore appear only around clips and transforms, so
 * line width, cap and source colour stay changed after a call.
 */
#include "Elements.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mediagen {

namespace {
// Shared by the trunks of the pine, the round tree and the poplar, which darken or lighten it as
// needed; the palm mixes its own browns.
const Color kBark = hex(0x6B4A2B);
}  // namespace

// Stacks four tiers from the ground up, so each higher tier covers the tip of the one below. With
// h = 100 the lowest tier spans 8 to 44 above baseY with a half width of 28, and the top one
// starts at 68 with a half width of about 12.
void pineTree(cairo_t* cr, double x, double baseY, double h, Color c, bool snow) {
    // The trunk ends 0.14h up, above the lowest tier's rim at 0.08h, so no gap shows between wood
    // and needles. It also reaches 0.01h below baseY to sit in the ground.
    rect(cr, x - h * 0.03, baseY - h * 0.14, h * 0.06, h * 0.15);
    fillColor(cr, darken(kBark, 0.2));
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        const double bottom = baseY - h * 0.08 - i * h * 0.2;
        // The last tier is pinned to the full height. The general formula would put its tip at
        // 1.04h, making the tree taller than asked.
        const double top = i == tiers - 1 ? baseY - h : bottom - h * 0.36;
        const double half = h * 0.28 * (1.0 - i * 0.19);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + half * 0.3, top + (bottom - top) * 0.5, x + half * 0.8, bottom - h * 0.03, x + half, bottom);
        const int teeth = 5;
        // Walks the rim from right to left, each tooth being a raised notch followed by a tip.
        // With half = 28 the first tip is at x + 16.8 and its notch at x + 22.4, midway from the
        // corner at x + 28. The fifth tip lands on x - half, where the left side curve begins.
        for (int t = 1; t <= teeth; ++t) {
            const double px = x + half - 2 * half * t / teeth;
            cairo_line_to(cr, px + half / teeth, bottom - h * 0.025);
            cairo_line_to(cr, px, bottom);
        }
        cairo_curve_to(cr, x - half * 0.8, bottom - h * 0.03, x - half * 0.3, top + (bottom - top) * 0.5, x, top);
        cairo_close_path(cr);
        // Filling uses up cairo's current path, so the outline is copied first and later becomes
        // the clip for the snow. The copy belongs to this function and is destroyed at the end of
        // each pass, whether or not snow was drawn.
        cairo_path_t* tier = cairo_copy_path(cr);
        // The stops at 0.5 and 0.52 almost touch, which gives a crisp edge between a lit left half
        // and a shaded right half instead of a soft blend.
        fillLinear(cr, x - half, 0, x + half, 0, {{0, lighten(c, 0.12)}, {0.5, c}, {0.52, darken(c, 0.22)}, {1, darken(c, 0.32)}});
        if (snow) {
            // A cairo clip can only be narrowed, so the state is saved here and restored after the
            // snow. Without that the next tier would be cut to the shape of this one.
            cairo_save(cr);
            cairo_append_path(cr, tier);
            cairo_clip(cr);
            // snow lies on the upper surface of each tier and droops at its rim
            cairo_move_to(cr, x - half * 1.1, bottom - h * 0.02);
            for (int t = 0; t <= 8; ++t) {
                const double px = x - half * 1.1 + 2.2 * half * t / 8;
                cairo_line_to(cr, px, bottom - h * (t % 2 ? 0.06 : 0.035));
            }
            cairo_line_to(cr, x + half * 1.1, top);
            cairo_line_to(cr, x - half * 1.1, top);
            cairo_close_path(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, x, top - 2);
            cairo_line_to(cr, x + half * 0.45, top + (bottom - top) * 0.55);
            cairo_curve_to(cr, x + half * 0.2, top + (bottom - top) * 0.7, x - half * 0.1, top + (bottom - top) * 0.5,
                           x - half * 0.5, top + (bottom - top) * 0.62);
            cairo_close_path(cr);
            fillColor(cr, hex(0xF4F8FF));
            // The rim snow has a zigzag upper edge between 0.03h and 0.055h above the bottom and a
            // lower edge 4 units beneath it. The clip trims the excess, so the snow follows the
            // teeth exactly.
            cairo_move_to(cr, x - half, bottom);
            for (int t = 0; t <= 10; ++t) {
                const double px = x - half + 2 * half * t / 10;
                cairo_line_to(cr, px, bottom - h * (t % 2 ? 0.055 : 0.03));
            }
            cairo_line_to(cr, x + half, bottom + 4);
            cairo_line_to(cr, x - half, bottom + 4);
            cairo_close_path(cr);
            fillColor(cr, hex(0xE6EEFA));
            cairo_restore(cr);
        }
        cairo_path_destroy(tier);
    }
}

// Builds the crown from overlapping round puffs in three passes: a dark silhouette, shaded puffs,
// then loose leaves. Trunk and two branches go first, so the crown hides their upper ends.
void roundTree(cairo_t* cr, double x, double baseY, double h, Color leaves, Rng& rng) {
    const double tw = h * 0.07;
    cairo_move_to(cr, x - tw * 0.7, baseY);
    cairo_curve_to(cr, x - tw * 0.4, baseY - h * 0.2, x - tw * 0.5, baseY - h * 0.4, x - tw * 0.3, baseY - h * 0.55);
    cairo_line_to(cr, x + tw * 0.3, baseY - h * 0.55);
    cairo_curve_to(cr, x + tw * 0.5, baseY - h * 0.4, x + tw * 0.4, baseY - h * 0.2, x + tw * 0.7, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - tw, 0, x + tw, 0, {{0, lighten(kBark, 0.1)}, {1, darken(kBark, 0.35)}});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, tw * 0.35);
    setColor(cr, darken(kBark, 0.1));
    cairo_move_to(cr, x, baseY - h * 0.38);
    cairo_line_to(cr, x - h * 0.14, baseY - h * 0.56);
    cairo_move_to(cr, x, baseY - h * 0.45);
    cairo_line_to(cr, x + h * 0.12, baseY - h * 0.62);
    cairo_stroke(cr);

    const double cx = x, cy = baseY - h * 0.64, R = h * 0.34;
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < 10; ++i) {
        // Puff centres are picked by angle and distance, then stretched by 1.1 across and squeezed
        // to 0.85 down, which makes the crown wider than it is tall.
        const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0.15, 0.62) * R;
        puffs.push_back({cx + std::cos(a) * d * 1.1, cy + std::sin(a) * d * 0.85, R * rng.uniform(0.42, 0.6)});
    }
    // One fixed puff near the centre keeps the middle of the crown filled, however the ten random
    // ones fall.
    puffs.push_back({cx, cy - R * 0.15, R * 0.62});
    // Larger y is lower on the canvas, so the low puffs are painted first and the upper ones
    // overlap them.
    std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.y > b.y; });
    // The silhouette is shifted a little right and down from the puffs painted next, so a dark rim
    // stays visible on the side away from the light.
    for (const Puff& p : puffs) circle(cr, p.x + R * 0.05, p.y + R * 0.06, p.r);
    fillColor(cr, darken(leaves, 0.35));
    for (const Puff& p : puffs) {
        circle(cr, p.x, p.y, p.r);
        // The inner circle is offset up and to the left to place the highlight there. The outer
        // radius is 1.05 times the puff, so the darkest stop falls just outside its edge.
        cairo_pattern_t* g = cairo_pattern_create_radial(p.x - p.r * 0.35, p.y - p.r * 0.4, p.r * 0.1, p.x, p.y, p.r * 1.05);
        const Color l = lighten(leaves, 0.25), d = darken(leaves, 0.2);
        cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(g, 0.6, leaves.r, leaves.g, leaves.b);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // cairo_set_source holds its own reference to the pattern, so the one created here must be
        // dropped on each pass or it would leak.
        cairo_pattern_destroy(g);
    }
    // a speckle of single leaves breaks the outline
    for (int i = 0; i < 26; ++i) {
        const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0.3, 0.95) * R;
        ellipse(cr, cx + std::cos(a) * d * 1.1, cy + std::sin(a) * d * 0.9, R * 0.07, R * 0.05);
        fillColor(cr, rng.chance(0.5) ? lighten(leaves, 0.35) : darken(leaves, 0.15));
    }
}

// The crown is two mirrored curves meeting at the tip and at 0.12h above the ground, below the
// trunk's top at 0.2h, so they join without a gap. Control points 0.14h out give a real half width
// of about 0.105h, which fits inside the gradient's 0.12h.
void poplar(cairo_t* cr, double x, double baseY, double h, Color leaves) {
    rect(cr, x - h * 0.02, baseY - h * 0.2, h * 0.04, h * 0.2);
    fillColor(cr, kBark);
    cairo_move_to(cr, x, baseY - h);
    cairo_curve_to(cr, x + h * 0.14, baseY - h * 0.8, x + h * 0.14, baseY - h * 0.25, x, baseY - h * 0.12);
    cairo_curve_to(cr, x - h * 0.14, baseY - h * 0.25, x - h * 0.14, baseY - h * 0.8, x, baseY - h);
    cairo_close_path(cr);
    fillLinear(cr, x - h * 0.12, 0, x + h * 0.12, 0, {{0, lighten(leaves, 0.2)}, {0.55, leaves}, {1, darken(leaves, 0.3)}});
}

// The trunk follows a quadratic curve from the foot to the crown point, and the fronds fan out
// from there. lean is a fraction of h, negative to the left: with h = 100 and lean = 0.2 the crown
// sits 20 to the right but the control point only 4, so the trunk rises nearly upright before it
// bends.
void palmTree(cairo_t* cr, double x, double baseY, double h, double lean, Rng& rng) {
    const double tx = x + lean * h, ty = baseY - h;
    const double mx = x + lean * h * 0.2, my = baseY - h * 0.55;
    // Evaluates the trunk curve: t = 0 gives the foot and t = 1 the crown point where the fronds
    // start.
    auto at = [&](double t) {
        const double u = 1 - t;
        return std::array<double, 2>{u * u * x + 2 * u * t * mx + t * t * tx, u * u * baseY + 2 * u * t * my + t * t * ty};
    };
    const int segments = 14;
    for (int i = 0; i < segments; ++i) {
        const auto a = at(static_cast<double>(i) / segments), b = at((i + 1.0) / segments);
        // Half the trunk width shrinks evenly from 0.045h at the foot to 0.027h at the crown. One
        // ring's upper width equals the next ring's lower width, so the sides stay continuous. The
        // constant is multiplied in first, which keeps the division by segments in floating point.
        const double wa = h * (0.045 - 0.018 * i / segments), wb = h * (0.045 - 0.018 * (i + 1) / segments);
        cairo_move_to(cr, a[0] - wa, a[1]);
        // Each ring reaches 2 units beyond its end point, so neighbours overlap and no background
        // shows through the seams.
        cairo_line_to(cr, b[0] - wb, b[1] - 2);
        cairo_line_to(cr, b[0] + wb, b[1] - 2);
        cairo_line_to(cr, a[0] + wa, a[1]);
        cairo_close_path(cr);
        const Color c = i % 2 ? hex(0x8A6A45) : hex(0x9C7B52);
        fillLinear(cr, a[0] - wa, 0, a[0] + wa, 0, {{0, lighten(c, 0.15)}, {1, darken(c, 0.3)}});
    }
    // fronds: a drooping midrib with leaflets on both sides, like a feather
    const Color leaf = hex(0x3E9B45);
    const int fronds = 11;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < fronds; ++i) {
        // Upward angles are negative here. The eleven fronds go from -1.05π to 0.05π in steps of
        // 0.11π, a fan over the top that dips slightly below horizontal at both ends, with a small
        // random shift to break the regularity.
        const double ang = -M_PI * 1.05 + i * M_PI * 1.1 / (fronds - 1) + rng.uniform(-0.12, 0.12);
        const double len = h * rng.uniform(0.34, 0.44);
        // The added half length makes the tip sag. A frond leaving straight up has its control
        // point 0.72 len above the crown but its tip 0.05 len below it, while a horizontal one
        // drops by half its length.
        const double ex = tx + std::cos(ang) * len, ey = ty + std::sin(ang) * len * 0.45 + len * 0.5;
        const double cx = tx + std::cos(ang) * len * 0.55, cy = ty + std::sin(ang) * len * 0.6 - len * 0.12;
        const Color c = rng.vary(i % 2 ? leaf : darken(leaf, 0.12), 0.05);
        // Places leaflet pairs along the frond, starting at k = 2 to keep them off the crowded
        // crown point. Each pair is stroked separately because its colour depends on t, going from
        // dark at the base to light at the tip.
        for (int k = 2; k <= 24; ++k) {
            const double t = k / 24.0, u = 1 - t;
            const double px = u * u * tx + 2 * u * t * cx + t * t * ex, py = u * u * ty + 2 * u * t * cy + t * t * ey;
            const double dx = 2 * u * (cx - tx) + 2 * t * (ex - cx), dy = 2 * u * (cy - ty) + 2 * t * (ey - cy);
            // Dividing the curve's derivative by its length gives the direction of the midrib.
            // Turning that by a right angle gives the normal, and side = -1 or 1 picks which way
            // the leaflet grows.
            const double dl = std::hypot(dx, dy), nx = -dy / dl, ny = dx / dl;
            // Leaflet length swells to about 0.22 len near t = 0.45 and falls to 0.02 len from
            // about t = 0.91 onward. The cap at 1.0 matters: past it the sine would turn negative,
            // and a negative base with the exponent 0.7 gives NaN.
            const double ll = len * 0.2 * std::pow(std::sin(M_PI * std::min(1.0, t * 1.1)), 0.7) + len * 0.02;
            cairo_set_line_width(cr, std::max(1.5, h * 0.009));
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, px, py);
                // A leaflet points mostly outward, partly forward along the midrib, and is then
                // pulled down by half its length so that it hangs.
                cairo_line_to(cr, px + (side * nx * 0.8 + dx / dl * 0.45) * ll, py + (side * ny * 0.8 + dy / dl * 0.45) * ll + ll * 0.5);
            }
            setColor(cr, mix(darken(c, 0.15), lighten(c, 0.2), t));
            cairo_stroke(cr);
        }
        cairo_set_line_width(cr, h * 0.008);
        setColor(cr, darken(c, 0.3));
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, cx, cy, cx, cy, ex, ey);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) {
        circle(cr, tx - h * 0.02 + i * h * 0.02, ty + h * 0.025 + (i % 2) * h * 0.012, h * 0.022);
        fillColor(cr, hex(0x6B4A24));
    }
}

// Heaps eleven puffs into a mound. t runs from -0.5 to 0.5, so cos(t * π) is 1 in the middle and 0
// at the ends, which lifts the central puffs highest. Every centre is at least 0.7 of its radius
// above baseY, so the lowest circles dip just under the ground line.
void bush(cairo_t* cr, double x, double baseY, double w, Color c, Rng& rng) {
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < 11; ++i) {
        const double t = rng.uniform(-0.5, 0.5), r = w * rng.uniform(0.14, 0.22);
        puffs.push_back({x + t * w * 0.85, baseY - r * 0.7 - w * 0.22 * std::cos(t * M_PI) * rng.uniform(0.5, 1.0), r});
    }
    // The order is the reverse of the one in roundTree: upper puffs come first, so the lower ones
    // stand in front.
    std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.y < b.y; });
    for (const Puff& p : puffs) {
        circle(cr, p.x, p.y, p.r);
        fillRadial(cr, p.x - p.r * 0.3, p.y - p.r * 0.45, p.r * 1.3,
                   {{0, lighten(c, 0.25)}, {0.55, c}, {1, darken(c, 0.35)}});
    }
    for (int i = 0; i < 30; ++i) {
        const Puff& p = puffs[static_cast<std::size_t>(rng.range(0, static_cast<int>(puffs.size()) - 1))];
        const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0.2, 0.9) * p.r;
        ellipse(cr, p.x + std::cos(a) * d, p.y + std::sin(a) * d, w * 0.018, w * 0.012);
        fillColor(cr, rng.chance(0.6) ? lighten(c, 0.35) : darken(c, 0.2));
    }
}

// Draws a window whose frame fills exactly w by h, with a sill beneath it that adds to the
// footprint on three sides. Callers that want light spilling out add windowGlow afterwards.
void window(cairo_t* cr, double x, double y, double w, double h, Color frame, Color glass, bool arched) {
    // Traces the same outline shrunk by inset on every side. Filling it once at 0 and again at t
    // leaves a ring of frame colour around the glass.
    auto shape = [&](double inset) {
        const double ix = x + inset, iy = y + inset, iw = w - 2 * inset, ih = h - 2 * inset;
        if (arched) {
            cairo_move_to(cr, ix, iy + ih);
            cairo_line_to(cr, ix, iy + iw / 2);
            // From π to 2π the arc passes over the top, because y grows downward. Its centre is
            // half a width below the upper edge, so an arched window is no taller than a square
            // one; the height has to be at least half the width for the sides to run the right
            // way.
            cairo_arc(cr, ix + iw / 2, iy + iw / 2, iw / 2, M_PI, 2 * M_PI);
            cairo_line_to(cr, ix + iw, iy + ih);
            cairo_close_path(cr);
        } else {
            rect(cr, ix, iy, iw, ih);
        }
    };
    // The frame is 12 percent of the width but at least 2 units, so small windows keep a visible
    // border: w = 50 gives 6, w = 10 gives 2 instead of 1.2.
    const double t = std::max(2.0, w * 0.12);
    shape(0);
    fillColor(cr, frame);
    shape(t);
    fillLinear(cr, x, y, x + w, y + h, {{0, lighten(glass, 0.25)}, {0.45, glass}, {1, darken(glass, 0.2)}});
    cairo_set_line_width(cr, t * 0.6);
    setColor(cr, frame);
    cairo_move_to(cr, x + w / 2, y + t);
    cairo_line_to(cr, x + w / 2, y + h - t);
    cairo_move_to(cr, x + t, y + h * 0.5);
    cairo_line_to(cr, x + w - t, y + h * 0.5);
    cairo_stroke(cr);
    rect(cr, x - t * 0.6, y + h, w + t * 1.2, t * 0.9);
    fillColor(cr, darken(frame, 0.15));
}

namespace {
Color glassFor(const HouseStyle& s) { return s.lit ? hex(0xFFD36B) : hex(0x9CC8E0); }

// Does nothing for an unlit house. It is called after window so that the halo lies over both the
// frame and the wall around it.
void windowGlow(cairo_t* cr, const HouseStyle& s, double x, double y, double w, double h) {
    if (s.lit) glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 1.6, hex(0xFFC860, 0.35));
}
}  // namespace

// Shows a gabled front with a side wall and roof plane receding to the right. h is the wall height
// only and the gable rises above it: with w = 100, h = 80 and roofPitch = 0.6 the ridge is 140
// above baseY. The drawing is wider than w, from 8 left of x to 183 right of it. Parts are painted
// back to front, so the facade covers the inner edges of the side.
void house(cairo_t* cr, double x, double baseY, double w, double h, const HouseStyle& s, Rng& rng) {
    const double d = w * 0.75;           // depth of the side wall seen at the right
    const double roofH = w * s.roofPitch;
    const double top = baseY - h, peakX = x + w / 2, peakY = top - roofH, ov = w * 0.08;
    const Color frame = s.lit ? hex(0x4A3426) : hex(0xF6F1E6);
    // side wall
    rect(cr, x + w, top, d, h);
    fillLinear(cr, x + w, 0, x + w + d, 0, {{0, darken(s.wall, 0.28)}, {1, darken(s.wall, 0.18)}});
    // side roof plane
    cairo_move_to(cr, peakX, peakY);
    cairo_line_to(cr, peakX + d, peakY);
    cairo_line_to(cr, x + w + d + ov, top + ov * 0.8);
    cairo_line_to(cr, x + w + ov, top + ov * 0.8);
    cairo_close_path(cr);
    fillLinear(cr, 0, peakY, 0, top, {{0, lighten(s.roof, 0.12)}, {1, darken(s.roof, 0.12)}});
    // roof tiles: rows of faint lines
    cairo_save(cr);
    // The roof outline is traced again to serve as a clip. Tile lines and snow can then run past
    // the right edge and the ridge and still end cleanly at the slanted sides.
    cairo_move_to(cr, peakX, peakY);
    cairo_line_to(cr, peakX + d, peakY);
    cairo_line_to(cr, x + w + d + ov, top + ov * 0.8);
    cairo_line_to(cr, x + w + ov, top + ov * 0.8);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, std::max(1.0, w * 0.012));
    setColor(cr, darken(s.roof, 0.25));
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        // lx slides along the slanted left edge at the same rate as ly descends, so each tile row
        // starts on the edge of the roof.
        const double ly = peakY + (top + ov * 0.8 - peakY) * t, lx = peakX + (x + w + ov - peakX) * t;
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, lx + d + 20, ly);
    }
    cairo_stroke(cr);
    // The ragged edge takes 13 random draws, so turning snow on also changes the door side and
    // door colour that follow for the same generator state.
    if (s.snow) {
        cairo_move_to(cr, peakX - 5, peakY - 5);
        cairo_line_to(cr, peakX + d + 10, peakY - 5);
        const double sy = peakY + (top - peakY) * 0.6;
        for (int i = 0; i <= 12; ++i) {
            // The snow's lower edge runs from right to left at 60 percent of the roof's height,
            // shifted right by 60 percent of the slant so it stays over the roof plane. With x = 0
            // and w = 100 it goes from 165 down to 70.
            const double px = peakX + d + 10 - (d + 20) * i / 12.0 + (x + w - peakX) * 0.6;
            cairo_line_to(cr, px, sy + (i % 2 ? 6 : -2) + rng.uniform(-3, 3));
        }
        cairo_close_path(cr);
        fillColor(cr, hex(0xF7FAFF));
    }
    cairo_restore(cr);
    // facade with its gable
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x, top);
    cairo_line_to(cr, peakX, peakY);
    cairo_line_to(cr, x + w, top);
    cairo_line_to(cr, x + w, baseY);
    cairo_close_path(cr);
    fillLinear(cr, 0, peakY, 0, baseY, {{0, lighten(s.wall, 0.1)}, {1, darken(s.wall, 0.05)}});
    // barge boards along the gable
    cairo_set_line_width(cr, w * 0.06);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x - ov, top + ov * 0.8);
    cairo_line_to(cr, peakX, peakY);
    cairo_line_to(cr, x + w + ov, top + ov * 0.8);
    setColor(cr, s.snow ? hex(0xF7FAFF) : darken(s.roof, 0.15));
    cairo_stroke(cr);
    // gable window
    const double gw = w * 0.16;
    window(cr, peakX - gw / 2, top - roofH * 0.55, gw, gw * 1.2, frame, glassFor(s), true);
    windowGlow(cr, s, peakX - gw / 2, top - roofH * 0.55, gw, gw * 1.2);
    // door and windows
    const double dw = w * 0.2, dh = h * 0.55;
    const double doorX = x + w * (rng.chance(0.5) ? 0.18 : 0.62);
    // The door reaches 1 unit below baseY, so no strip of wall shows under it.
    roundedRect(cr, doorX, baseY - dh, dw, dh + 1, dw * 0.15);
    fillColor(cr, darken(rng.pick(std::vector<Color>{hex(0x7A4B2A), hex(0x3F6E8C), hex(0x8C3B32), hex(0x4E7A4A)}), 0.05));
    circle(cr, doorX + dw * 0.8, baseY - dh * 0.45, dw * 0.06);
    fillColor(cr, hex(0xE8C65A));
    const double ww = w * 0.18, wh = h * 0.3;
    // The window takes whichever slot the door left free. With x = 0 and w = 100, a door at 18
    // puts it at 62, and a door at 62 puts it at 18.
    const double otherX = doorX < x + w / 2 ? x + w * 0.62 : x + w * 0.18;
    window(cr, otherX, baseY - h * 0.62, ww, wh, frame, glassFor(s));
    windowGlow(cr, s, otherX, baseY - h * 0.62, ww, wh);
    for (int i = 0; i < 2; ++i) {
        // The two side windows start at 0.22 and 0.64 of the side wall's depth. Each is about 0.2
        // of that depth wide, so they stay clear of each other and of the corner.
        const double sx = x + w + d * (0.22 + i * 0.42);
        window(cr, sx, baseY - h * 0.68, ww * 0.85, wh, darken(frame, 0.1), darken(glassFor(s), 0.1));
        windowGlow(cr, s, sx, baseY - h * 0.68, ww * 0.85, wh);
    }
    if (s.chimney) {
        const double cx = peakX + d * 0.65, cw = w * 0.12;
        rect(cr, cx, peakY - w * 0.05, cw, roofH * 0.45);
        fillLinear(cr, cx, 0, cx + cw, 0, {{0, hex(0xA5533E)}, {1, hex(0x7A3828)}});
        rect(cr, cx - cw * 0.15, peakY - w * 0.08, cw * 1.3, w * 0.04);
        fillColor(cr, hex(0x5E2C20));
    }
}

// Draws a flat facade with one of three gables: 0 is pointed, 1 stepped, 2 curved. h goes up to
// the cornice and the gable stands on top of that. roofPitch affects only the pointed form; the
// others scale with w alone.
void townHouse(cairo_t* cr, double x, double baseY, double w, double h, const HouseStyle& s, Rng& rng) {
    const double top = baseY - h;
    const int gable = rng.range(0, 2);
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x, top);
    if (gable == 0) {
        cairo_line_to(cr, x + w / 2, top - w * s.roofPitch);
    } else if (gable == 1) {
        const double step = w / 6, sh = w * 0.12;
        // Climbs the left half in three stairs, each going up and then across; the next loop
        // mirrors them downward. With w = 120 the stairs are 20 wide and 14.4 high, so both halves
        // meet at x + 60, 43.2 above the cornice line.
        for (int i = 0; i < 3; ++i) {
            cairo_line_to(cr, x + step * i, top - sh * (i + 1));
            cairo_line_to(cr, x + step * (i + 1), top - sh * (i + 1));
        }
        for (int i = 2; i >= 0; --i) {
            cairo_line_to(cr, x + w - step * (i + 1), top - sh * (i + 1));
            cairo_line_to(cr, x + w - step * i, top - sh * i - (i ? 0 : 0));
        }
    } else {
        cairo_curve_to(cr, x, top - w * 0.35, x + w * 0.3, top - w * 0.3, x + w * 0.35, top - w * 0.5);
        cairo_line_to(cr, x + w * 0.65, top - w * 0.5);
        cairo_curve_to(cr, x + w * 0.7, top - w * 0.3, x + w, top - w * 0.35, x + w, top);
    }
    cairo_line_to(cr, x + w, top);
    cairo_line_to(cr, x + w, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x, 0, x + w, 0, {{0, lighten(s.wall, 0.08)}, {0.85, s.wall}, {1, darken(s.wall, 0.25)}});
    if (gable == 0) {
        cairo_set_line_width(cr, w * 0.07);
        cairo_move_to(cr, x - w * 0.04, top + w * 0.03);
        cairo_line_to(cr, x + w / 2, top - w * s.roofPitch);
        cairo_line_to(cr, x + w + w * 0.04, top + w * 0.03);
        setColor(cr, s.snow ? hex(0xF7FAFF) : s.roof);
        cairo_stroke(cr);
    }
    // cornice
    rect(cr, x - 2, top - 3, w + 4, std::max(4.0, w * 0.05));
    fillColor(cr, s.snow ? hex(0xF2F6FF) : lighten(s.wall, 0.45));
    const Color frame = s.lit ? hex(0x4A3426) : hex(0xFAF6EC);
    const int cols = w > 90 ? 3 : 2;
    // One row for each half width of height, after setting aside half a width for the door zone. w
    // = 80 and h = 200 give 4 rows; h = 60 gives 0, which is raised to 1 so a low house still gets
    // windows and the spacing below has a valid divisor.
    const int rows = std::max(1, static_cast<int>((h - w * 0.5) / (w * 0.5)));
    const double ww = w / (cols * 1.9), wh = std::min(h / (rows + 1.5) * 0.62, ww * 1.7);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double wx = x + w * (c + 0.5) / cols - ww / 2;
            // Spreads the rows over a height reduced by 0.55w, leaving room for the door. For w =
            // 80 and h = 200 the rows start 20 below the top and are 39 apart, so the last ends
            // near 160, just above the door at 164.
            const double wy = top + h * 0.1 + r * (h - w * 0.55) / rows;
            // Each window draws its own chance of an arch, so the number of draws depends on rows
            // times columns. Changing the size of one house therefore alters what is drawn after
            // it from the same Rng.
            window(cr, wx, wy, ww, wh, frame, glassFor(s), rng.chance(0.3));
            windowGlow(cr, s, wx, wy, ww, wh);
        }
    // Pointed and curved gables always get an attic window, a stepped one about half the time. The
    // short circuit means the random draw is made only for the stepped gable.
    if (gable != 1 || rng.chance(0.5)) {
        window(cr, x + w / 2 - ww * 0.4, top - w * 0.28, ww * 0.8, ww * 0.8, frame, glassFor(s), true);
        windowGlow(cr, s, x + w / 2 - ww * 0.4, top - w * 0.28, ww * 0.8, ww * 0.8);
    }
    const double dw = w * 0.24, dh = std::min(h * 0.25, w * 0.45);
    cairo_move_to(cr, x + w / 2 - dw / 2, baseY);
    cairo_line_to(cr, x + w / 2 - dw / 2, baseY - dh + dw / 2);
    cairo_arc(cr, x + w / 2, baseY - dh + dw / 2, dw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w / 2 + dw / 2, baseY);
    cairo_close_path(cr);
    fillColor(cr, darken(s.roof, 0.3));
}

// The boat is laid out in unit space with the waterline at y = 0, then scaled. The hull runs from
// -0.5 to 0.58 and the mast reaches -1.15, so size = 100 gives a mast top 115 above waterY. Stroke
// widths are scaled as well, which is why they are tiny numbers here.
void sailboat(cairo_t* cr, double x, double waterY, double size, Color hull, Color sail, Rng& rng, bool flip) {
    cairo_save(cr);
    cairo_translate(cr, x, waterY);
    // Mirroring comes after the translation, so the boat turns about its own x and stays in place
    // instead of jumping across the canvas.
    if (flip) cairo_scale(cr, -1, 1);
    cairo_scale(cr, size, size);
    // hull
    cairo_move_to(cr, -0.5, -0.12);
    cairo_line_to(cr, 0.58, -0.15);
    cairo_curve_to(cr, 0.45, 0.0, 0.3, 0.06, 0.1, 0.06);
    cairo_line_to(cr, -0.38, 0.06);
    cairo_curve_to(cr, -0.45, 0.03, -0.48, -0.04, -0.5, -0.12);
    cairo_close_path(cr);
    fillLinear(cr, 0, -0.15, 0, 0.06, {{0, lighten(hull, 0.1)}, {1, darken(hull, 0.3)}});
    cairo_move_to(cr, -0.49, -0.09);
    cairo_line_to(cr, 0.53, -0.115);
    cairo_set_line_width(cr, 0.025);
    setColor(cr, hex(0xF5EFE0));
    cairo_stroke(cr);
    // mast
    rect(cr, -0.04, -1.15, 0.018, 1.03);
    fillColor(cr, hex(0x5B4330));
    // mainsail and jib
    cairo_move_to(cr, -0.05, -1.1);
    cairo_curve_to(cr, -0.25, -0.75, -0.4, -0.45, -0.44, -0.2);
    cairo_line_to(cr, -0.05, -0.2);
    cairo_close_path(cr);
    fillLinear(cr, -0.44, 0, -0.05, 0, {{0, darken(sail, 0.12)}, {1, lighten(sail, 0.05)}});
    cairo_move_to(cr, 0.0, -1.05);
    cairo_curve_to(cr, 0.2, -0.75, 0.38, -0.45, 0.5, -0.2);
    cairo_line_to(cr, 0.0, -0.2);
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, 0.5, 0, {{0, lighten(sail, 0.1)}, {1, darken(sail, 0.08)}});
    if (rng.chance(0.6)) {
        // a coloured band on the mainsail
        cairo_move_to(cr, -0.05, -0.55);
        cairo_line_to(cr, -0.34, -0.5);
        cairo_line_to(cr, -0.38, -0.4);
        cairo_line_to(cr, -0.05, -0.44);
        cairo_close_path(cr);
        fillColor(cr, rng.pick(std::vector<Color>{hex(0xD9534F), hex(0x2E7DBA), hex(0xF0B43C), hex(0x3E9E6B)}));
    }
    cairo_move_to(cr, -0.03, -1.15);
    cairo_line_to(cr, 0.12, -1.11);
    cairo_line_to(cr, -0.03, -1.07);
    cairo_close_path(cr);
    fillColor(cr, hex(0xD9473F));
    cairo_restore(cr);
}

// Uses canvas coordinates directly, so line widths are multiplied by size by hand. The hull bottom
// lies 0.05 of size below waterY, which makes the boat sit in the water.
void rowboat(cairo_t* cr, double x, double waterY, double size, Color hull) {
    cairo_move_to(cr, x - size * 0.5, waterY - size * 0.12);
    cairo_line_to(cr, x + size * 0.5, waterY - size * 0.14);
    cairo_curve_to(cr, x + size * 0.4, waterY + size * 0.02, x + size * 0.2, waterY + size * 0.05, x, waterY + size * 0.05);
    cairo_curve_to(cr, x - size * 0.25, waterY + size * 0.05, x - size * 0.4, waterY, x - size * 0.5, waterY - size * 0.12);
    cairo_close_path(cr);
    fillLinear(cr, 0, waterY - size * 0.14, 0, waterY + size * 0.05, {{0, lighten(hull, 0.1)}, {1, darken(hull, 0.35)}});
    cairo_set_line_width(cr, size * 0.03);
    setColor(cr, hex(0xF4EBD8));
    cairo_move_to(cr, x - size * 0.47, waterY - size * 0.1);
    cairo_line_to(cr, x + size * 0.46, waterY - size * 0.12);
    cairo_stroke(cr);
}

// A single stroke forms both wings, meeting at x, y. size is the length of one wing, so the bird
// spans twice that.
void bird(cairo_t* cr, double x, double y, double size, Color c) {
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - size, y - size * 0.1);
    cairo_curve_to(cr, x - size * 0.6, y - size * 0.5, x - size * 0.2, y - size * 0.4, x, y);
    cairo_curve_to(cr, x + size * 0.2, y - size * 0.4, x + size * 0.6, y - size * 0.5, x + size, y - size * 0.1);
    setColor(cr, c);
    cairo_stroke(cr);
}

// Spaces the petals evenly around the centre, starting at angle turn; five petals are 72 degrees
// apart. The heart is painted last to cover the inner ends where they overlap.
void flower(cairo_t* cr, double x, double y, double r, Color petal, Color centre, int petals, double turn) {
    for (int i = 0; i < petals; ++i) {
        const double a = turn + i * 2 * M_PI / petals;
        cairo_save(cr);
        cairo_translate(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, r * 0.55, r * 0.32);
        // The transform is undone before the fill, while the path keeps its turned shape. The
        // gradient is thus centred on the whole flower, and its radius of 1.1r matches the petal
        // tips at 0.55r + 0.55r.
        cairo_restore(cr);
        fillRadial(cr, x, y, r * 1.1, {{0, darken(petal, 0.15)}, {0.6, petal}, {1, lighten(petal, 0.2)}});
    }
    circle(cr, x, y, r * 0.3);
    fillRadial(cr, x - r * 0.1, y - r * 0.1, r * 0.35, {{0, lighten(centre, 0.3)}, {1, darken(centre, 0.2)}});
}

void tulip(cairo_t* cr, double x, double baseY, double h, Color petal) {
    cairo_set_line_width(cr, h * 0.07);
    setColor(cr, hex(0x3F8A3A));
    cairo_move_to(cr, x, baseY);
    cairo_curve_to(cr, x + h * 0.05, baseY - h * 0.4, x - h * 0.03, baseY - h * 0.6, x, baseY - h * 0.75);
    cairo_stroke(cr);
    cairo_move_to(cr, x, baseY);
    cairo_curve_to(cr, x + h * 0.25, baseY - h * 0.2, x + h * 0.3, baseY - h * 0.35, x + h * 0.22, baseY - h * 0.5);
    cairo_curve_to(cr, x + h * 0.1, baseY - h * 0.3, x + h * 0.05, baseY - h * 0.2, x, baseY);
    fillColor(cr, hex(0x4E9A44));
    // The cup spans from 0.66h to just under h, so its middle point gives the flower its full
    // height. The stem ends at 0.75h, hidden inside the cup.
    const double cy = baseY - h * 0.82, r = h * 0.16;
    cairo_move_to(cr, x - r, cy - r * 0.9);
    cairo_line_to(cr, x - r * 0.4, cy - r * 0.3);
    cairo_line_to(cr, x, cy - r * 1.1);
    cairo_line_to(cr, x + r * 0.4, cy - r * 0.3);
    cairo_line_to(cr, x + r, cy - r * 0.9);
    cairo_curve_to(cr, x + r * 1.1, cy + r * 0.4, x + r * 0.5, cy + r, x, cy + r);
    cairo_curve_to(cr, x - r * 0.5, cy + r, x - r * 1.1, cy + r * 0.4, x - r, cy - r * 0.9);
    cairo_close_path(cr);
    fillLinear(cr, x - r, 0, x + r, 0, {{0, lighten(petal, 0.2)}, {0.6, petal}, {1, darken(petal, 0.25)}});
}

// Scatters blades between y0, the far edge, and y1, the near edge, and lengthens them toward the
// viewer. With len = 20, blades at y0 are 7.2 to 14.4 long and those at y1 are 14.4 to 28.8.
void grassBlades(cairo_t* cr, double x0, double x1, double y0, double y1, int count, Color base, Color tip, double len,
                 Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(x0, x1), y = rng.uniform(y0, y1);
        // The lower bound of 1 keeps the division valid when the band has no height; depth is then
        // 0 for every blade.
        const double depth = (y - y0) / std::max(1.0, y1 - y0);
        const double l = len * rng.uniform(0.6, 1.2) * (0.6 + 0.6 * depth), bend = rng.uniform(-0.5, 0.5) * l;
        cairo_move_to(cr, x - l * 0.06, y);
        cairo_curve_to(cr, x, y - l * 0.5, x + bend * 0.5, y - l * 0.8, x + bend, y - l);
        cairo_curve_to(cr, x + bend * 0.4, y - l * 0.75, x + l * 0.06, y - l * 0.4, x + l * 0.06, y);
        cairo_close_path(cr);
        setColor(cr, rng.vary(mix(base, tip, rng.uniform(0.2, 1.0)), 0.05));
        cairo_fill(cr);
    }
}

// Paints legs, torso, arms, head and hair in that order, so the shirt covers the hips and the hair
// lies over the skull. The head tops out at h, with the hair a trace higher. Skin and hair colours
// are picked at random; clothes come from the caller.
void person(cairo_t* cr, double x, double baseY, double h, Color shirt, Color legs, Rng& rng) {
    const std::vector<Color> skins = {hex(0xF2C9A0), hex(0xE0AC7E), hex(0xB57B4F), hex(0x8A5636), hex(0xF5D5B8)};
    const std::vector<Color> hairs = {hex(0x3B2A1E), hex(0x6B4423), hex(0xC89B4B), hex(0x1E1A18), hex(0x9A5030)};
    const Color skin = rng.pick(skins);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, h * 0.11);
    setColor(cr, legs);
    // Both feet move by the same amount in opposite directions. Positive values widen the stance;
    // the most negative ones cross the feet slightly.
    const double stride = rng.uniform(-0.08, 0.08) * h;
    cairo_move_to(cr, x - h * 0.05, baseY - h * 0.45);
    cairo_line_to(cr, x - h * 0.06 - stride, baseY - h * 0.03);
    cairo_move_to(cr, x + h * 0.05, baseY - h * 0.45);
    cairo_line_to(cr, x + h * 0.06 + stride, baseY - h * 0.03);
    cairo_stroke(cr);
    roundedRect(cr, x - h * 0.13, baseY - h * 0.8, h * 0.26, h * 0.4, h * 0.08);
    fillLinear(cr, x - h * 0.13, 0, x + h * 0.13, 0, {{0, lighten(shirt, 0.1)}, {1, darken(shirt, 0.2)}});
    cairo_set_line_width(cr, h * 0.075);
    setColor(cr, darken(shirt, 0.1));
    cairo_move_to(cr, x - h * 0.12, baseY - h * 0.74);
    cairo_line_to(cr, x - h * 0.17, baseY - h * 0.48);
    cairo_move_to(cr, x + h * 0.12, baseY - h * 0.74);
    cairo_line_to(cr, x + h * 0.17, baseY - h * 0.5);
    cairo_stroke(cr);
    circle(cr, x, baseY - h * 0.9, h * 0.1);
    fillColor(cr, skin);
    cairo_new_sub_path(cr);
    // The arc from 189 to 351 degrees goes over the top of the head and is closed by a straight
    // chord. Its radius is slightly larger than the head's, so no skin shows around the hair.
    cairo_arc(cr, x, baseY - h * 0.91, h * 0.105, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    fillColor(cr, rng.pick(hairs));
}

// h measures the posts up to their shoulders, with the points rising about 0.1h more. It also sets
// the spacing, one post every 0.45h, so it has to be greater than zero for the loop to advance.
void fence(cairo_t* cr, double x0, double x1, double baseY, double h, Color c) {
    const double post = h * 0.12;
    for (double x = x0; x <= x1; x += h * 0.45) {
        cairo_move_to(cr, x, baseY);
        cairo_line_to(cr, x, baseY - h);
        cairo_line_to(cr, x + post / 2, baseY - h - post * 0.8);
        cairo_line_to(cr, x + post, baseY - h);
        cairo_line_to(cr, x + post, baseY);
        cairo_close_path(cr);
        fillLinear(cr, x, 0, x + post, 0, {{0, lighten(c, 0.1)}, {1, darken(c, 0.2)}});
    }
    for (double fy : {0.3, 0.7}) {
        // The rails begin one post width before x0 and end two past x1. The last post may start as
        // late as x1 and is one width wide, so the rails still stick out beyond it.
        rect(cr, x0 - post, baseY - h * fy - post * 0.4, x1 - x0 + 3 * post, post * 0.8);
        fillColor(cr, darken(c, 0.08));
    }
}

// h reaches only to the bottom of the lantern. The glass and its cap add 0.17h, so a post with h =
// 100 stands 117 tall. The glow is added last, to spill over the cap and the pole.
void lampPost(cairo_t* cr, double x, double baseY, double h, Color c, bool lit) {
    rect(cr, x - h * 0.015, baseY - h, h * 0.03, h);
    fillColor(cr, c);
    rect(cr, x - h * 0.04, baseY - h * 0.05, h * 0.08, h * 0.05);
    fillColor(cr, c);
    const double ly = baseY - h;
    cairo_move_to(cr, x - h * 0.06, ly);
    cairo_line_to(cr, x + h * 0.06, ly);
    cairo_line_to(cr, x + h * 0.045, ly - h * 0.12);
    cairo_line_to(cr, x - h * 0.045, ly - h * 0.12);
    cairo_close_path(cr);
    fillColor(cr, lit ? hex(0xFFE49A) : hex(0xDDE6EA));
    cairo_move_to(cr, x - h * 0.075, ly - h * 0.12);
    cairo_line_to(cr, x, ly - h * 0.17);
    cairo_line_to(cr, x + h * 0.075, ly - h * 0.12);
    cairo_close_path(cr);
    fillColor(cr, c);
    if (lit) glow(cr, x, ly - h * 0.06, h * 0.35, hex(0xFFD77A, 0.45));
}

void bench(cairo_t* cr, double x, double baseY, double w, Color wood, Color iron) {
    const double h = w * 0.45;
    cairo_set_line_width(cr, w * 0.04);
    setColor(cr, iron);
    cairo_move_to(cr, x + w * 0.1, baseY);
    cairo_line_to(cr, x + w * 0.1, baseY - h);
    cairo_move_to(cr, x + w * 0.9, baseY);
    cairo_line_to(cr, x + w * 0.9, baseY - h);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // The first slat is the seat; the extra offset for the others opens a gap before the
        // backrest. With w = 100 the slats' top edges are 22.5, 38.25 and 47.25 above baseY, the
        // last slightly over the iron uprights at 45.
        roundedRect(cr, x, baseY - h * 0.5 - i * h * 0.2 - (i ? h * 0.15 : 0), w, h * 0.1, h * 0.04);
        fillColor(cr, i ? darken(wood, 0.05 * i) : lighten(wood, 0.1));
    }
}

// cx, cy and r describe the round upper part; the envelope tapers to 1.3r below the centre and the
// basket ends at 1.86r. stripes must hold at least one colour, because its size is used as a
// divisor and its first entry colours the skirt.
void balloon(cairo_t* cr, double cx, double cy, double r, const std::vector<Color>& stripes) {
    // Kept as a lambda because the outline is needed twice: cairo_clip uses up the path, so it has
    // to be traced again for the shading.
    auto envelope = [&] {
        cairo_move_to(cr, cx - r * 0.2, cy + r * 1.3);
        cairo_curve_to(cr, cx - r * 0.55, cy + r * 0.95, cx - r * 1.02, cy + r * 0.45, cx - r, cy);
        cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
        cairo_curve_to(cr, cx + r * 1.02, cy + r * 0.45, cx + r * 0.55, cy + r * 0.95, cx + r * 0.2, cy + r * 1.3);
        cairo_close_path(cr);
    };
    // ropes and basket first, the envelope covers their tops
    cairo_set_line_width(cr, std::max(1.0, r * 0.02));
    setColor(cr, hex(0x5A4632));
    cairo_move_to(cr, cx - r * 0.2, cy + r * 1.3);
    cairo_line_to(cr, cx - r * 0.16, cy + r * 1.62);
    cairo_move_to(cr, cx + r * 0.2, cy + r * 1.3);
    cairo_line_to(cr, cx + r * 0.16, cy + r * 1.62);
    cairo_stroke(cr);
    roundedRect(cr, cx - r * 0.19, cy + r * 1.6, r * 0.38, r * 0.26, r * 0.05);
    fillLinear(cr, cx - r * 0.2, 0, cx + r * 0.2, 0, {{0, hex(0xC08A4E)}, {1, hex(0x7E5428)}});
    cairo_set_line_width(cr, std::max(1.0, r * 0.015));
    setColor(cr, hex(0x6A4420));
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, cx - r * 0.19, cy + r * (1.6 + 0.085 * i));
        cairo_line_to(cr, cx + r * 0.19, cy + r * (1.6 + 0.085 * i));
    }
    cairo_stroke(cr);
    cairo_save(cr);
    envelope();
    cairo_clip(cr);
    const int n = static_cast<int>(stripes.size()) * 2;
    // Nested ellipses of equal height are painted from widest to narrowest. Each covers the middle
    // of the last and leaves a band on both sides, which looks like vertical gores on a round
    // surface. With three colours i runs from 6 to 1 and picks entries 0, 2, 1, 0, 2, 1.
    for (int i = n; i >= 1; --i) {
        ellipse(cr, cx, cy + r * 0.3, r * 1.05 * i / n, r * 1.7);
        fillColor(cr, stripes[static_cast<std::size_t>(i) % stripes.size()]);
    }
    rect(cr, cx - r * 1.1, cy + r * 0.95, r * 2.2, r * 0.4);
    fillColor(cr, darken(stripes[0], 0.25));
    envelope();
    // One translucent layer gives the volume: a white highlight at the upper left fades out at
    // 0.45, then black builds up toward the far rim. The stripes show through it.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.05, cx, cy, r * 1.5);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(shade, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

void stars(cairo_t* cr, double w, double h, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        // Multiplying by a second factor of at most 1 pulls stars upward, so the sky is denser
        // near the top and thins out toward h.
        const double x = rng.uniform(0, w), y = rng.uniform(0, h) * rng.uniform(0.3, 1.0);
        const double r = rng.chance(0.05) ? rng.uniform(2.5, 4) : rng.uniform(0.8, 2.2);
        circle(cr, x, y, r);
        fillColor(cr, Color{1, rng.uniform(0.9, 1), rng.uniform(0.8, 1), rng.uniform(0.5, 1)});
        // Ordinary stars have radii up to 2.2 and the rare large ones start at 2.5, so this test
        // selects exactly the large ones, about one in twenty, for the cross rays and halo.
        if (r > 2.4) {
            cairo_set_line_width(cr, 1.2);
            setColor(cr, hex(0xFFFFFF, 0.6));
            cairo_move_to(cr, x - r * 4, y);
            cairo_line_to(cr, x + r * 4, y);
            cairo_move_to(cr, x, y - r * 4);
            cairo_line_to(cr, x, y + r * 4);
            cairo_stroke(cr);
            glow(cr, x, y, r * 6, hex(0xFFFFFF, 0.25));
        }
    }
}

// Ripples grow toward y1 to suggest perspective. The horizontal radius is 8 to 28 at y0 and 40 to
// 140 at y1, while the vertical one goes from 1.2 to 4.7. The alpha of c acts as a ceiling that
// each ripple scales down at random.
void waterRipples(cairo_t* cr, double x0, double x1, double y0, double y1, int count, Color c, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double y = rng.uniform(y0, y1), depth = (y - y0) / std::max(1.0, y1 - y0);
        const double w = rng.uniform(20, 70) * (0.4 + depth * 1.6);
        ellipse(cr, rng.uniform(x0, x1), y, w, 1.2 + depth * 3.5);
        fillColor(cr, withAlpha(c, c.a * rng.uniform(0.4, 1.0)));
    }
}

void cobbles(cairo_t* cr, double x0, double x1, double y0, double y1, Color c, Rng& rng) {
    double y = y0;
    int row = 0;
    while (y < y1) {
        const double t = (y - y0) / std::max(1.0, y1 - y0);
        // Stones are 10 high at y0 and approach 40 at y1. As a row is at least 10 high, the loop
        // always advances. For a band from 0 to 100 the rows start at 0, 10, 23, about 40, 62 and
        // 90, and the last one runs on to about 128, past y1.
        const double sh = 10 + 30 * t, sw = sh * 1.6;
        // Odd rows start half a stone to the left, so the joints are staggered as in real paving
        // and the row still covers x0.
        for (double x = x0 - (row % 2) * sw * 0.5; x < x1; x += sw) {
            roundedRect(cr, x + 1.5, y + 1.5, sw - 3, sh - 3, sh * 0.3);
            fillColor(cr, rng.vary(c, 0.06));
        }
        y += sh;
        ++row;
    }
}

// Each entry of peaks holds the summit x, the summit y and the half width at the base, which must
// not be zero. Peaks are painted in list order, so distant ones belong first. Raising k for every
// peak gives each its own noise, and the same seed and list give the same range again.
void mountains(cairo_t* cr, double baseY, const std::vector<std::array<double, 3>>& peaks, Color rock, double snowFrac,
               std::uint32_t seed) {
    std::uint32_t k = seed;
    for (const auto& [px, py, hw] : peaks) {
        ++k;
        const double jag = (baseY - py) * 0.06;
        auto edgeY = [&](double x) {
            const double t = std::fabs(x - px) / hw;
            // t is 0 at the summit and 1 at the foot. Roughness fades in over the first quarter,
            // so the summit stays exactly at py. With py = 100, baseY = 300 and hw = 200, the
            // slope halfway out is near 207, moved by noise scaled to 12.
            return py + (baseY - py) * std::pow(t, 0.9) + jag * fbm1(x * 0.02, k, 4) * std::min(1.0, t * 4);
        };
        auto outline = [&] {
            cairo_move_to(cr, px - hw, baseY + 2);
            for (double x = px - hw; x <= px + hw; x += 5) cairo_line_to(cr, x, edgeY(x));
            cairo_line_to(cr, px + hw, baseY + 2);
            cairo_close_path(cr);
        };
        outline();
        fillLinear(cr, 0, py, 0, baseY, {{0, lighten(rock, 0.12)}, {1, darken(rock, 0.08)}});
        cairo_save(cr);
        outline();
        cairo_clip(cr);
        if (snowFrac > 0) {
            // snowFrac is the share of the height that is covered: 0.3 on a peak from 100 to 300
            // puts the snow line at 160. Noise and an alternating offset roughen it, and the clip
            // trims the sides to the mountain's outline.
            const double line = py + (baseY - py) * snowFrac;
            cairo_move_to(cr, px - hw, py - 10);
            cairo_line_to(cr, px + hw, py - 10);
            for (double x = px + hw; x >= px - hw; x -= 14)
                cairo_line_to(cr, x, line + (baseY - py) * 0.08 * fbm1(x * 0.03, k + 50, 3) + ((static_cast<int>(x / 14) % 2) ? 18 : -6));
            cairo_close_path(cr);
            fillColor(cr, hex(0xF6F9FC));
        }
        // the shaded face, split from the lit one by a ridge running down from the summit
        cairo_move_to(cr, px, py - 2);
        for (double y = py; y <= baseY; y += 10)
            cairo_line_to(cr, px + (y - py) * 0.25 + jag * 0.6 * fbm1(y * 0.03, k + 90, 3), y);
        cairo_line_to(cr, px + hw + 10, baseY + 4);
        cairo_line_to(cr, px + hw + 10, py - 2);
        cairo_close_path(cr);
        fillColor(cr, hex(0x1E2A50, 0.22));
        cairo_restore(cr);
    }
}

void rock(cairo_t* cr, double x, double baseY, double w, double h, Color c, Rng& rng) {
    // an irregular boulder: a lit upper face over a shaded body
    const int n = 7;
    std::array<std::array<double, 2>, n> pts{};
    for (int i = 0; i < n; ++i) {
        // Seven points in steps of 30 degrees run from the left foot over the top to the right
        // foot. Each is pushed in or out at random, so no two boulders have the same outline.
        const double a = M_PI + M_PI * i / (n - 1);
        pts[static_cast<std::size_t>(i)] = {x + std::cos(a) * w * 0.5 * rng.uniform(0.85, 1.1),
                                            baseY + std::sin(a) * h * rng.uniform(0.75, 1.05)};
    }
    cairo_move_to(cr, x - w * 0.5, baseY);
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    cairo_line_to(cr, x + w * 0.5, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - w * 0.3, baseY - h, x + w * 0.4, baseY, {{0, lighten(c, 0.15)}, {1, darken(c, 0.4)}});
    cairo_move_to(cr, pts[1][0], pts[1][1]);
    // The lit face reuses the outer points except the two at the feet, so its edge matches the
    // outline exactly. It then closes through two inner points at about half height.
    for (int i = 2; i < n - 1; ++i) cairo_line_to(cr, pts[static_cast<std::size_t>(i)][0], pts[static_cast<std::size_t>(i)][1]);
    cairo_line_to(cr, x + w * 0.15, baseY - h * 0.45);
    cairo_line_to(cr, x - w * 0.25, baseY - h * 0.5);
    cairo_close_path(cr);
    fillLinear(cr, 0, baseY - h, 0, baseY - h * 0.4, {{0, lighten(c, 0.35)}, {1, lighten(c, 0.1)}});
}

void rockPile(cairo_t* cr, double x, double baseY, double w, Color c, Rng& rng) {
    for (int i = 0; i < 6; ++i) {
        const double rw = w * rng.uniform(0.3, 0.5), rh = rw * rng.uniform(0.5, 0.8);
        rock(cr, x + rng.uniform(-0.45, 0.45) * w, baseY - rng.uniform(0, 0.12) * w + (i > 3 ? w * 0.05 : 0), rw, rh,
             rng.vary(c, 0.06), rng);
    }
}

}  // namespace mediagen
