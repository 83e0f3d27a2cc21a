// Open-air scenes: the countryside, windmills, a flower garden and balloons.

#include "Elements.h"
#include "Scenes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mediagen {

namespace {

constexpr double W = kPictureWidth, H = kPictureHeight;

void sky(cairo_t* cr, double horizon, Color top, Color bottom) {
    // Reaches 200 pixels past the horizon, where the gradient simply continues in its bottom
    // colour. That backs the land drawn later wherever its outline dips below the horizon.
    rect(cr, 0, 0, W, horizon + 200);
    fillLinear(cr, 0, 0, 0, horizon, {{0, top}, {1, bottom}});
}

// Draws in units of one body length, with the feet at y = 0 and the head towards +x, then scales
// by s. At s = 95 the body is 95 pixels wide and the muzzle reaches 0.76 * 95 = 72 pixels ahead of
// x. Facing left is a mirrored x axis, so the shape is described only once.
void cow(cairo_t* cr, double x, double baseY, double s, bool facingLeft, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    if (facingLeft) cairo_scale(cr, -1, 1);
    cairo_scale(cr, s, s);
    const Color white = hex(0xF7F3EA), black = hex(0x2B2522);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Line widths are scaled as well: 0.09 at s = 130 gives legs about 12 pixels thick.
    cairo_set_line_width(cr, 0.09);
    setColor(cr, hex(0xD9D2C4));
    for (double lx : {-0.35, -0.2, 0.22, 0.36}) {
        cairo_move_to(cr, lx, -0.35);
        cairo_line_to(cr, lx, -0.02);
    }
    cairo_stroke(cr);
    roundedRect(cr, -0.5, -0.78, 1.0, 0.5, 0.2);
    // fillLinear() clears the path, so the body outline is kept here to clip the patches. The copy
    // belongs to this function and is destroyed after use.
    cairo_path_t* body = cairo_copy_path(cr);
    fillLinear(cr, 0, -0.78, 0, -0.28, {{0, white}, {1, hex(0xDCD5C8)}});
    // The restore after the patches removes the clip again. Without it the head, which extends
    // beyond the body, would be cut off.
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, rng.uniform(-0.4, 0.3), rng.uniform(-0.7, -0.4), rng.uniform(0.1, 0.18), rng.uniform(0.08, 0.14));
        fillColor(cr, black);
    }
    cairo_restore(cr);
    cairo_path_destroy(body);
    roundedRect(cr, 0.42, -0.92, 0.3, 0.36, 0.12);
    fillColor(cr, white);
    roundedRect(cr, 0.5, -0.68, 0.26, 0.16, 0.07);
    fillColor(cr, hex(0xF0B4A8));
    ellipse(cr, 0.45, -0.9, 0.08, 0.04);
    fillColor(cr, black);
    circle(cr, 0.6, -0.8, 0.03);
    fillColor(cr, black);
    cairo_set_line_width(cr, 0.04);
    setColor(cr, hex(0x8A7A6A));
    cairo_move_to(cr, -0.5, -0.7);
    cairo_curve_to(cr, -0.62, -0.6, -0.6, -0.45, -0.58, -0.38);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A cylinder seen at an angle: the rectangle is its side, and the ellipse at the right is its
// round end. It spans from x - 0.6 r to x + 1.05 r and is 2 r high.
void hayBale(cairo_t* cr, double x, double baseY, double r) {
    rect(cr, x - r * 0.6, baseY - 2 * r, r * 1.2, 2 * r);
    fillLinear(cr, 0, baseY - 2 * r, 0, baseY, {{0, hex(0xE8C46A)}, {1, hex(0xB98A3A)}});
    ellipse(cr, x + r * 0.6, baseY - r, r * 0.45, r);
    fillColor(cr, hex(0xD9AE55));
    for (int i = 1; i < 4; ++i) {
        // Rings at a quarter, half and three quarters of the end's size. The product is a double
        // before the division, so i / 4 is never an integer division.
        ellipse(cr, x + r * 0.6, baseY - r, r * 0.45 * i / 4, r * i / 4);
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0xB08535));
        cairo_stroke(cr);
    }
}

// x is the left edge of the body, and the silo stands to the right of w. For w = 170 the walls are
// 93.5 high, the ridge is at about 159, and the silo ends at x + 226, so a neighbour needs more
// room than w.
void barn(cairo_t* cr, double x, double baseY, double w) {
    const double h = w * 0.55;
    // silo
    rect(cr, x + w * 1.05, baseY - h * 1.6, w * 0.28, h * 1.6);
    fillLinear(cr, x + w * 1.05, 0, x + w * 1.33, 0, {{0, hex(0xD8D8D2)}, {0.4, hex(0xF2F2EC)}, {1, hex(0x9C9C96)}});
    ellipse(cr, x + w * 1.19, baseY - h * 1.6, w * 0.14, w * 0.1);
    fillColor(cr, hex(0x6F8A9A));
    // body with a gambrel roof
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x, baseY - h);
    cairo_line_to(cr, x + w * 0.12, baseY - h * 1.45);
    cairo_line_to(cr, x + w * 0.5, baseY - h * 1.7);
    cairo_line_to(cr, x + w * 0.88, baseY - h * 1.45);
    cairo_line_to(cr, x + w, baseY - h);
    cairo_line_to(cr, x + w, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x, 0, x + w, 0, {{0, hex(0xC0392B)}, {1, hex(0x8E2A20)}});
    cairo_set_line_width(cr, w * 0.035);
    setColor(cr, hex(0xF4EEE2));
    // Follows the roof line again as an open stroke, running 0.02 w past each wall to form the
    // eaves.
    cairo_move_to(cr, x - w * 0.02, baseY - h);
    cairo_line_to(cr, x + w * 0.12, baseY - h * 1.45);
    cairo_line_to(cr, x + w * 0.5, baseY - h * 1.7);
    cairo_line_to(cr, x + w * 0.88, baseY - h * 1.45);
    cairo_line_to(cr, x + w * 1.02, baseY - h);
    cairo_stroke(cr);
    rect(cr, x + w * 0.3, baseY - h * 0.75, w * 0.4, h * 0.75);
    fillColor(cr, hex(0x7A2119));
    cairo_set_line_width(cr, w * 0.025);
    setColor(cr, hex(0xF4EEE2));
    // The door outline is built a second time because fillColor() has cleared it; the two
    // diagonals join the same stroke.
    rect(cr, x + w * 0.3, baseY - h * 0.75, w * 0.4, h * 0.75);
    cairo_move_to(cr, x + w * 0.3, baseY - h * 0.75);
    cairo_line_to(cr, x + w * 0.7, baseY);
    cairo_move_to(cr, x + w * 0.7, baseY - h * 0.75);
    cairo_line_to(cr, x + w * 0.3, baseY);
    cairo_stroke(cr);
    window(cr, x + w * 0.42, baseY - h * 1.35, w * 0.16, w * 0.14, hex(0xF4EEE2), hex(0x5A3A2A));
}

}  // namespace

// Paints from back to front, each layer covering the foot of the one behind: sky, hills, fields,
// farm, meadow, track and animals. All random values come from one rng in sequence, so adding or
// removing a single draw changes the values used by everything after it.
void drawCountryside(cairo_t* cr, Rng& rng) {
    sky(cr, 700, hex(0x5FA8E0), hex(0xDCEFF7));
    glow(cr, 1650, 230, 420, hex(0xFFF6D0, 0.8));
    circle(cr, 1650, 230, 80);
    fillColor(cr, hex(0xFFF8E0));
    // Each entry is the centre x, the base y and the width of one cloud.
    for (const auto& c : {std::array<double, 3>{300, 260, 420}, {820, 170, 300}, {1200, 330, 360}, {1850, 430, 280},
                          {560, 470, 220}, {1500, 520, 200}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xC9DCEB), rng);
    for (int i = 0; i < 7; ++i) bird(cr, 900 + i * 55 + rng.uniform(-20, 20), 380 + rng.uniform(-50, 50), 14, hex(0x34495E));

    // distant blue hills, then nearer green ones
    ridgePath(cr, W, 640, 70, 0.0025, 11, H);
    fillLinear(cr, 0, 560, 0, 760, {{0, hex(0x8FB3C9)}, {1, hex(0xA9C8C9)}});
    ridgePath(cr, W, 720, 60, 0.003, 12, H);
    fillLinear(cr, 0, 650, 0, 820, {{0, hex(0x7FAE6E)}, {1, hex(0x8DB873)}});
    for (int i = 0; i < 40; ++i) {
        const double x = rng.uniform(0, W);
        // Repeats the ridgePath() arguments of the green hill, so each tree stands on that
        // outline; the extra 12 pixels sink its foot into the slope. Change the two calls
        // together.
        roundTree(cr, x, ridgeY(x, 720, 60, 0.003, 12) + 12, rng.uniform(40, 60), hex(0x5E8F4E), rng);
    }

    // the patchwork of fields on the middle hill
    const double hillBase = 860;
    // The same outline is needed twice, first to fill and then to clip the fields, and filling
    // clears the path.
    auto hill = [&] { ridgePath(cr, W, hillBase, 80, 0.0018, 21, H); };
    hill();
    fillColor(cr, hex(0x9CC26A));
    cairo_save(cr);
    hill();
    cairo_clip(cr);
    const std::vector<Color> fields = {hex(0xE6C75A), hex(0xA7CF6B), hex(0x7FB255), hex(0xD8A548), hex(0xB9D97A),
                                       hex(0x8DBB5E), hex(0xEAD27A), hex(0x6FA24C)};
    for (int row = 0; row < 5; ++row)
        for (int col = -1; col < 9; ++col) {
            // Rows get taller towards the viewer. Row 0 starts at y 660 and is 85 high, row 2
            // starts at 878 and is 133 high, row 4 starts at 1192 and is 181 high.
            const double y0 = hillBase - 200 + row * 85 + row * row * 12, y1 = y0 + 85 + row * 24;
            // The lean runs from -80 pixels in the farthest row to 80 in the nearest, with row 2
            // upright.
            const double skew = (row - 2) * 40;
            const double x0 = col * 260 + row * 90 + rng.uniform(-30, 30), x1 = x0 + 260 + rng.uniform(-20, 40);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y0 - 20);
            cairo_line_to(cr, x1 + skew, y1);
            cairo_line_to(cr, x0 + skew, y1 + 20);
            cairo_close_path(cr);
            const Color f = rng.pick(fields);
            // Kept for the furrow clip, since fillColor() clears the path.
            cairo_path_t* path = cairo_copy_path(cr);
            fillColor(cr, f);
            // furrows
            cairo_save(cr);
            cairo_append_path(cr, path);
            cairo_clip(cr);
            cairo_set_line_width(cr, 3);
            setColor(cr, darken(f, 0.1));
            // The lines lean sideways by skew + 60, between -20 and 140 pixels, so they start and
            // stop 200 pixels outside the field to reach its slanted corners. The clip trims the
            // rest.
            for (double fx = x0 - 200; fx < x1 + 200; fx += 22) {
                cairo_move_to(cr, fx, y0 - 30);
                cairo_line_to(cr, fx + skew + 60, y1 + 30);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            // a hedge along the field's lower edge
            cairo_set_line_width(cr, 7);
            setColor(cr, hex(0x4C7A3A));
            cairo_move_to(cr, x0 + skew, y1 + 20);
            cairo_line_to(cr, x1 + skew, y1);
            cairo_stroke(cr);
            cairo_path_destroy(path);
        }
    cairo_restore(cr);
    for (int i = 0; i < 18; ++i) {
        const double x = rng.uniform(0, W);
        const double y = ridgeY(x, hillBase, 80, 0.0018, 21) + 20 + rng.uniform(0, 160);
        // Keeps the space around the farm free: a tree between x 1040 and 1560 is dropped unless
        // it stands at y 1000 or lower in the picture.
        if (std::fabs(x - 1300) < 260 && y < 1000) continue;
        roundTree(cr, x, y, rng.uniform(70, 110), rng.vary(hex(0x4F8A3C), 0.05), rng);
    }
    // Bales are at least 65 pixels apart even with the jitter and about 36 wide at r = 22, so they
    // do not overlap. Odd ones stand 25 pixels lower.
    for (int i = 0; i < 6; ++i) hayBale(cr, 380 + i * 85 + rng.uniform(-10, 10), 1010 + (i % 2) * 25, 22);

    // the farm
    const double farmY = ridgeY(1300, hillBase, 80, 0.0018, 21) + 110;
    barn(cr, 1180, farmY, 170);
    house(cr, 1480, farmY + 10, 110, 90, HouseStyle{hex(0xF3E3C3), hex(0x8E4A3A)}, rng);
    roundTree(cr, 1130, farmY + 8, 170, hex(0x3F7F3A), rng);
    poplar(cr, 1700, farmY + 15, 190, hex(0x4A8A40));
    poplar(cr, 1740, farmY + 20, 160, hex(0x3E7D3A));

    // the meadow in front
    const double meadow = 1080;
    // Its outline stays between 1030 and 1130 and it is filled down to the bottom edge, hiding the
    // lower ends of the fields.
    ridgePath(cr, W, meadow, 50, 0.002, 31, H);
    fillLinear(cr, 0, meadow - 60, 0, H, {{0, hex(0x8CC152)}, {0.5, hex(0x6EA73E)}, {1, hex(0x4E8A2E)}});
    grassBlades(cr, 0, W, 1250, H + 20, 1600, hex(0x3F7A2A), hex(0x9ACD5A), 38, rng);
    const std::vector<Color> petals = {hex(0xE74C3C), hex(0xFFFFFF), hex(0xF4D03F), hex(0xAF7AC5), hex(0xE67E22)};
    for (int i = 0; i < 260; ++i) {
        const double y = rng.uniform(1180, H);
        // Flowers grow with nearness: radius 6 at y 1180 and about 24 at the bottom edge.
        const double s = 6 + (y - 1180) * 0.05;
        flower(cr, rng.uniform(0, W), y, s, rng.pick(petals), hex(0xF1C40F), 5 + rng.range(0, 2), rng.uniform(0, 3));
    }
    // a dirt track winding up to the farm
    cairo_move_to(cr, 760, H + 10);
    cairo_curve_to(cr, 900, 1350, 1250, 1250, 1300, farmY + 20);
    cairo_line_to(cr, 1340, farmY + 20);
    cairo_curve_to(cr, 1330, 1250, 1150, 1380, 1120, H + 10);
    cairo_close_path(cr);
    fillLinear(cr, 0, farmY, 0, H, {{0, hex(0xD9BF8C)}, {1, hex(0xC2A06A)}});
    fence(cr, 1200, 2060, 1230, 70, hex(0xA97C50));
    for (int i = 0; i < 5; ++i)
        cow(cr, 1350 + i * 150 + rng.uniform(-30, 30), 1140 + (i % 3) * 30, 95 + (i % 3) * 10, i % 2 == 0, rng);
    cow(cr, 300, 1260, 130, false, rng);
    cow(cr, 520, 1200, 110, true, rng);
    bush(cr, 80, 1400, 260, hex(0x4B8B36), rng);
    bush(cr, 1980, 1460, 240, hex(0x458330), rng);
}

}  // namespace mediagen

namespace mediagen {

namespace {

// Every measure is a fraction of h, so one function serves the hazy mills at 160 and the main one
// at 760. The hub sits 0.83 h above the base and a sail is 0.62 h long, which leaves the lowest
// tip 0.21 h above the ground whatever the turn. turn is in radians.
void windmill(cairo_t* cr, double x, double baseY, double h, double turn, Color body) {
    const double bw = h * 0.32, tw = h * 0.18;
    cairo_move_to(cr, x - bw / 2, baseY);
    cairo_line_to(cr, x - tw / 2, baseY - h * 0.78);
    cairo_line_to(cr, x + tw / 2, baseY - h * 0.78);
    cairo_line_to(cr, x + bw / 2, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - bw / 2, 0, x + bw / 2, 0, {{0, lighten(body, 0.15)}, {0.45, body}, {1, darken(body, 0.4)}});
    // thatch lines
    cairo_set_line_width(cr, std::max(1.0, h * 0.004));
    setColor(cr, darken(body, 0.25));
    for (int i = -3; i <= 3; ++i) {
        // Spaced by bw / 7 at the foot and tw / 7 at the top, so the lines converge with the
        // tapering wall.
        cairo_move_to(cr, x + i * bw / 7, baseY);
        cairo_line_to(cr, x + i * tw / 7, baseY - h * 0.78);
    }
    cairo_stroke(cr);
    // gallery, door and windows
    rect(cr, x - bw * 0.62, baseY - h * 0.34, bw * 1.24, h * 0.025);
    fillColor(cr, hex(0x4A3828));
    cairo_set_line_width(cr, std::max(1.0, h * 0.006));
    setColor(cr, hex(0x4A3828));
    for (double gx = x - bw * 0.6; gx <= x + bw * 0.6; gx += bw * 0.1) {
        cairo_move_to(cr, gx, baseY - h * 0.34);
        cairo_line_to(cr, gx, baseY - h * 0.4);
    }
    cairo_move_to(cr, x - bw * 0.62, baseY - h * 0.4);
    cairo_line_to(cr, x + bw * 0.62, baseY - h * 0.4);
    cairo_stroke(cr);
    window(cr, x - bw * 0.12, baseY - h * 0.2, bw * 0.24, h * 0.2, hex(0xF2ECE0), hex(0x7A4A2A), true);
    window(cr, x - tw * 0.15, baseY - h * 0.62, tw * 0.3, h * 0.09, hex(0xF2ECE0), hex(0x6A8AA0));
    // cap
    const double capY = baseY - h * 0.78;
    cairo_move_to(cr, x - tw * 0.75, capY + h * 0.02);
    cairo_curve_to(cr, x - tw * 0.7, capY - h * 0.14, x + tw * 0.7, capY - h * 0.14, x + tw * 0.75, capY + h * 0.02);
    cairo_close_path(cr);
    fillLinear(cr, x - tw, 0, x + tw, 0, {{0, hex(0x6E4A32)}, {1, hex(0x3E2A1C)}});
    // sails around the hub
    const double hubX = x, hubY = capY - h * 0.05, len = h * 0.62;
    for (int i = 0; i < 4; ++i) {
        // Saved and restored for each sail, so the quarter turns do not add up on top of each
        // other.
        cairo_save(cr);
        cairo_translate(cr, hubX, hubY);
        cairo_rotate(cr, turn + i * M_PI / 2);
        rect(cr, -h * 0.008, 0, h * 0.016, len);
        fillColor(cr, hex(0x3A2A1E));
        // The cloth begins at 15% of the spar's length and lies on one side of it only; turning
        // gives all four sails the same handedness.
        rect(cr, h * 0.008, len * 0.15, len * 0.2, len * 0.85);
        fillColor(cr, hex(0xF4EEE0, 0.85));
        cairo_set_line_width(cr, std::max(1.0, h * 0.004));
        setColor(cr, hex(0x5A4230));
        for (int k = 0; k <= 8; ++k) {
            // Nine cross bars, evenly spread over the cloth: k = 0 is at 0.15 of the length, k = 4
            // at 0.575 and k = 8 at the tip.
            cairo_move_to(cr, h * 0.008, len * (0.15 + 0.85 * k / 8));
            cairo_line_to(cr, h * 0.008 + len * 0.2, len * (0.15 + 0.85 * k / 8));
        }
        for (int k = 0; k <= 3; ++k) {
            cairo_move_to(cr, h * 0.008 + len * 0.2 * k / 3, len * 0.15);
            cairo_line_to(cr, h * 0.008 + len * 0.2 * k / 3, len);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Drawn last to cover the point where the four spars meet.
    circle(cr, hubX, hubY, h * 0.025);
    fillColor(cr, hex(0x2A1E14));
}

}  // namespace

// The tulip strips, the small blossoms and the close-up tulips share one perspective, defined by
// the vanishing point and the strip spacing. Layers go from back to front, and the canal's
// reflection has to come between the buildings on the bank and the foreground flowers.
void drawWindmills(cairo_t* cr, Rng& rng) {
    const double horizon = 800;
    sky(cr, horizon, hex(0x5FA3E3), hex(0xE6F2F8));
    for (const auto& c : {std::array<double, 3>{300, 300, 460}, {1000, 200, 380}, {1650, 330, 500}, {700, 560, 260},
                          {1350, 600, 240}, {1900, 650, 200}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xC8DAEA), rng);
    for (int i = 0; i < 8; ++i) bird(cr, 1000 + i * 60 + rng.uniform(-20, 20), 450 + rng.uniform(-40, 40), 15, hex(0x3A4A5A));

    // a hazy line of trees and farms far away
    for (int i = 0; i < 60; ++i) {
        const double x = rng.uniform(-20, W + 20);
        roundTree(cr, x, horizon + 4, rng.uniform(50, 80), hex(0x7E9E84), rng);
    }
    for (double hx : {820.0, 1180.0, 1320.0})
        house(cr, hx, horizon + 5, 50, 36, HouseStyle{hex(0xD8CFC0), hex(0x9A6A5A), false, false, false}, rng);
    windmill(cr, 1500, horizon + 20, 320, 0.4, hex(0x7A6A5A));
    windmill(cr, 1820, horizon + 10, 220, 1.1, hex(0x857565));
    windmill(cr, 1140, horizon + 8, 160, 0.1, hex(0x8A7A6A));

    // striped tulip fields running to the horizon
    const double vx = 1024, vy = horizon - 40;
    const std::vector<Color> rows = {hex(0xE63946), hex(0xFFD23F), hex(0xF78FB3), hex(0xFF8C42), hex(0x9B5DE5), hex(0xFDF6EC),
                                     hex(0xE63946), hex(0xFFB5C2), hex(0xFFD23F), hex(0xC0392B), hex(0x9B5DE5), hex(0xFF8C42)};
    const double spacing = 260, field0 = horizon;
    // Follows the line from the vanishing point through (x, y) down to the bottom edge, where
    // strips are evenly spaced. For x 1154, y 1148 the factor is 776 / 388 = 2, giving 1284, which
    // is the start of strip 1. y must be greater than vy.
    auto bottomX = [&](double x, double y) { return vx + (x - vx) * (H - vy) / (y - vy); };
    rect(cr, 0, field0, W, H - field0);
    fillColor(cr, hex(0x5E8F3A));
    for (int i = -14; i < 14; ++i) {
        // A strip fills 78% of its spacing; the remaining 22% shows the green below as a gap
        // between rows.
        const double b0 = vx + i * spacing, b1 = b0 + spacing * 0.78;
        const double t0 = (field0 - vy) / (H - vy);
        cairo_move_to(cr, vx + (b0 - vx) * t0, field0);
        cairo_line_to(cr, vx + (b1 - vx) * t0, field0);
        cairo_line_to(cr, b1, H);
        cairo_line_to(cr, b0, H);
        cairo_close_path(cr);
        // Adding 14 makes the index start at 0 before the unsigned cast, and the modulo repeats
        // the twelve colours. The blossom and tulip loops repeat this formula to match the strips,
        // so change all three together.
        const Color c = rows[static_cast<std::size_t>(i + 14) % rows.size()];
        fillLinear(cr, 0, field0, 0, H, {{0, mix(c, hex(0xB8C8C0), 0.45)}, {0.3, c}, {1, darken(c, 0.1)}});
    }
    // flower texture along the rows
    for (int i = 0; i < 5000; ++i) {
        // The exponent pushes blossoms towards the far edge, where they are smaller: a draw of 0.5
        // becomes 0.41, or y 1099 instead of 1168.
        const double y = field0 + (H - field0) * std::pow(rng.next(), 1.3), x = rng.uniform(-200, W + 200);
        // k is the strip's number and f the position across its spacing, from 0 to 1.
        const double bx = bottomX(x, y), k = std::floor((bx - vx) / spacing), f = (bx - vx) / spacing - k;
        // Strips end at f = 0.78, so these limits keep blossoms off the gaps and slightly inside
        // both edges.
        if (f > 0.76 || f < 0.02) continue;
        const Color c = rows[static_cast<std::size_t>(static_cast<int>(k) + 14) % rows.size()];
        const double d = (y - field0) / (H - field0);
        // Radii grow from 2 x 1.5 at the far edge to 11 x 8.5 at the bottom.
        ellipse(cr, x, y, 2 + 9 * d, 1.5 + 7 * d);
        fillColor(cr, rng.chance(0.5) ? lighten(c, 0.25) : darken(c, 0.2));
    }

    // the canal across the fields
    const double canal = 960, canalH = 70;
    // Painted over the finished fields, which therefore seem to continue on the far side of the
    // water.
    rect(cr, 0, canal, W, canalH);
    fillLinear(cr, 0, canal, 0, canal + canalH, {{0, hex(0x7FB6D8)}, {1, hex(0x4F8DB8)}});
    waterRipples(cr, 0, W, canal + 4, canal + canalH, 80, hex(0xFFFFFF, 0.4), rng);
    rect(cr, 0, canal - 8, W, 10);
    fillColor(cr, hex(0x4F7A35));
    // a little white bridge
    cairo_set_line_width(cr, 12);
    setColor(cr, hex(0xF6F1E6));
    cairo_move_to(cr, 1240, canal + 10);
    cairo_curve_to(cr, 1280, canal - 30, 1400, canal - 30, 1440, canal + 10);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    for (double bx = 1250; bx <= 1430; bx += 22) {
        // The sine approximates the curve of the deck, so the posts follow it. At mid-span a post
        // runs from canal - 28 to canal - 58, just short of the handrail's highest point at canal
        // - 60.
        cairo_move_to(cr, bx, canal - 8 - 20 * std::sin((bx - 1240) / 200 * M_PI));
        cairo_line_to(cr, bx, canal - 38 - 20 * std::sin((bx - 1240) / 200 * M_PI));
    }
    cairo_move_to(cr, 1240, canal - 30);
    cairo_curve_to(cr, 1280, canal - 70, 1400, canal - 70, 1440, canal - 30);
    cairo_stroke(cr);

    // the big mill on its bank, a farmhouse and poplars
    cairo_move_to(cr, 150, canal - 5);
    cairo_curve_to(cr, 250, 840, 620, 840, 760, canal - 5);
    cairo_close_path(cr);
    fillColor(cr, hex(0x6E9E45));
    poplar(cr, 840, canal - 10, 260, hex(0x4E8A3E));
    poplar(cr, 900, canal - 10, 220, hex(0x5A9442));
    house(cr, 960, canal - 8, 170, 110, HouseStyle{hex(0xF3E9D7), hex(0xC0503A)}, rng);
    windmill(cr, 440, canal - 50, 760, 0.25, hex(0x6A5848));
    // Reflects only the 70 rows above the canal, so it takes in the bank, the bridge and the lower
    // parts of mill, house and poplars. It has to follow all of those, because mirror() copies
    // pixels that are already there.
    mirror(cr, canal, canalH, 0.35, 3);

    // close-up tulips in front
    for (int i = 0; i < 420; ++i) {
        // Starts well below the canal, which ends at 1030. Bases go up to 40 pixels under the
        // picture so that the heads of those tulips still fill the bottom edge.
        const double y = rng.uniform(1180, H + 40), x = rng.uniform(-40, W + 40);
        // At y 1180 the factor in bottomX() is at its largest, 776 / 420 = 1.85, which keeps k
        // between -8 and 7 and so k + 14 positive.
        const double bx = bottomX(x, y), k = std::floor((bx - vx) / spacing), f = (bx - vx) / spacing - k;
        if (f > 0.74 || f < 0.04) continue;
        const Color c = rows[static_cast<std::size_t>(static_cast<int>(k) + 14) % rows.size()];
        // Height rises from 40 at y 1180 to about 167 at H + 40.
        tulip(cr, x, y, 40 + (y - 1180) * 0.32, rng.vary(c, 0.04));
    }
}

}  // namespace mediagen

namespace mediagen {

namespace {

// s is roughly half the wingspan, as the upper wings reach 0.9 s from the centre. The whole insect
// is rotated by turn, in radians, about that centre.
void butterfly(cairo_t* cr, double x, double y, double s, Color c, double turn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // Runs for -1 and 1 only, and every x offset is multiplied by side, so the right wings mirror
    // the left. The body comes after and hides the seam.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, side * s * 0.45, -s * 0.25, s * 0.45, s * 0.38);
        fillLinear(cr, 0, -s, 0, s, {{0, lighten(c, 0.2)}, {1, darken(c, 0.2)}});
        ellipse(cr, side * s * 0.35, s * 0.3, s * 0.3, s * 0.25);
        fillColor(cr, darken(c, 0.1));
        circle(cr, side * s * 0.5, -s * 0.3, s * 0.12);
        fillColor(cr, hex(0xFFFFFF, 0.8));
    }
    ellipse(cr, 0, 0, s * 0.08, s * 0.45);
    fillColor(cr, hex(0x2A2420));
    cairo_restore(cr);
}

void sunflower(cairo_t* cr, double x, double baseY, double h, Rng& rng) {
    cairo_set_line_width(cr, h * 0.03);
    setColor(cr, hex(0x4E8A34));
    cairo_move_to(cr, x, baseY);
    // The stem bends but ends exactly at x, where the flower head is placed.
    cairo_curve_to(cr, x + h * 0.04, baseY - h * 0.5, x - h * 0.03, baseY - h * 0.8, x, baseY - h);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        // One leaf on each side at different heights: the left at 0.35 h, the right at 0.55 h.
        cairo_translate(cr, x, baseY - h * (0.45 + 0.1 * s));
        cairo_rotate(cr, s * 0.6);
        ellipse(cr, s * h * 0.08, 0, h * 0.09, h * 0.045);
        // Undoes the rotation before filling; the leaf already in the path keeps its rotated
        // position.
        cairo_restore(cr);
        fillColor(cr, hex(0x5A9A3C));
    }
    flower(cr, x, baseY - h, h * 0.16, hex(0xF7C325), hex(0x6B3E1E), 14, rng.uniform(0, 1));
    // A shaded disc over the flat centre that flower() has drawn; at h = 300 it has a radius of
    // 22.5 against 48 for the bloom.
    circle(cr, x, baseY - h, h * 0.075);
    fillRadial(cr, x, baseY - h, h * 0.075, {{0, hex(0x8A5A2E)}, {1, hex(0x4A2A14)}});
}

void lavender(cairo_t* cr, double x, double baseY, double h, Rng& rng) {
    for (int i = 0; i < 7; ++i) {
        // Stems fan out up to 0.35 radians, about 20 degrees, either side of upright. All have
        // length h, so the tips lie on an arc.
        const double a = rng.uniform(-0.35, 0.35), tx = x + std::sin(a) * h, ty = baseY - std::cos(a) * h;
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0x7A9A6A));
        cairo_move_to(cr, x, baseY);
        cairo_line_to(cr, tx, ty);
        cairo_stroke(cr);
        for (int k = 0; k < 7; ++k) {
            // Places seven blobs from 65% to 95% of the stem. They are 0.05 h apart and 0.09 h
            // high, so they overlap into one spike.
            const double t = 0.65 + k * 0.05;
            ellipse(cr, x + (tx - x) * t, baseY + (ty - baseY) * t, h * 0.035, h * 0.045);
            fillColor(cr, k % 2 ? hex(0x8E6CC8) : hex(0xA98BDC));
        }
    }
}

}  // namespace

// Builds the garden from the far trees to the path and then the beds. The path's outline is
// defined by one lambda, which the paving and the planting both consult, so changing its shape
// moves the flowers with it.
void drawFlowerGarden(cairo_t* cr, Rng& rng) {
    const double horizon = 560;
    sky(cr, horizon, hex(0x74B6EA), hex(0xE3F1F9));
    for (const auto& c : {std::array<double, 3>{400, 200, 380}, {1150, 150, 300}, {1750, 260, 360}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xCFE0EE), rng);
    // trees over the hedge, the cottage behind the fence
    for (int i = 0; i < 9; ++i) roundTree(cr, 60 + i * 240 + rng.uniform(-40, 40), 640, rng.uniform(320, 420), rng.vary(hex(0x4F8F45), 0.05), rng);
    const double hedgeTop = 560, hedgeBottom = 760;
    cairo_move_to(cr, -10, hedgeBottom);
    // A regular wave of 20 pixels plus noise of up to 15 gives the clipped hedge an uneven top.
    for (double x = -10; x <= W + 10; x += 30) cairo_line_to(cr, x, hedgeTop + 20 * std::sin(x * 0.02) + 15 * fbm1(x * 0.01, 91));
    cairo_line_to(cr, W + 10, hedgeBottom);
    cairo_close_path(cr);
    fillLinear(cr, 0, hedgeTop, 0, hedgeBottom, {{0, hex(0x4E8C3E)}, {1, hex(0x2F6128)}});
    for (int i = 0; i < 500; ++i) {
        ellipse(cr, rng.uniform(0, W), rng.uniform(hedgeTop + 15, hedgeBottom), 9, 6);
        fillColor(cr, rng.chance(0.5) ? hex(0x63A04E) : hex(0x2A5A24));
    }
    house(cr, 1380, 780, 300, 230, HouseStyle{hex(0xF6EAD2), hex(0xB5543C)}, rng);
    // A climbing plant on the left edge of the house: leaves fall between x 1360 and 1420 up to
    // 240 pixels high, and about half of them carry a blossom.
    for (int i = 0; i < 60; ++i) {
        const double rx = 1380 + rng.uniform(-20, 40), ry = 780 - rng.uniform(0, 240);
        circle(cr, rx, ry, rng.uniform(10, 16));
        fillColor(cr, hex(0x3F7A35));
        if (rng.chance(0.5)) flower(cr, rx, ry, 12, hex(0xF06292), hex(0xFCE4EC), 5, rng.uniform(0, 2));
    }

    // lawn and the picket fence with its rose arch
    rect(cr, 0, 760, W, H - 760);
    fillLinear(cr, 0, 760, 0, H, {{0, hex(0x8CC45A)}, {1, hex(0x5E9A38)}});
    const double fenceY = 800;
    cairo_set_line_width(cr, 1);
    for (double x = -10; x < W + 10; x += 34) {
        // Leaves out the pickets from x 908 to 1112, which opens the gateway under the arch.
        if (x > 900 && x < 1130) continue;
        cairo_move_to(cr, x, fenceY);
        cairo_line_to(cr, x, fenceY - 90);
        cairo_line_to(cr, x + 11, fenceY - 106);
        cairo_line_to(cr, x + 22, fenceY - 90);
        cairo_line_to(cr, x + 22, fenceY);
        cairo_close_path(cr);
        fillLinear(cr, x, 0, x + 22, 0, {{0, hex(0xFFFFFF)}, {1, hex(0xD9D6CE)}});
    }
    for (double fy : {fenceY - 70, fenceY - 25}) {
        rect(cr, -10, fy, 920, 10);
        // The right rail begins at 1130, so a width of W - 1120 takes it to W + 10, just past the
        // picture's edge. Both halves are filled together.
        rect(cr, 1130, fy, W - 1120, 10);
        fillColor(cr, hex(0xEDEAE2));
    }
    cairo_set_line_width(cr, 28);
    setColor(cr, hex(0x3E7A34));
    cairo_move_to(cr, 910, fenceY + 10);
    cairo_line_to(cr, 910, fenceY - 200);
    cairo_curve_to(cr, 910, fenceY - 330, 1120, fenceY - 330, 1120, fenceY - 200);
    cairo_line_to(cr, 1120, fenceY + 10);
    cairo_stroke(cr);
    for (int i = 0; i < 90; ++i) {
        // Spreads leaves along the arch by one parameter: up to 0.3 is the left post, above 0.7
        // the right post, and the rest the curve. For t = 0.15 the leaf is halfway up the left
        // post, at y 700.
        const double t = rng.uniform(0, 1);
        double ax, ay;
        if (t < 0.3) ax = 910, ay = fenceY - t / 0.3 * 200;
        else if (t > 0.7) ax = 1120, ay = fenceY - (1 - t) / 0.3 * 200;
        else {
            // Runs from pi to 2 pi, which is the upper half because y grows downwards. At t = 0.3
            // it gives x 910 and at 0.7 x 1120, meeting the posts; t = 0.5 is the top at y 490.
            const double a = M_PI + (t - 0.3) / 0.4 * M_PI;
            ax = 1015 + std::cos(a) * 105, ay = fenceY - 200 + std::sin(a) * 110;
        }
        circle(cr, ax + rng.uniform(-18, 18), ay + rng.uniform(-18, 18), rng.uniform(9, 15));
        fillColor(cr, rng.chance(0.5) ? hex(0x4E8E40) : hex(0x2E6A2A));
        if (rng.chance(0.45)) flower(cr, ax + rng.uniform(-16, 16), ay + rng.uniform(-16, 16), rng.uniform(10, 15),
                                     rng.pick(std::vector<Color>{hex(0xE84A6F), hex(0xF78FB3), hex(0xFFFFFF)}), hex(0xFFE08A), 5, rng.uniform(0, 2));
    }

    // the flagstone path
    auto pathEdge = [&](double y, int side) {
        const double t = (y - fenceY) / (H - fenceY);
        return 1015 + side * (100 + 380 * t * t + 120 * t) + 60 * std::sin(t * 3);
    };
    cairo_move_to(cr, pathEdge(fenceY, -1), fenceY);
    for (double y = fenceY; y <= H + 10; y += 10) cairo_line_to(cr, pathEdge(y, -1), y);
    // Returns along the right edge from bottom to top, so the two sides form one closed outline.
    for (double y = H + 10; y >= fenceY; y -= 10) cairo_line_to(cr, pathEdge(y, 1), y);
    cairo_close_path(cr);
    fillColor(cr, hex(0x9A8F7A));
    // Lays stones row by row, and each row's height sets the step to the next: 20 pixels near the
    // fence, rising towards 130 at the bottom.
    for (double y = fenceY + 5; y < H;) {
        const double t = (y - fenceY) / (H - fenceY), sh = 20 + 110 * t;
        const double l = pathEdge(y, -1), r = pathEdge(y, 1);
        for (double x = l + 4; x < r - 10;) {
            // The last stone is cut to fit the right edge. As x is below r - 10 here, more than 6
            // pixels remain, so sw - 5 stays positive, and x then reaches r - 4 and ends the loop.
            const double sw = std::min(r - 4 - x, sh * rng.uniform(1.2, 1.9));
            roundedRect(cr, x, y, sw - 5, sh - 5, sh * 0.25);
            fillColor(cr, rng.vary(hex(0xD8CDB6), 0.06));
            x += sw;
        }
        y += sh;
    }

    // beds: tall flowers at the back, lavender and tulips, dense colour in front
    for (int i = 0; i < 16; ++i) {
        const double x = 40 + i * 130 + rng.uniform(-30, 30);
        // Keeps the tall flowers away from the start of the path.
        if (x > 820 && x < 1210) continue;
        sunflower(cr, x, 880, rng.uniform(260, 330), rng);
    }
    const std::vector<Color> bright = {hex(0xE63946), hex(0xFFD23F), hex(0xF78FB3), hex(0xFF8C42), hex(0x9B5DE5),
                                       hex(0xFFFFFF), hex(0xFF5E78), hex(0x4EA8DE)};
    // Positions are random, but going layer by layer from 860 down to 1520 keeps nearer plants
    // mostly in front of farther ones.
    for (int layer = 0; layer < 6; ++layer) {
        const double y0 = 860 + layer * 110;
        for (int i = 0; i < 26; ++i) {
            const double y = y0 + rng.uniform(0, 110), x = rng.uniform(-40, W + 40);
            const double l = pathEdge(y, -1) - 30, r = pathEdge(y, 1) + 30;
            // Leaves the path and 30 pixels on either side of it unplanted.
            if (x > l && x < r) continue;
            // Plants grow with nearness, from 0.6 at y 860 to about 1.54 at 1520. The same s
            // scales offsets as well as sizes, so a clump keeps its proportions.
            const double s = 0.6 + (y - 860) / 700;
            bush(cr, x, y + 30 * s, 150 * s, rng.vary(hex(0x4C8C3C), 0.05), rng);
            // Kind 1 is planted with tulips and kind 2 with round flowers; kind 0 gets lavender
            // and round flowers too, because the else branch below also covers it.
            const int kind = rng.range(0, 2);
            if (kind == 0) lavender(cr, x, y + 20 * s, 120 * s, rng);
            for (int k = 0; k < 8; ++k) {
                const double fx = x + rng.uniform(-60, 60) * s, fy = y + rng.uniform(-40, 20) * s;
                if (kind == 1) tulip(cr, fx, fy + 40 * s, 70 * s, rng.pick(bright));
                else flower(cr, fx, fy, rng.uniform(10, 20) * s, rng.pick(bright), hex(0xFFE08A), 5 + rng.range(0, 3), rng.uniform(0, 3));
            }
        }
    }
    // bird bath, watering can and butterflies
    const double bbx = 420, bby = 1130;
    rect(cr, bbx - 22, bby - 150, 44, 150);
    fillLinear(cr, bbx - 22, 0, bbx + 22, 0, {{0, hex(0xE6E1D6)}, {1, hex(0xA8A296)}});
    ellipse(cr, bbx, bby - 150, 110, 26);
    fillColor(cr, hex(0xD8D2C4));
    // The water is a smaller ellipse 4 pixels higher, which leaves the basin showing as a rim.
    ellipse(cr, bbx, bby - 154, 90, 18);
    fillColor(cr, hex(0x8EC8E8));
    {
        // Places the small bird over the left part of the basin; its other parts are offsets from
        // this point.
        const double bx = bbx - 50, by = bby - 165;
        ellipse(cr, bx, by, 26, 17);
        fillColor(cr, hex(0x8A5A3A));
        circle(cr, bx + 22, by - 14, 12);
        fillColor(cr, hex(0x8A5A3A));
        ellipse(cr, bx + 4, by + 4, 16, 9);
        fillColor(cr, hex(0xE8753A));
        cairo_move_to(cr, bx + 32, by - 16);
        cairo_line_to(cr, bx + 44, by - 12);
        cairo_line_to(cr, bx + 32, by - 9);
        cairo_close_path(cr);
        fillColor(cr, hex(0xF2C14E));
        circle(cr, bx + 25, by - 17, 2.5);
        fillColor(cr, hex(0x111111));
    }
    {
        const double wx = 1560, wy = 1420;
        cairo_move_to(cr, wx - 70, wy);
        cairo_line_to(cr, wx - 60, wy - 120);
        cairo_line_to(cr, wx + 60, wy - 120);
        cairo_line_to(cr, wx + 70, wy);
        cairo_close_path(cr);
        fillLinear(cr, wx - 70, 0, wx + 70, 0, {{0, hex(0x5DADE2)}, {1, hex(0x21618C)}});
        cairo_set_line_width(cr, 16);
        setColor(cr, hex(0x2E86C1));
        cairo_move_to(cr, wx + 60, wy - 60);
        cairo_line_to(cr, wx + 170, wy - 150);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 12);
        // The preceding stroke has emptied the path, so the handle starts at the arc without a
        // line leading to it. From pi to 2 pi it bends upwards.
        cairo_arc(cr, wx, wy - 120, 55, M_PI, 2 * M_PI);
        cairo_stroke(cr);
        ellipse(cr, wx + 178, wy - 156, 22, 14);
        fillColor(cr, hex(0x2E86C1));
    }
    const std::vector<Color> wings = {hex(0xF39C12), hex(0x5DADE2), hex(0xE84A6F), hex(0xF4D03F), hex(0xAF7AC5)};
    for (int i = 0; i < 9; ++i)
        butterfly(cr, rng.uniform(100, W - 100), rng.uniform(650, 1300), rng.uniform(22, 36), rng.pick(wings), rng.uniform(-0.5, 0.5));
}

// Draws sky, land, village and then the balloons, with distance expressed by size alone: whatever
// is nearer is larger and painted later.
void drawBalloons(cairo_t* cr, Rng& rng) {
    const double horizon = 1060;
    sky(cr, horizon, hex(0x4E8FD0), hex(0xFBE3C4));
    glow(cr, 380, 860, 600, hex(0xFFE7B0, 0.8));
    circle(cr, 380, 860, 90);
    fillColor(cr, hex(0xFFF4D8));
    for (const auto& c : {std::array<double, 3>{250, 380, 380}, {900, 250, 320}, {1500, 420, 420}, {1900, 180, 260},
                          {600, 700, 260}, {1250, 760, 300}, {1800, 820, 240}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFF8F2), hex(0xE3C9C6), rng);

    // the land far below: hazy ridges, fields, a river and a village
    ridgePath(cr, W, horizon - 20, 40, 0.003, 51, H);
    fillLinear(cr, 0, horizon - 60, 0, horizon + 40, {{0, hex(0xA8B8C8)}, {1, hex(0x9EB4A8)}});
    ridgePath(cr, W, horizon + 60, 50, 0.0025, 52, H);
    fillLinear(cr, 0, horizon, 0, horizon + 160, {{0, hex(0x9CBF7C)}, {1, hex(0x86B46A)}});
    const std::vector<Color> fields = {hex(0xD9C36A), hex(0xA8CC72), hex(0x82B05C), hex(0xE2B55E), hex(0x6E9E4C)};
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 14; ++col) {
            // Rows move further apart and get taller towards the viewer: row 0 starts at y 1170
            // with a left side of 65 pixels, row 3 at 1422 with one of 107.
            const double y = horizon + 110 + row * 60 + row * row * 8, x = col * 160 - 80 + row * 30 + rng.uniform(-20, 20);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 150, y - 10);
            cairo_line_to(cr, x + 170 + row * 12, y + 55 + row * 14);
            cairo_line_to(cr, x + 10 + row * 12, y + 65 + row * 14);
            cairo_close_path(cr);
            setColor(cr, rng.pick(fields));
            // Keeps the outline after filling, so the hedge can be stroked along it without a
            // copy. The hedge also thickens by a pixel per row.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 3 + row);
            setColor(cr, hex(0x4E7E3A));
            cairo_stroke(cr);
        }
    // The river is a single wide stroke over the fields; trees and houses follow, so they may
    // stand in front of it.
    cairo_set_line_width(cr, 40);
    setColor(cr, hex(0x7FB8DA));
    cairo_move_to(cr, 700, horizon + 60);
    cairo_curve_to(cr, 900, horizon + 200, 500, horizon + 300, 800, H + 20);
    cairo_stroke(cr);
    for (int i = 0; i < 50; ++i) {
        const double x = rng.uniform(0, W), y = rng.uniform(horizon + 80, H);
        // Trees are about 50 high at y 1140 and 97 at the bottom edge.
        roundTree(cr, x, y, 40 + (y - horizon) * 0.12, rng.vary(hex(0x4F8A40), 0.05), rng);
    }
    for (int i = 0; i < 12; ++i) {
        HouseStyle s{rng.pick(std::vector<Color>{hex(0xF3E3C3), hex(0xF6F1E6), hex(0xF2D4B0)}), hex(0xB5543C)};
        // Houses step 55 pixels to the right while i % 3 spreads them over base lines at 1240,
        // 1270 and 1300, so the village does not form a straight row.
        house(cr, 1300 + i * 55 + rng.uniform(-10, 10), horizon + 180 + (i % 3) * 30, 40, 32, s, rng);
    }

    // balloons, far ones first
    struct Balloon {
        double x, y, r;
        // Index into schemes, so it has to stay between 0 and 7.
        int scheme;
    };
    const std::vector<std::vector<Color>> schemes = {
        {hex(0xE63946), hex(0xFFD23F)}, {hex(0x2E86DE), hex(0xFFFFFF)}, {hex(0x9B5DE5), hex(0xF15BB5), hex(0xFEE440)},
        {hex(0x06D6A0), hex(0x118AB2)}, {hex(0xFF8C42), hex(0xFFF3B0), hex(0xE63946)}, {hex(0x27AE60), hex(0xF4D03F)},
        {hex(0xF78FB3), hex(0xFFFFFF), hex(0x9B5DE5)}, {hex(0xE74C3C), hex(0x3498DB), hex(0xF1C40F), hex(0x2ECC71)}};
    std::vector<Balloon> balloons = {{1500, 250, 230, 0}, {560, 480, 190, 1}, {1050, 620, 150, 2}, {1850, 700, 120, 3},
                                     {260, 220, 110, 4}, {800, 180, 90, 5}, {1250, 300, 70, 6}, {1700, 1000, 60, 7},
                                     {380, 900, 50, 3}, {1000, 980, 40, 0}, {1400, 900, 45, 4}, {150, 620, 65, 6},
                                     {1950, 400, 55, 2}, {700, 850, 32, 5}, {1160, 860, 28, 1}};
    // A smaller radius stands for a greater distance, so sorting by r lets near balloons cover far
    // ones whatever the order of the list. All radii differ; std::sort would leave the order of
    // equal ones unspecified.
    std::sort(balloons.begin(), balloons.end(), [](const Balloon& a, const Balloon& b) { return a.r < b.r; });
    for (const Balloon& b : balloons) balloon(cr, b.x, b.y, b.r, schemes[static_cast<std::size_t>(b.scheme)]);
    for (int i = 0; i < 9; ++i) bird(cr, 800 + i * 70 + rng.uniform(-30, 30), 420 + rng.uniform(-40, 40), 14, hex(0x3A4A5A));
}

}  // namespace mediagen
