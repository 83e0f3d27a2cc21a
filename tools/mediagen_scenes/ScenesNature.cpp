// Wild places: the forest with its animals, the mountain lake and the autumn park.

#include "Elements.h"
#include "Scenes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mediagen {

namespace {

// Positions below mix these two sizes with literal pixel numbers, such as the owl's hollow at x
// 130 or the lake shore at y 880. A different picture size would therefore stretch the backgrounds
// while the literal figures stayed where they are. Y grows downward, and later shapes cover
// earlier ones, so the order of the calls sets what is near and what is far.
constexpr double W = kPictureWidth, H = kPictureHeight;

// The rectangle runs 400 below the horizon although the gradient already ends there. The overlap
// keeps colour behind uneven ground lines: with a horizon of 1000 the sky reaches 1400, well under
// the forest floor that is painted over it later.
void sky(cairo_t* cr, double horizon, Stops stops) {
    rect(cr, 0, 0, W, horizon + 400);
    fillLinear(cr, 0, 0, 0, horizon, stops);
}

// Draws in a unit space where the feet stand at y = 0, up is negative and the animal looks towards
// +x. The scale by h also applies to line widths, so 0.06 becomes 21.6 pixels at h = 360. Since h
// measures roughly to the top of the head, the antlers at -1.45 reach 522 pixels above baseY for
// that deer.
void deer(cairo_t* cr, double x, double baseY, double h, bool facingLeft) {
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    // The mirror comes after the move to x, so the deer flips around its own centre and not around
    // the picture's edge.
    if (facingLeft) cairo_scale(cr, -1, 1);
    cairo_scale(cr, h, h);
    const Color coat = hex(0xB07A48), dark = hex(0x7A5030), belly = hex(0xE8D0B0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.045);
    setColor(cr, dark);
    cairo_set_line_width(cr, 0.06);
    // The four legs gather in one path and are stroked together before the body is painted. They
    // start at -0.5, inside the body ellipse that ends at -0.41, so their upper ends disappear
    // behind it. The feet splay outward by 0.02.
    for (double lx : {-0.24, -0.15, 0.17, 0.26}) {
        cairo_move_to(cr, lx, -0.5);
        cairo_line_to(cr, lx + (lx < 0 ? -0.02 : 0.02), -0.02);
    }
    cairo_stroke(cr);
    ellipse(cr, 0, -0.58, 0.34, 0.17);
    fillLinear(cr, 0, -0.75, 0, -0.41, {{0, lighten(coat, 0.1)}, {0.6, coat}, {1, belly}});
    ellipse(cr, -0.33, -0.64, 0.05, 0.06);
    fillColor(cr, hex(0xFFFFFF));
    cairo_move_to(cr, 0.16, -0.7);
    cairo_line_to(cr, 0.33, -0.98);
    cairo_line_to(cr, 0.47, -0.96);
    cairo_line_to(cr, 0.36, -0.56);
    cairo_close_path(cr);
    fillColor(cr, coat);
    ellipse(cr, 0.46, -1.02, 0.13, 0.07);
    fillColor(cr, coat);
    ellipse(cr, 0.57, -1.0, 0.035, 0.03);
    fillColor(cr, hex(0x2A1E18));
    circle(cr, 0.45, -1.05, 0.018);
    fillColor(cr, hex(0x1A1410));
    ellipse(cr, 0.34, -1.1, 0.07, 0.03);
    fillColor(cr, dark);
    cairo_set_line_width(cr, 0.025);
    setColor(cr, hex(0x6A4A30));
    // The second antler is the same shape moved 0.06 back. Each has a curved beam and two tines,
    // one pointing back and one forward, and the single stroke after the loop draws both.
    for (int side = 0; side < 2; ++side) {
        const double bx = 0.4 - side * 0.06;
        cairo_move_to(cr, bx, -1.08);
        cairo_curve_to(cr, bx - 0.05, -1.25, bx + 0.02, -1.35, bx - 0.02, -1.45);
        cairo_move_to(cr, bx - 0.03, -1.22);
        cairo_line_to(cr, bx - 0.13, -1.3);
        cairo_move_to(cr, bx - 0.01, -1.32);
        cairo_line_to(cr, bx + 0.08, -1.4);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Unlike the deer, this works in picture coordinates and multiplies each offset by s. The parts go
// from back to front: tail, body, chest, ears, face, cheeks, nose and eyes. The ear tips lie at
// 0.85 + 0.32 = 1.17 s above baseY, about 304 pixels for s = 260.
void fox(cairo_t* cr, double x, double baseY, double s) {
    const Color orange = hex(0xE07A2E), white = hex(0xFAF4EA);
    cairo_move_to(cr, x - s * 0.2, baseY);
    cairo_curve_to(cr, x - s * 0.9, baseY - s * 0.05, x - s * 0.95, baseY - s * 0.5, x - s * 0.55, baseY - s * 0.45);
    cairo_curve_to(cr, x - s * 0.5, baseY - s * 0.25, x - s * 0.35, baseY - s * 0.15, x - s * 0.1, baseY - s * 0.1);
    cairo_close_path(cr);
    // Both gradient ends share the same y, so the colour changes only from left to right. White
    // turns to orange over the first fifth, from x - s to x - 0.8 s, which puts the pale part on
    // the tail's tip.
    fillLinear(cr, x - s, 0, x, 0, {{0, white}, {0.2, orange}, {1, darken(orange, 0.1)}});
    cairo_move_to(cr, x - s * 0.3, baseY);
    cairo_curve_to(cr, x - s * 0.35, baseY - s * 0.5, x - s * 0.15, baseY - s * 0.75, x, baseY - s * 0.75);
    cairo_curve_to(cr, x + s * 0.15, baseY - s * 0.75, x + s * 0.3, baseY - s * 0.5, x + s * 0.25, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - s * 0.3, 0, x + s * 0.3, 0, {{0, lighten(orange, 0.1)}, {1, darken(orange, 0.2)}});
    cairo_move_to(cr, x - s * 0.1, baseY - s * 0.1);
    cairo_curve_to(cr, x - s * 0.12, baseY - s * 0.5, x + s * 0.12, baseY - s * 0.5, x + s * 0.1, baseY - s * 0.1);
    cairo_close_path(cr);
    fillColor(cr, white);
    const double hy = baseY - s * 0.85;
    // A step of 2 makes k take just -1 and 1, which mirrors one ear about x. The ears are filled
    // before the face so that the face covers their lower edges.
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, x + k * s * 0.05, hy - s * 0.1);
        cairo_line_to(cr, x + k * s * 0.2, hy - s * 0.32);
        cairo_line_to(cr, x + k * s * 0.24, hy - s * 0.02);
        cairo_close_path(cr);
        fillColor(cr, darken(orange, 0.15));
    }
    cairo_move_to(cr, x - s * 0.25, hy - s * 0.05);
    cairo_curve_to(cr, x - s * 0.2, hy - s * 0.22, x + s * 0.2, hy - s * 0.22, x + s * 0.25, hy - s * 0.05);
    cairo_line_to(cr, x, hy + s * 0.2);
    cairo_close_path(cr);
    fillColor(cr, orange);
    cairo_move_to(cr, x - s * 0.25, hy - s * 0.05);
    cairo_line_to(cr, x, hy + s * 0.2);
    cairo_line_to(cr, x - s * 0.05, hy + s * 0.02);
    cairo_close_path(cr);
    fillColor(cr, white);
    cairo_move_to(cr, x + s * 0.25, hy - s * 0.05);
    cairo_line_to(cr, x, hy + s * 0.2);
    cairo_line_to(cr, x + s * 0.05, hy + s * 0.02);
    cairo_close_path(cr);
    fillColor(cr, white);
    circle(cr, x, hy + s * 0.19, s * 0.035);
    fillColor(cr, hex(0x1A1410));
    for (int k = -1; k <= 1; k += 2) {
        ellipse(cr, x + k * s * 0.09, hy - s * 0.04, s * 0.025, s * 0.035);
        fillColor(cr, hex(0x1A1410));
    }
}

// Uses the same unit space as the deer, with the feet at y = 0 and the head on the +x side; left
// mirrors the whole figure. The outer save and restore keep that scale from reaching whatever is
// drawn next.
void rabbit(cairo_t* cr, double x, double baseY, double s, bool left) {
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    if (left) cairo_scale(cr, -1, 1);
    cairo_scale(cr, s, s);
    const Color fur = hex(0xA89078);
    ellipse(cr, 0, -0.3, 0.4, 0.3);
    fillLinear(cr, 0, -0.6, 0, 0, {{0, lighten(fur, 0.1)}, {1, darken(fur, 0.15)}});
    circle(cr, -0.38, -0.3, 0.1);
    fillColor(cr, hex(0xFAF6F0));
    circle(cr, 0.35, -0.55, 0.2);
    fillColor(cr, fur);
    for (int k = 0; k < 2; ++k) {
        // Each ear has its own nested save, otherwise the second ear's move and turn would add to
        // the first one's. The origin is put at the ear's root, so the rotation tips it back from
        // there: -0.3 radians for the first and -0.05 for the second.
        cairo_save(cr);
        cairo_translate(cr, 0.3 + k * 0.08, -0.72);
        cairo_rotate(cr, -0.3 + k * 0.25);
        ellipse(cr, 0, -0.2, 0.06, 0.24);
        fillColor(cr, fur);
        ellipse(cr, 0, -0.2, 0.03, 0.18);
        fillColor(cr, hex(0xE8B8B0));
        cairo_restore(cr);
    }
    circle(cr, 0.42, -0.58, 0.035);
    fillColor(cr, hex(0x1A1410));
    circle(cr, 0.54, -0.5, 0.025);
    fillColor(cr, hex(0xD88A8A));
    cairo_restore(cr);
}

void mushroom(cairo_t* cr, double x, double baseY, double s, Rng& rng) {
    rect(cr, x - s * 0.12, baseY - s * 0.55, s * 0.24, s * 0.55);
    fillLinear(cr, x - s * 0.12, 0, x + s * 0.12, 0, {{0, hex(0xFAF3E4)}, {1, hex(0xD8CCB4)}});
    cairo_move_to(cr, x - s * 0.5, baseY - s * 0.5);
    cairo_curve_to(cr, x - s * 0.5, baseY - s * 1.05, x + s * 0.5, baseY - s * 1.05, x + s * 0.5, baseY - s * 0.5);
    cairo_close_path(cr);
    fillLinear(cr, x - s * 0.5, 0, x + s * 0.5, 0, {{0, hex(0xF0544A)}, {1, hex(0xB0281E)}});
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, x + rng.uniform(-0.32, 0.32) * s, baseY - s * rng.uniform(0.62, 0.85), s * 0.06, s * 0.045);
        fillColor(cr, hex(0xFFFFFF));
    }
}

// Seven fronds fan out from one root, each a quadratic curve sampled at 14 points. No stem is
// stroked; the pairs of leaflets alone suggest it. The line cap and width set here remain in force
// after the return, because there is no save and restore.
void fern(cairo_t* cr, double x, double baseY, double s, Color c, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int f = 0; f < 7; ++f) {
        // The middle frond, f = 3, points straight up at -pi/2, and the outer ones lean 0.96
        // radians to either side before the jitter. The term with fabs in the next line lowers the
        // tips as they lean: nothing for the middle frond, a quarter of s for the outermost.
        const double a = -M_PI / 2 + (f - 3) * 0.32 + rng.uniform(-0.1, 0.1);
        const double ex = x + std::cos(a) * s, ey = baseY + std::sin(a) * s * 0.8 + s * 0.25 * std::fabs(f - 3) / 3;
        const double cx = x + std::cos(a) * s * 0.5, cy = baseY + std::sin(a) * s * 0.75;
        for (int k = 1; k <= 14; ++k) {
            // Dividing by 15 while k runs from 1 to 14 leaves out both the root and the very tip.
            // Leaflets shrink along the way, from about 0.12 s next to the root to 0.03 s at the
            // last sample.
            const double t = k / 15.0, u = 1 - t;
            const double px = u * u * x + 2 * u * t * cx + t * t * ex, py = u * u * baseY + 2 * u * t * cy + t * t * ey;
            const double l = s * 0.13 * (1 - t * 0.8);
            cairo_set_line_width(cr, std::max(1.5, s * 0.022));
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px - l, py - l * 0.4);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + l, py - l * 0.4);
            setColor(cr, mix(darken(c, 0.1), lighten(c, 0.25), t));
            cairo_stroke(cr);
        }
    }
}

// Here w is the width of the upright part; the roots flare to 1.6 w at baseY and the top narrows
// to 0.9 w. The left side is lighter than the right, which gives the trunk its roundness.
void trunk(cairo_t* cr, double x, double baseY, double topY, double w, Color bark, Rng& rng) {
    cairo_move_to(cr, x - w * 0.8, baseY);
    cairo_curve_to(cr, x - w * 0.55, baseY - w * 0.4, x - w * 0.5, baseY - w, x - w * 0.5, baseY - w * 1.5);
    cairo_line_to(cr, x - w * 0.45, topY);
    cairo_line_to(cr, x + w * 0.45, topY);
    cairo_line_to(cr, x + w * 0.5, baseY - w * 1.5);
    cairo_curve_to(cr, x + w * 0.5, baseY - w, x + w * 0.55, baseY - w * 0.4, x + w * 0.8, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - w * 0.6, 0, x + w * 0.6, 0, {{0, lighten(bark, 0.15)}, {0.4, bark}, {1, darken(bark, 0.45)}});
    cairo_set_line_width(cr, std::max(1.5, w * 0.04));
    // One bark line for each full 30 pixels of height, so a trunk from -10 to 1020 gets 34. A
    // trunk shorter than 30 gets none, as the cast drops the fraction.
    for (int i = 0; i < static_cast<int>((baseY - topY) / 30); ++i) {
        const double bx = x + rng.uniform(-0.4, 0.4) * w, by = rng.uniform(topY, baseY - w * 0.3);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + rng.uniform(-4, 4), by + rng.uniform(20, 60));
        setColor(cr, withAlpha(darken(bark, 0.35), 0.6));
        cairo_stroke(cr);
    }
}

}  // namespace

// Paints strictly over what is already there, from the sky to the grass in front. The rng is
// shared by reference with the helpers, so adding or removing a random draw in one step also
// changes the random positions and colours of the steps after it.
void drawForestAnimals(cairo_t* cr, Rng& rng) {
    sky(cr, 1000, {{0, hex(0xE8F2C8)}, {0.6, hex(0xC8E0A0)}, {1, hex(0xA8CC84)}});
    // misty rows of trunks, paler with distance
    for (int layer = 0; layer < 3; ++layer) {
        // The share of pale green falls from 0.7 to 0.45 to 0.2 as the layers come nearer. At the
        // same time the trunks go from 9 to 7 to 5 and widen from 28 to 50 to 72 pixels, and the
        // foliage hangs lower.
        const Color bark = mix(hex(0x6B5A48), hex(0xC8DCB0), 0.7 - layer * 0.25);
        const Color leaves = mix(hex(0x3E7A3A), hex(0xC8E0A8), 0.7 - layer * 0.25);
        for (int i = 0; i < 9 - layer * 2; ++i) {
            const double x = rng.uniform(0, W), w = 28 + layer * 22;
            trunk(cr, x, 1020 + layer * 30, -10, w, bark, rng);
        }
        for (int i = 0; i < 30; ++i) {
            const double x = rng.uniform(-50, W + 50), y = rng.uniform(-60, 160 + layer * 40), r = rng.uniform(90, 170);
            circle(cr, x, y, r);
            // The gradient's centre sits up and to the left of the circle's, so the foliage is lit
            // from the same side as the trunks.
            fillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.2, {{0, lighten(leaves, 0.15)}, {1, darken(leaves, 0.1)}});
        }
    }
    // shafts of sunlight
    for (int i = 0; i < 6; ++i) {
        const double x = 200 + i * 330 + rng.uniform(-60, 60), w = rng.uniform(50, 120);
        cairo_move_to(cr, x, -10);
        cairo_line_to(cr, x + w, -10);
        // Each shaft slants right and widens by 140 on its way down, so one 50 wide at the top is
        // 190 wide at y 1200. Its opacity reaches zero at that same height, which leaves no
        // visible lower edge.
        cairo_line_to(cr, x + w + 520, 1200);
        cairo_line_to(cr, x + 380, 1200);
        cairo_close_path(cr);
        fillLinear(cr, 0, 0, 0, 1200, {{0, hex(0xFFFBE0, 0.35)}, {1, hex(0xFFFBE0, 0.0)}});
    }
    // forest floor and a path
    ridgePath(cr, W, 1040, 30, 0.003, 101, H);
    fillLinear(cr, 0, 1000, 0, H, {{0, hex(0x8CB85A)}, {1, hex(0x5A8A36)}});
    // The path begins and ends 10 pixels below the picture so no edge shows at the border. It
    // narrows from 550 wide there to 60 at y 1040, which makes it seem to lead away.
    cairo_move_to(cr, 700, H + 10);
    cairo_curve_to(cr, 820, 1300, 1200, 1200, 1100, 1040);
    cairo_line_to(cr, 1160, 1040);
    cairo_curve_to(cr, 1320, 1200, 1100, 1350, 1250, H + 10);
    cairo_close_path(cr);
    fillLinear(cr, 0, 1040, 0, H, {{0, hex(0xD8C08E)}, {1, hex(0xB89868)}});
    for (int i = 0; i < 30; ++i) {
        // t measures nearness, from 0 at y 1040 to 1 at the bottom edge, so the stones grow from
        // about 14 by 8 to 44 by 26 as they come closer.
        const double y = rng.uniform(1060, H), t = (y - 1040) / (H - 1040);
        rock(cr, rng.uniform(800, 1250), y, 14 + 30 * t, 8 + 18 * t, hex(0xA09890), rng);
    }
    // the big trunks that frame the picture, an owl in a hollow
    trunk(cr, 110, H + 20, -20, 230, hex(0x6E5038), rng);
    trunk(cr, 1940, H + 20, -20, 200, hex(0x6A4E36), rng);
    // The hollow is placed on the left trunk by literal coordinates and must follow it if the
    // trunk moves. The owl's body, 40 by 52, is smaller than the 55 by 75 opening, so a dark rim
    // stays visible all round.
    ellipse(cr, 130, 560, 55, 75);
    fillColor(cr, hex(0x2A1E14));
    {
        const double ox = 130, oy = 575;
        ellipse(cr, ox, oy, 40, 52);
        fillLinear(cr, ox - 40, 0, ox + 40, 0, {{0, hex(0xA88A62)}, {1, hex(0x6A5034)}});
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, ox + s * 16, oy - 18, 14);
            fillColor(cr, hex(0xF6EED6));
            circle(cr, ox + s * 16, oy - 18, 7);
            fillColor(cr, hex(0xE8A020));
            circle(cr, ox + s * 16, oy - 18, 3.5);
            fillColor(cr, hex(0x111111));
        }
        cairo_move_to(cr, ox - 6, oy - 8);
        cairo_line_to(cr, ox + 6, oy - 8);
        cairo_line_to(cr, ox, oy + 4);
        cairo_close_path(cr);
        fillColor(cr, hex(0xE0A030));
    }
    // a branch with birds
    cairo_set_line_width(cr, 22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x5E4430));
    // The branch starts at x 1860, just inside the left edge of the right-hand trunk, so it looks
    // attached.
    cairo_move_to(cr, 1860, 420);
    cairo_curve_to(cr, 1700, 400, 1600, 430, 1450, 380);
    cairo_stroke(cr);
    for (int i = 0; i < 18; ++i) {
        const double lx = rng.uniform(1460, 1840), ly = 400 + rng.uniform(-40, 30);
        ellipse(cr, lx, ly, 22, 12);
        fillColor(cr, rng.chance(0.5) ? hex(0x5E9A45) : hex(0x7AB85A));
    }
    for (int i = 0; i < 3; ++i) {
        const double bx = 1520 + i * 110, by = 395 - i * 6;
        ellipse(cr, bx, by - 20, 22, 17);
        // The bird's number picks its colour from a list of three, here and again for the head.
        // Raising the loop count means lengthening both lists, since an index past the end is
        // undefined behaviour.
        fillColor(cr, std::vector<Color>{hex(0x3E7CC4), hex(0xE0582A), hex(0xF2C23A)}[static_cast<std::size_t>(i)]);
        circle(cr, bx + 16, by - 34, 11);
        fillColor(cr, std::vector<Color>{hex(0x3E7CC4), hex(0xE0582A), hex(0xF2C23A)}[static_cast<std::size_t>(i)]);
        cairo_move_to(cr, bx + 25, by - 36);
        cairo_line_to(cr, bx + 36, by - 33);
        cairo_line_to(cr, bx + 25, by - 30);
        cairo_close_path(cr);
        fillColor(cr, hex(0xF0A030));
        circle(cr, bx + 19, by - 37, 2.5);
        fillColor(cr, hex(0x111111));
    }

    // undergrowth, animals, mushrooms and flowers
    for (int i = 0; i < 14; ++i) bush(cr, rng.uniform(0, W), rng.uniform(1030, 1100), rng.uniform(140, 220), rng.vary(hex(0x4E8A3A), 0.06), rng);
    for (int i = 0; i < 9; ++i) mushroom(cr, rng.uniform(180, W - 180), rng.uniform(1200, H), rng.uniform(40, 80), rng);
    const std::vector<Color> petals = {hex(0xFFFFFF), hex(0xF4D03F), hex(0xAF7AC5), hex(0x5DADE2)};
    for (int i = 0; i < 80; ++i)
        flower(cr, rng.uniform(0, W), rng.uniform(1100, H), rng.uniform(8, 14), rng.pick(petals), hex(0xF1C40F), 5, rng.uniform(0, 2));
    // The deer come after the flowers and before the ferns, so fronds may overlap their legs.
    deer(cr, 1450, 1150, 360, true);
    deer(cr, 1640, 1120, 260, false);
    for (int i = 0; i < 10; ++i) fern(cr, rng.uniform(0, W), rng.uniform(1150, H), rng.uniform(120, 220), hex(0x4E9A3A), rng);
    // a fallen log with a squirrel
    roundedRect(cr, 250, 1300, 440, 90, 45);
    fillLinear(cr, 0, 1300, 0, 1390, {{0, hex(0x9A7450)}, {1, hex(0x5E4028)}});
    ellipse(cr, 690, 1345, 30, 45);
    fillColor(cr, hex(0xD8B88A));
    for (int k = 1; k < 4; ++k) {
        // This is integer arithmetic that drops fractions: the growth rings measure 7 by 11, 15 by
        // 22 and 22 by 33, inside a face of 30 by 45.
        ellipse(cr, 690, 1345, 30 * k / 4, 45 * k / 4);
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0xA88A60));
        cairo_stroke(cr);
    }
    {
        // sy is the top of the log. The body reaches 2 pixels below it, so the squirrel sits on
        // the wood without a gap; the tail is filled first to lie behind.
        const double sx = 460, sy = 1300;
        cairo_move_to(cr, sx - 20, sy);
        cairo_curve_to(cr, sx - 120, sy - 20, sx - 110, sy - 160, sx - 40, sy - 150);
        cairo_curve_to(cr, sx - 80, sy - 110, sx - 70, sy - 40, sx - 10, sy - 20);
        cairo_close_path(cr);
        fillColor(cr, hex(0xC0662E));
        ellipse(cr, sx, sy - 40, 30, 42);
        fillColor(cr, hex(0xC8702E));
        circle(cr, sx + 18, sy - 86, 20);
        fillColor(cr, hex(0xC8702E));
        cairo_move_to(cr, sx + 8, sy - 100);
        cairo_line_to(cr, sx + 12, sy - 124);
        cairo_line_to(cr, sx + 22, sy - 102);
        cairo_close_path(cr);
        fillColor(cr, hex(0xA8561E));
        circle(cr, sx + 26, sy - 90, 4);
        fillColor(cr, hex(0x111111));
        ellipse(cr, sx + 6, sy - 36, 14, 22);
        fillColor(cr, hex(0xF2DCC0));
    }
    fox(cr, 1000, 1360, 260);
    rabbit(cr, 1330, 1420, 150, false);
    rabbit(cr, 1560, 1470, 120, true);
    {
        // a hedgehog
        const double hx = 1680, hy = 1330;
        for (int i = 0; i < 26; ++i) {
            // The angles run from pi to 2 pi, which is the upper half because y points down.
            // Neighbours are pi/25, about 0.126 radians, apart and each spine is 0.12 wide at its
            // base, so they stand almost edge to edge. The body drawn afterwards covers their
            // roots.
            const double a = M_PI + i * M_PI / 25;
            cairo_move_to(cr, hx + std::cos(a) * 60, hy + std::sin(a) * 40);
            cairo_line_to(cr, hx + std::cos(a) * 95, hy + std::sin(a) * 68);
            cairo_line_to(cr, hx + std::cos(a + 0.12) * 60, hy + std::sin(a + 0.12) * 40);
            cairo_close_path(cr);
            fillColor(cr, i % 2 ? hex(0x5A4430) : hex(0x7A6044));
        }
        ellipse(cr, hx, hy - 10, 75, 45);
        fillColor(cr, hex(0x6A5038));
        ellipse(cr, hx + 75, hy - 5, 30, 20);
        fillColor(cr, hex(0xD8B890));
        circle(cr, hx + 102, hy - 6, 6);
        fillColor(cr, hex(0x1A1410));
        circle(cr, hx + 76, hy - 14, 4);
        fillColor(cr, hex(0x1A1410));
    }
    // The grass comes last so that its blades overlap the feet of the animals and the base of the
    // log.
    grassBlades(cr, 0, W, 1300, H + 20, 500, hex(0x3F7A2A), hex(0x9ACD5A), 40, rng);
}

// The far shore has to be complete before the lake is painted, because the reflection is made from
// it. The boat, the jetty and the near bank follow afterwards and so have no part in the
// reflection.
void drawMountainLake(cairo_t* cr, Rng& rng) {
    const double shore = 880;
    sky(cr, shore, {{0, hex(0x3E86D0)}, {0.7, hex(0x9CCAEE)}, {1, hex(0xDDEEF8)}});
    // Each entry holds x, y and size. Only the first one names its type, and the compiler takes
    // the element type of the list from it; the entries in plain braces would not compile alone.
    for (const auto& c : {std::array<double, 3>{300, 200, 340}, {1200, 130, 280}, {1800, 260, 320}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xCFE0EE), rng);
    // two ranges of snowy peaks, the far one bluer, then forested slopes
    mountains(cr, shore, {{250, 380, 420}, {1450, 330, 480}, {850, 300, 420}, {1950, 420, 380}}, hex(0x8FA6C6), 0.38, 111);
    mountains(cr, shore, {{-50, 560, 380}, {560, 520, 360}, {1150, 560, 340}, {1750, 540, 400}}, hex(0x6E86A8), 0.3, 112);
    ridgePath(cr, W, 820, 60, 0.003, 113, shore + 10, 6);
    fillLinear(cr, 0, 740, 0, shore, {{0, hex(0x4A7A5E)}, {1, hex(0x2E5A44)}});
    for (int i = 0; i < 160; ++i) {
        const double x = rng.uniform(-20, W + 20);
        // The ridge numbers 820, 60, 0.003, 113 and 6 repeat those given to ridgePath above and
        // must change together with them, or the trees would leave the slope. The random 40 to 140
        // sets each foot below the crest.
        pineTree(cr, x, ridgeY(x, 820, 60, 0.003, 113, 6) + rng.uniform(40, 140), rng.uniform(60, 110), rng.vary(hex(0x2E5A44), 0.04));
    }
    // shore pines and a cabin
    for (int i = 0; i < 40; ++i) {
        const double x = rng.uniform(-20, W + 20);
        pineTree(cr, x, shore + 4, rng.uniform(90, 170), rng.vary(hex(0x24503C), 0.04));
    }
    house(cr, 1480, shore + 2, 130, 90, HouseStyle{hex(0x9A6A44), hex(0x6A3A2A)}, rng);
    // the lake: the mountains upside down, broken by ripples
    const double lakeBottom = 1260;
    // The water extends 40 past lakeBottom, down to 1300, because the near bank dips that far: its
    // sine term peaks near x 524 and lowers the edge from 1260 to 1300 before the noise. The
    // mirrored area uses the same height of 420.
    rect(cr, 0, shore, W, lakeBottom - shore + 40);
    fillLinear(cr, 0, shore, 0, lakeBottom, {{0, hex(0x4A88B8)}, {1, hex(0x2A5E88)}});
    mirror(cr, shore, lakeBottom - shore + 40, 0.7, 4);
    waterRipples(cr, 0, W, shore + 6, lakeBottom + 30, 400, hex(0xFFFFFF, 0.35), rng);
    rowboat(cr, 700, 1080, 180, hex(0xD6453A));
    // the near shore: rocks, grass and flowers, a jetty with a canoe
    cairo_move_to(cr, -10, H + 10);
    cairo_line_to(cr, -10, 1250);
    // The bank's edge is sampled every 10 pixels and runs 10 past both sides, so the polygon's
    // vertical sides stay outside the picture.
    for (double x = -10; x <= W + 10; x += 10) cairo_line_to(cr, x, 1260 + 40 * std::sin(x * 0.003) + 15 * fbm1(x * 0.01, 114));
    cairo_line_to(cr, W + 10, H + 10);
    cairo_close_path(cr);
    fillLinear(cr, 0, 1220, 0, H, {{0, hex(0x8CB85A)}, {1, hex(0x5A8A36)}});
    rockPile(cr, 250, 1300, 360, hex(0x8A8A8E), rng);
    rockPile(cr, 950, 1290, 260, hex(0x8E8A84), rng);
    const double jx = 1350;
    rect(cr, jx, 1180, 520, 40);
    fillLinear(cr, 0, 1180, 0, 1220, {{0, hex(0xC49A68)}, {1, hex(0x8A6440)}});
    // Six posts, from x 1360 to 1810. They start at 1215, 5 pixels above the deck's lower edge, so
    // no gap opens between post and deck.
    for (double px = jx + 10; px < jx + 520; px += 90) {
        rect(cr, px, 1215, 18, 80);
        fillColor(cr, hex(0x5E4430));
    }
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x7A5432));
    // Gaps 26 apart divide the 520 of the deck into 20 planks. The lines stop 1 pixel short of the
    // upper and lower edges.
    for (double px = jx; px < jx + 520; px += 26) {
        cairo_move_to(cr, px, 1181);
        cairo_line_to(cr, px, 1219);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, jx - 40, 1130);
    cairo_curve_to(cr, jx + 20, 1165, jx + 220, 1165, jx + 280, 1130);
    cairo_curve_to(cr, jx + 220, 1120, jx + 20, 1120, jx - 40, 1130);
    cairo_close_path(cr);
    fillLinear(cr, 0, 1120, 0, 1160, {{0, hex(0xF0703A)}, {1, hex(0xA8381E)}});
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x5A4030));
    cairo_move_to(cr, jx + 250, 1138);
    cairo_line_to(cr, jx + 300, 1190);
    cairo_stroke(cr);
    deer(cr, 600, 1400, 240, false);
    for (int i = 0; i < 8; ++i) pineTree(cr, rng.uniform(0, 260), rng.uniform(1320, H), rng.uniform(360, 520), rng.vary(hex(0x2A5A40), 0.04));
    pineTree(cr, 1980, H + 30, 560, hex(0x2A5A40));
    grassBlades(cr, 0, W, 1290, H + 20, 900, hex(0x3F7A2A), hex(0x9ACD5A), 40, rng);
    const std::vector<Color> petals = {hex(0xE74C3C), hex(0xFFFFFF), hex(0xF4D03F), hex(0xAF7AC5), hex(0x5DADE2)};
    for (int i = 0; i < 160; ++i) {
        const double y = rng.uniform(1300, H);
        // Flowers grow towards the viewer: size 7 at y 1300, 11 at y 1400.
        flower(cr, rng.uniform(0, W), y, 7 + (y - 1300) * 0.04, rng.pick(petals), hex(0xF1C40F), 5, rng.uniform(0, 2));
    }
}

void drawAutumnPark(cairo_t* cr, Rng& rng) {
    const double horizon = 720;
    sky(cr, horizon, {{0, hex(0x7AB4E4)}, {1, hex(0xF4E4CC)}});
    for (const auto& c : {std::array<double, 3>{350, 180, 320}, {1100, 130, 260}, {1750, 210, 340}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xD8D8E4), rng);
    // pale town beyond the park
    for (double x = -20; x < W;) {
        const double w = rng.uniform(80, 160), h = rng.uniform(120, 260);
        // The walls go 20 below the horizon, and the lawn painted afterwards covers their lower
        // edge.
        rect(cr, x, horizon - h, w, h + 20);
        fillColor(cr, hex(0xC8BCC8));
        for (int k = 0; k < 6; ++k) {
            // The ranges keep windows off the outline. Even the narrowest building, 80 wide,
            // leaves 10 free at the right, and the lowest window ends 6 above the horizon.
            rect(cr, x + rng.uniform(8, w - 20), horizon - rng.uniform(20, h - 20), 10, 14);
            fillColor(cr, hex(0xE0D8E0));
        }
        x += w + rng.uniform(0, 30);
    }
    // lawn, trees in fall colours
    rect(cr, 0, horizon, W, H - horizon);
    fillLinear(cr, 0, horizon, 0, H, {{0, hex(0xA8B860)}, {1, hex(0x7A9A40)}});
    const std::vector<Color> fall = {hex(0xE8862A), hex(0xC8412E), hex(0xF2C23A), hex(0xD8602A), hex(0xB8A03A), hex(0xE8A040)};
    for (int i = 0; i < 16; ++i) roundTree(cr, rng.uniform(-40, W + 40), horizon + rng.uniform(20, 60), rng.uniform(260, 340), rng.pick(fall), rng);
    // the pond with its bridge and ducks
    ellipse(cr, 1450, 1010, 480, 120);
    fillLinear(cr, 0, 890, 0, 1130, {{0, hex(0x7AA8C8)}, {1, hex(0x4A7EA8)}});
    waterRipples(cr, 1050, 1850, 920, 1110, 60, hex(0xFFFFFF, 0.4), rng);
    for (int i = 0; i < 6; ++i) {
        const double dx = 1250 + i * 90 + rng.uniform(-20, 20), dy = 980 + rng.uniform(0, 90);
        ellipse(cr, dx, dy, 26, 13);
        fillColor(cr, i % 2 ? hex(0x8A6A4A) : hex(0xF4F0E6));
        circle(cr, dx + 18, dy - 16, 10);
        fillColor(cr, i % 2 ? hex(0x2E7A4A) : hex(0xF4F0E6));
        cairo_move_to(cr, dx + 26, dy - 17);
        cairo_line_to(cr, dx + 38, dy - 14);
        cairo_line_to(cr, dx + 26, dy - 10);
        cairo_close_path(cr);
        fillColor(cr, hex(0xF0A030));
    }
    // lily pads and reeds
    for (int i = 0; i < 14; ++i) {
        const double lx = rng.uniform(1080, 1820), ly = rng.uniform(940, 1090);
        // Drops pads that would fall near or beyond the pond's edge, so fewer than 14 may appear.
        // The limit of 0.8 shrinks the 470 by 110 ellipse to about 420 by 98. A pad at (1450,
        // 1090) scores 0.53 and stays; one at (1820, 1090) scores 1.15 and is skipped.
        if (std::pow((lx - 1450) / 470, 2) + std::pow((ly - 1010) / 110, 2) > 0.8) continue;
        cairo_move_to(cr, lx, ly);
        // The arc leaves out half a radian, from -0.1 to 0.4. Starting and closing at the centre
        // turns that gap into the notch of a lily pad.
        cairo_arc(cr, lx, ly, 24, 0.4, 2 * M_PI - 0.1);
        cairo_close_path(cr);
        fillColor(cr, hex(0x4E8A3A));
        if (rng.chance(0.4)) flower(cr, lx + 4, ly - 6, 9, hex(0xF6C8D8), hex(0xF2D04A), 6);
    }
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0x6A7A30));
    for (int i = 0; i < 30; ++i) {
        // Reeds grow in two clumps, at the left and right ends of the pond, chosen with even odds.
        // They share one path and one stroke.
        const double rx = rng.chance(0.5) ? rng.uniform(990, 1100) : rng.uniform(1800, 1920);
        cairo_move_to(cr, rx, 1020);
        cairo_line_to(cr, rx + rng.uniform(-12, 12), 1020 - rng.uniform(50, 110));
    }
    cairo_stroke(cr);
    // the gravel path curving through
    cairo_move_to(cr, -10, 1000);
    cairo_curve_to(cr, 400, 960, 800, 1000, 900, 1120);
    cairo_curve_to(cr, 1000, 1250, 900, 1400, 1000, H + 10);
    cairo_line_to(cr, 1400, H + 10);
    cairo_curve_to(cr, 1250, 1400, 1200, 1250, 1050, 1080);
    cairo_curve_to(cr, 900, 930, 400, 900, -10, 930);
    cairo_close_path(cr);
    fillLinear(cr, 0, 900, 0, H, {{0, hex(0xE2CDA4)}, {1, hex(0xC8AE80)}});
    for (int i = 0; i < 500; ++i) {
        circle(cr, rng.uniform(0, 1400), rng.uniform(920, H), rng.uniform(1, 3));
        fillColor(cr, hex(0xA8926A, 0.5));
    }
    // leaves on the ground
    for (int i = 0; i < 1200; ++i) {
        // An exponent below 1 shifts the leaves towards the foreground: a draw of 0.5 becomes
        // 0.62, so such a leaf lies 62 percent of the way down the lawn. Size follows nearness,
        // from 3 at the horizon to 12 at 500 pixels below it.
        const double y = horizon + (H - horizon) * std::pow(rng.next(), 0.7), s = 3 + (y - horizon) * 0.018;
        cairo_save(cr);
        cairo_translate(cr, rng.uniform(0, W), y);
        // Half a turn is enough, since an ellipse looks the same after 180 degrees.
        cairo_rotate(cr, rng.uniform(0, M_PI));
        ellipse(cr, 0, 0, s, s * 0.5);
        // Restoring before the fill is fine in cairo: the path keeps the position and tilt it had
        // when it was built, and restore does not discard it.
        cairo_restore(cr);
        fillColor(cr, rng.vary(rng.pick(fall), 0.05));
    }
    // benches, lamps, walkers
    bench(cr, 420, 930, 170, hex(0x9A6A3A), hex(0x2A2A2A));
    bench(cr, 1480, 1250, 250, hex(0x9A6A3A), hex(0x2A2A2A));
    // Lamps left of x 1000 stand further back, at y 960 and 240 tall; the others stand at 1300 and
    // are 330 tall.
    for (double lx : {120.0, 760.0, 1500.0, 1900.0}) lampPost(cr, lx, lx < 1000 ? 960 : 1300, lx < 1000 ? 240 : 330, hex(0x2A2A32), false);
    const std::vector<Color> coats = {hex(0xB8433A), hex(0x3E6A9A), hex(0xE0A030), hex(0x5A7A3A), hex(0x8A5A8A)};
    person(cr, 620, 1000, 170, coats[0], hex(0x2C3E50), rng);
    person(cr, 680, 1005, 150, coats[1], hex(0x2C3E50), rng);
    person(cr, 1130, 1420, 260, coats[2], hex(0x3A3A3A), rng);
    {
        // a dog on a lead
        const double dx = 1250, dy = 1440;
        ellipse(cr, dx, dy - 40, 55, 26);
        fillColor(cr, hex(0xC89050));
        circle(cr, dx + 55, dy - 70, 22);
        fillColor(cr, hex(0xC89050));
        ellipse(cr, dx + 46, dy - 76, 10, 18);
        fillColor(cr, hex(0x8A5A2A));
        cairo_set_line_width(cr, 9);
        setColor(cr, hex(0xA87040));
        for (double lx : {-38.0, -22.0, 25.0, 40.0}) {
            cairo_move_to(cr, dx + lx, dy - 25);
            cairo_line_to(cr, dx + lx, dy);
        }
        cairo_move_to(cr, dx - 52, dy - 48);
        cairo_line_to(cr, dx - 80, dy - 75);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0xC0392B));
        cairo_move_to(cr, dx + 48, dy - 58);
        // The lead ends at a literal point by the third walker, who stands at (1130, 1420) and is
        // 260 tall, so 1290 is half way up. Moving that walker or the dog means adjusting this
        // point too.
        cairo_line_to(cr, 1160, 1290);
        cairo_stroke(cr);
    }
    // near trees
    roundTree(cr, 80, H + 20, 720, hex(0xE0782A), rng);
    roundTree(cr, 1980, H + 10, 680, hex(0xC8412E), rng);
    // Painted last so that they drift in front of everything, the near trees included. Their size
    // is fixed at 14 by 7, whatever their height in the picture.
    for (int i = 0; i < 40; ++i) {
        // leaves still falling
        cairo_save(cr);
        cairo_translate(cr, rng.uniform(0, W), rng.uniform(200, 1200));
        cairo_rotate(cr, rng.uniform(0, M_PI));
        ellipse(cr, 0, 0, 14, 7);
        cairo_restore(cr);
        fillColor(cr, rng.pick(fall));
    }
}

}  // namespace mediagen
