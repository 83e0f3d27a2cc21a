// Scenes by the water: the harbour, sails at sea, the lighthouse and the tropical beach.

#include "Elements.h"
#include "Scenes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mediagen {

namespace {

// Paints four waterside pictures on a cairo context, working from the sky forward so that later
// shapes cover earlier ones; the order of the calls therefore is the depth order. Small helpers in
// the unnamed namespace build paths and fill or stroke them, and the scene functions combine these
// with drawing calls from the included headers. One Rng runs through a whole scene, so adding,
// removing or moving a random draw changes whatever is drawn after it. W and H give the canvas,
// but many positions are plain numbers and would not follow a change of size.
constexpr double W = kPictureWidth, H = kPictureHeight;

// The colours run from the top to the horizon, while the rectangle reaches 300 further down. That
// surplus lies behind the land or sea painted next, so an uneven edge there uncovers sky instead
// of bare canvas.
void sky(cairo_t* cr, double horizon, Stops stops) {
    rect(cr, 0, 0, W, horizon + 300);
    fillLinear(cr, 0, 0, 0, horizon, stops);
}

// Unlike the sky, the water gradient spans exactly the area filled, from the waterline to the
// bottom edge, so the stops are fractions of the visible water.
void sea(cairo_t* cr, double top, Stops stops) {
    rect(cr, 0, top, W, H - top);
    fillLinear(cr, 0, top, 0, H, stops);
}

// Little crescents of light and shade that grow towards the viewer.
void waveMarks(cairo_t* cr, double top, double bottom, int count, Color light, Color dark, Rng& rng) {
    // Round caps soften the ends of the strokes. The setting stays on the context after the
    // function returns, so later strokes inherit it unless they set their own or a restore undoes
    // it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // The exponent below 1 pushes marks towards the bottom: a draw of 0.5 becomes about 0.57.
        // d turns y back into a depth from 0 at top to 1 at bottom, which needs top and bottom to
        // differ.
        const double y = top + (bottom - top) * std::pow(rng.next(), 0.8), d = (y - top) / (bottom - top);
        // w is half the length of a mark. At d = 0.5 it is 33 before the random factor, and the
        // line width set below is 2.95, so length and thickness grow together. The range for x
        // passes both edges so that marks are also cut off by the border.
        const double x = rng.uniform(-20, W + 20), w = (8 + 50 * d) * rng.uniform(0.6, 1.4);
        cairo_set_line_width(cr, 1.2 + 3.5 * d);
        cairo_move_to(cr, x - w, y);
        // Both control points are raised by 0.22 w, and a cubic curve reaches three quarters of
        // that, so the crest stands about 0.165 w above the ends.
        cairo_curve_to(cr, x - w * 0.4, y - w * 0.22, x + w * 0.4, y - w * 0.22, x + w, y);
        setColor(cr, rng.chance(0.55) ? light : dark);
        cairo_stroke(cr);
    }
}

// Scatters pale flat ellipses in a column below a light source; callers pass the x of their sun as
// cx. top and bottom must differ, since the depth d divides by their distance.
void glitter(cairo_t* cr, double cx, double top, double bottom, double spread, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double y = rng.uniform(top, bottom), d = (y - top) / (bottom - top);
        // Multiplying two random numbers crowds the sparkles around cx and thins them out
        // sideways. The reach grows with depth, from 0.3 of spread at the top to 1.3 of it at the
        // bottom.
        const double x = cx + rng.uniform(-1, 1) * spread * (0.3 + d) * rng.next();
        ellipse(cr, x, y, (6 + 30 * d) * rng.uniform(0.4, 1.2), 1 + 2.5 * d);
        fillColor(cr, hex(0xFFFBE6, rng.uniform(0.4, 0.95)));
    }
}

void gulls(cairo_t* cr, int count, double x0, double x1, double y0, double y1, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double y = rng.uniform(y0, y1);
        bird(cr, rng.uniform(x0, x1), y, rng.uniform(12, 26), hex(0x3A4A5A));
    }
}

// A boat with its reflection and a ring of foam where the hull meets the water.
void boatOnWater(cairo_t* cr, double x, double y, double size, Color hull, Color sail, Rng& rng, bool flip) {
    // The reflection draws its random numbers from this copy, so the real boat below starts from
    // the same rng state and the two match. Passing rng to both would give the reflection
    // different details from the boat.
    Rng copy = rng;
    // The reflection goes down first so that the hull and the foam ring cover its upper edge. Its
    // first position, y + size * 0.05, is also the centre of the foam ellipse, so keep the two
    // together.
    reflect(cr, y + size * 0.05, y + size * 0.04, y + size * 1.2, 0.22,
            [&] { sailboat(cr, x, y, size, hull, sail, copy, flip); });
    sailboat(cr, x, y, size, hull, sail, rng, flip);
    ellipse(cr, x, y + size * 0.05, size * 0.55, size * 0.03);
    // The width scales with the boat but stops at 1.5, which keeps the foam visible on small
    // distant boats: below a size of 125 the lower limit applies.
    cairo_set_line_width(cr, std::max(1.5, size * 0.012));
    setColor(cr, hex(0xFFFFFF, 0.7));
    cairo_stroke(cr);
}

// Lays three rows of stones over a dark rectangle that shows through as the joints. The stones are
// inset by 2 on each side, leaving joints 4 wide. Stone length is fixed at 76 and only the height
// follows the wall: a wall 60 high gets rows of 20 with stones 16 high.
void stoneWall(cairo_t* cr, double x0, double x1, double y0, double y1, Color c, Rng& rng) {
    rect(cr, x0, y0, x1 - x0, y1 - y0);
    fillColor(cr, darken(c, 0.35));
    const double bh = (y1 - y0) / 3;
    for (int row = 0; row < 3; ++row)
        for (double x = x0 - (row % 2) * 40; x < x1; x += 80) {
            // The middle row starts 40 further left, half of the 80 step, so its joints fall
            // between those of its neighbours. The last stone of a row may run past x1, which goes
            // unseen when the wall ends at the canvas edge.
            roundedRect(cr, x + 2, y0 + row * bh + 2, 76, bh - 4, 5);
            fillColor(cr, rng.vary(c, 0.07));
        }
}

// x is the centre of the barrel and baseY the ground it stands on; the width follows from the
// height.
void barrel(cairo_t* cr, double x, double baseY, double h) {
    const double w = h * 0.7;
    cairo_move_to(cr, x - w * 0.42, baseY);
    // The side bulges from 0.42 w at the ends to about 0.52 w halfway up (a quarter of 0.42 plus
    // three quarters of 0.55). The hoops below use 0.52 w as their half width for that reason.
    cairo_curve_to(cr, x - w * 0.55, baseY - h * 0.35, x - w * 0.55, baseY - h * 0.65, x - w * 0.42, baseY - h);
    cairo_line_to(cr, x + w * 0.42, baseY - h);
    cairo_curve_to(cr, x + w * 0.55, baseY - h * 0.65, x + w * 0.55, baseY - h * 0.35, x + w * 0.42, baseY);
    cairo_close_path(cr);
    fillLinear(cr, x - w / 2, 0, x + w / 2, 0, {{0, hex(0x8A5A2E)}, {0.4, hex(0xB57B43)}, {1, hex(0x6A4220)}});
    for (double f : {0.18, 0.82}) {
        rect(cr, x - w * 0.52, baseY - h * f - h * 0.04, w * 1.04, h * 0.07);
        fillColor(cr, hex(0x4A4A4A));
    }
}

// Here x is the left edge, not the centre as in barrel, and baseY is again the ground line.
void crate(cairo_t* cr, double x, double baseY, double s) {
    rect(cr, x, baseY - s, s, s);
    fillLinear(cr, x, 0, x + s, 0, {{0, hex(0xC89A5A)}, {1, hex(0x9A6E3A)}});
    cairo_set_line_width(cr, s * 0.08);
    setColor(cr, hex(0x7A5428));
    // The outline is inset by half the line width, 0.04 s, so the outer edge of the frame lies
    // flush with the box. The diagonal joins the same path and is stroked together with it.
    rect(cr, x + s * 0.04, baseY - s * 0.96, s * 0.92, s * 0.92);
    cairo_move_to(cr, x + s * 0.08, baseY - s * 0.08);
    cairo_line_to(cr, x + s * 0.92, baseY - s * 0.92);
    cairo_stroke(cr);
}

// Hangs a cord between two points and sets pennants along it. The cord is a cubic curve whose two
// inner control points are lowered by sag, so with level ends it drops by three quarters of sag in
// the middle.
void flagLine(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, Rng& rng) {
    const std::vector<Color> colours = {hex(0xE74C3C), hex(0xF1C40F), hex(0x3498DB), hex(0x2ECC71), hex(0xFFFFFF),
                                        hex(0x9B59B6), hex(0xE67E22)};
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x555555));
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x0 + 2 * (x1 - x0) / 3, y1 + sag, x1, y1);
    cairo_stroke(cr);
    // Spacing is measured on the straight distance, not along the sagging cord. From (0, 700) to
    // (700, 760) the distance is about 702.6, so n is 18 and 17 pennants hang, none at the ends. A
    // cord shorter than 76 gets none, and the division by n is then never reached.
    const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 38);
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        // Evaluates the same cubic as the cairo_curve_to above, with the control points written
        // out again. If one is altered without the other, the pennants leave the cord.
        const double x = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) / 3) + 3 * u * t * t * (x0 + 2 * (x1 - x0) / 3) + t * t * t * x1;
        const double y = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) + t * t * t * y1;
        cairo_move_to(cr, x - 12, y);
        cairo_line_to(cr, x + 12, y);
        cairo_line_to(cr, x, y + 28);
        cairo_close_path(cr);
        fillColor(cr, colours[static_cast<std::size_t>(i + rng.range(0, 1)) % colours.size()]);
    }
}

}  // namespace

void drawHarbour(cairo_t* cr, Rng& rng) {
    sky(cr, 620, {{0, hex(0x5EA9E2)}, {0.7, hex(0xBFDDF0)}, {1, hex(0xFBE6CC)}});
    // Only the first entry names its type. The loop takes its element type from that one and the
    // bare braces convert to it, so the first entry has to keep the std::array.
    for (const auto& c : {std::array<double, 3>{260, 180, 360}, {900, 120, 260}, {1400, 230, 340}, {1880, 150, 250}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xCFE0EE), rng);
    gulls(cr, 9, 300, 1800, 260, 520, rng);

    // the green hill behind the town, a church on its brow
    ridgePath(cr, W, 470, 70, 0.0022, 41, H);
    // The ridge numbers 470, 70, 0.0022 and 41 come back in the ridgeY calls below, which use them
    // to find the ground under the trees and the church. Change them together or these will float
    // above the hill or sink into it.
    fillLinear(cr, 0, 380, 0, 700, {{0, hex(0x8DBE78)}, {1, hex(0x5E9A55)}});
    for (int i = 0; i < 34; ++i) {
        const double x = rng.uniform(0, W);
        roundTree(cr, x, ridgeY(x, 470, 70, 0.0022, 41) + rng.uniform(30, 120), rng.uniform(60, 90), hex(0x4F8A45), rng);
    }
    {
        // The foot is set 90 below the ridge line, so the church stands in the slope rather than
        // balancing on its outline.
        const double cx = 1480, base = ridgeY(1480, 470, 70, 0.0022, 41) + 90;
        rect(cr, cx - 45, base - 300, 90, 300);
        fillLinear(cr, cx - 45, 0, cx + 45, 0, {{0, hex(0xF4EBDD)}, {1, hex(0xC9BBA5)}});
        cairo_move_to(cr, cx - 55, base - 300);
        cairo_line_to(cr, cx, base - 430);
        cairo_line_to(cr, cx + 55, base - 300);
        cairo_close_path(cr);
        fillLinear(cr, cx - 55, 0, cx + 55, 0, {{0, hex(0x5E8A9A)}, {1, hex(0x3A6070)}});
        circle(cr, cx, base - 250, 22);
        fillColor(cr, hex(0xFFFFFF));
        window(cr, cx - 14, base - 200, 28, 50, hex(0xE8DCC8), hex(0x4A5A6A), true);
        // The nave begins where the tower ends, at cx + 45, and shares its base line.
        rect(cr, cx + 45, base - 150, 160, 150);
        fillLinear(cr, cx + 45, 0, cx + 205, 0, {{0, hex(0xEADFCC)}, {1, hex(0xC4B49A)}});
    }

    // terraces of houses down to the quay
    const std::vector<Color> walls = {hex(0xF28C74), hex(0xF6CF6A), hex(0x6FC2BE), hex(0xF7EEDC), hex(0xF4A7B9),
                                      hex(0x8CB9E0), hex(0xE9A85B), hex(0xB8D98A), hex(0xF3DDB0), hex(0xD97B6A)};
    const std::vector<Color> roofs = {hex(0xB0553E), hex(0x8E3B2E), hex(0x6E4E3E), hex(0x3F5E7A)};
    // Tiers run from the farthest to the nearest, with base lines at 640, 755, 870 and 985. Walls
    // are at least 160 high and the tiers only 115 apart, so a nearer row overlaps the feet of the
    // one behind it.
    for (int tier = 0; tier < 4; ++tier) {
        const double base = 640 + tier * 115;
        // The row starts up to 60 left of the picture and runs on past the right edge, so that no
        // gap opens at the borders.
        double x = -60 + rng.uniform(0, 60);
        while (x < W + 40) {
            const double w = rng.uniform(95, 150), h = rng.uniform(160, 230) + tier * 15;
            HouseStyle s{rng.pick(walls), rng.pick(roofs)};
            s.roofPitch = rng.uniform(0.35, 0.6);
            // Distant walls are paler to suggest haze: the amount is 0.36 for the rear tier, then
            // 0.24 and 0.12, and 0 for the front one.
            s.wall = lighten(s.wall, 0.12 * (3 - tier));
            townHouse(cr, x, base, w, h, s, rng);
            // Houses normally touch, as x moves on by exactly their width. About one in seven is
            // followed by a gap of 20 to 60, where the tier behind or the hill can be seen.
            x += w + (rng.chance(0.15) ? rng.uniform(20, 60) : 0);
        }
        // The bushes come after the houses of their own tier and before the next tier, so they
        // stand in front of the one and behind the other.
        for (int i = 0; i < 5; ++i) bush(cr, rng.uniform(0, W), base + 5, rng.uniform(70, 110), hex(0x5A9A4A), rng);
    }

    // quay
    const double quay = 1000, water = 1060;
    // The pavement reaches from 982 to 1004. It covers the foot of the front tier at 985 and is
    // overlapped by the wall that starts at 1000, so no seam is left on either side.
    rect(cr, 0, quay - 18, W, 22);
    fillColor(cr, hex(0xD9CDB5));
    stoneWall(cr, 0, W, quay, water, hex(0xB8AA92), rng);
    flagLine(cr, 0, 700, 700, 760, 80, rng);
    flagLine(cr, 1250, 760, 2048, 690, 90, rng);
    for (double lx : {180.0, 760.0, 1340.0, 1900.0}) lampPost(cr, lx, quay - 10, 190, hex(0x2F3B45), false);
    const std::vector<Color> shirts = {hex(0xE74C3C), hex(0x3498DB), hex(0xF1C40F), hex(0x1ABC9C), hex(0xFFFFFF),
                                       hex(0x9B59B6), hex(0xE67E22)};
    for (int i = 0; i < 16; ++i)
        person(cr, rng.uniform(40, W - 40), quay - 8 + rng.uniform(-4, 4), rng.uniform(78, 92), rng.pick(shirts),
               rng.pick(std::vector<Color>{hex(0x2C3E50), hex(0x34495E), hex(0x7F6A50)}), rng);
    for (int i = 0; i < 5; ++i) barrel(cr, 420 + i * 330 + rng.uniform(-40, 40), quay - 6, 56);
    crate(cr, 1000, quay - 6, 60);
    crate(cr, 1062, quay - 6, 52);
    // Stacked on the first crate: that one stands at quay - 6 and is 60 high, so its top, and the
    // base of this one, is quay - 66.
    crate(cr, 1020, quay - 66, 50);

    sea(cr, water, {{0, hex(0x4BA8C4)}, {1, hex(0x1D5B84)}});
    // No drawing callback is passed here, unlike with reflect, so this can work only from what is
    // already on the canvas. It has to follow the town, the quay and the fresh water, and come
    // before the pier and the boats, which would otherwise be included.
    mirror(cr, water, H - water, 0.45, 6);
    waterRipples(cr, 0, W, water + 5, H, 500, hex(0xFFFFFF, 0.35), rng);

    // pier to the right with a little harbour light
    rect(cr, 1700, water + 200, W - 1700, 60);
    fillColor(cr, hex(0x8E7B63));
    // The posts start 5 above the lower edge of the deck, so deck and posts join without a gap.
    for (double px = 1710; px < W; px += 70) {
        rect(cr, px, water + 255, 16, 90);
        fillColor(cr, hex(0x5E4B38));
    }
    // The little tower is 140 high from water + 60, which puts its foot on the deck at water +
    // 200.
    rect(cr, 1740, water + 60, 50, 140);
    fillLinear(cr, 1740, 0, 1790, 0, {{0, hex(0xF4F1EA)}, {1, hex(0xC9C3B5)}});
    rect(cr, 1740, water + 90, 50, 30);
    fillColor(cr, hex(0xD9463A));
    rect(cr, 1735, water + 30, 60, 30);
    fillColor(cr, hex(0x33414D));
    circle(cr, 1765, water + 45, 11);
    fillColor(cr, hex(0xFFE27A));
    // moored boats
    struct Boat {
        double x, y, size;
    };
    std::vector<Boat> boats = {{250, 1180, 240}, {620, 1230, 300}, {1040, 1170, 210}, {1430, 1260, 330}, {1820, 1190, 250},
                               {850, 1420, 380}, {300, 1470, 360}};
    // A larger y means nearer to the viewer, so sorting by y paints near boats over far ones.
    // Colours and flips are drawn in the loop after the sort, hence a change of position can also
    // reshuffle the colours.
    std::sort(boats.begin(), boats.end(), [](const Boat& a, const Boat& b) { return a.y < b.y; });
    const std::vector<Color> hulls = {hex(0x2E6DA4), hex(0xC0392B), hex(0xF5F5F0), hex(0x27AE60), hex(0xF39C12)};
    for (const Boat& b : boats)
        boatOnWater(cr, b.x, b.y, b.size, rng.pick(hulls), rng.pick(std::vector<Color>{hex(0xFDFBF5), hex(0xF7E7C4), hex(0xFFD9C8)}),
                    rng, rng.chance(0.5));
    for (int i = 0; i < 6; ++i) {
        const double bx = rng.uniform(100, 1600), by = rng.uniform(1300, 1500);
        ellipse(cr, bx, by + 4, 24, 5);
        fillColor(cr, hex(0xFFFFFF, 0.5));
        cairo_move_to(cr, bx - 16, by);
        cairo_curve_to(cr, bx - 16, by - 30, bx + 16, by - 30, bx + 16, by);
        cairo_close_path(cr);
        // The stops run across the buoy from its light left side to its dark right side. Odd buoys
        // are red, even ones white.
        fillLinear(cr, bx - 16, 0, bx + 16, 0, {{0, i % 2 ? hex(0xF0604F) : hex(0xFFFFFF)}, {1, i % 2 ? hex(0xA8322A) : hex(0xC8C8C8)}});
    }
}

void drawSailingSea(cairo_t* cr, Rng& rng) {
    const double horizon = 760;
    sky(cr, horizon, {{0, hex(0x2F7FCC)}, {0.6, hex(0x7EB9E6)}, {1, hex(0xD4EDF7)}});
    glow(cr, 420, 210, 480, hex(0xFFF7D6, 0.85));
    circle(cr, 420, 210, 75);
    fillColor(cr, hex(0xFFFBEA));
    for (const auto& c : {std::array<double, 3>{1000, 260, 520}, {1650, 180, 420}, {250, 560, 300}, {1350, 520, 260},
                          {1900, 600, 240}, {700, 640, 200}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xC6D9EA), rng);
    gulls(cr, 10, 800, 1900, 300, 620, rng);

    // islands on the horizon with a white village and a lighthouse
    auto island = [&](double x0, double x1, double h, Color c, std::uint32_t seed) {
        // The height is a sine arch that is zero at both ends, and the noise multiplies it instead
        // of being added, so the coast still meets the horizon at the ends. x1 must be greater
        // than x0, because t divides by their distance.
        cairo_move_to(cr, x0, horizon);
        for (double x = x0; x <= x1; x += 4) {
            const double t = (x - x0) / (x1 - x0);
            cairo_line_to(cr, x, horizon - h * std::sin(t * M_PI) * (0.75 + 0.25 * fbm1(x * 0.01, seed)));
        }
        cairo_close_path(cr);
        fillLinear(cr, 0, horizon - h, 0, horizon, {{0, c}, {1, darken(c, 0.15)}});
    };
    island(80, 820, 150, hex(0x7FA88E), 5);
    island(1450, 2000, 90, hex(0x9AB8B6), 6);
    for (int i = 0; i < 22; ++i) {
        // The numbers 80 and 740 repeat the start and width of the first island, so the houses
        // follow its arch. At x = 450 the sine is 1 and y falls between 663 and 718, on the
        // hillside below the summit.
        const double x = rng.uniform(260, 640), y = horizon - 20 - 110 * std::sin((x - 80) / 740 * M_PI) * rng.uniform(0.2, 0.7);
        rect(cr, x, y - 16, 22, 16);
        fillColor(cr, hex(0xF7F4EC));
        rect(cr, x - 2, y - 20, 26, 5);
        fillColor(cr, rng.chance(0.5) ? hex(0x3B7DC4) : hex(0xC05B45));
    }
    rect(cr, 720, horizon - 120, 14, 60);
    fillColor(cr, hex(0xFFFFFF));
    rect(cr, 720, horizon - 100, 14, 12);
    fillColor(cr, hex(0xD9463A));

    // The water comes after the islands and the village, so whatever reaches below the horizon is
    // cut off in a straight line.
    sea(cr, horizon, {{0, hex(0x6EBFD6)}, {0.3, hex(0x3A93C4)}, {1, hex(0x174F86)}});
    glitter(cr, 420, horizon + 5, H, 500, 700, rng);
    waveMarks(cr, horizon + 4, H, 2600, hex(0xE8F6FF, 0.55), hex(0x0F3F6A, 0.35), rng);

    struct Boat {
        double x, y, size;
    };
    std::vector<Boat> boats;
    for (int i = 0; i < 12; ++i) {
        // The product of two draws favours small values, which places more boats in the distance
        // than close up.
        const double d = rng.uniform(0, 1) * rng.uniform(0.3, 1);
        // Position and size both follow d, which gives the perspective: d = 0.5 puts a boat at y =
        // 1060 with size 260. Changing one factor alone would make boats look too big or too small
        // for their distance.
        boats.push_back({rng.uniform(80, W - 80), horizon + 20 + d * 560, 50 + d * 420});
    }
    // Two large boats at fixed places give the scene a foreground whatever the random ones do.
    // They are added before the sort so that they too are painted in depth order.
    boats.push_back({1250, 1320, 520});
    boats.push_back({380, 1220, 380});
    std::sort(boats.begin(), boats.end(), [](const Boat& a, const Boat& b) { return a.y < b.y; });
    const std::vector<Color> sails = {hex(0xFFFFFF), hex(0xFCEFD2), hex(0xF25C54), hex(0xF7B538), hex(0x3D84C6),
                                      hex(0xFFFFFF), hex(0x7BC67B), hex(0xB36FD1)};
    const std::vector<Color> hulls = {hex(0xFFFFFF), hex(0x1F4E79), hex(0xC0392B), hex(0x2C3E50), hex(0xF4D03F)};
    for (const Boat& b : boats) {
        // a fan of foam behind the boat
        cairo_set_line_width(cr, std::max(1.5, b.size * 0.015));
        setColor(cr, hex(0xFFFFFF, 0.55));
        for (int k = 1; k <= 3; ++k) {
            cairo_move_to(cr, b.x - b.size * 0.4, b.y + b.size * 0.02);
            // The three lines fan out to the left, ending 0.95, 1.3 and 1.65 sizes from the centre
            // of the boat. The boats below are all drawn with flip set to false, so the wake lies
            // on the same side for the whole fleet.
            cairo_line_to(cr, b.x - b.size * (0.6 + 0.35 * k), b.y + b.size * 0.02 * k);
        }
        cairo_stroke(cr);
        boatOnWater(cr, b.x, b.y, b.size, rng.pick(hulls), rng.pick(sails), rng, false);
    }

    // rocks in the corner, breaking the surf
    for (int i = 0; i < 70; ++i) {
        // This foam is laid down before the rock piles, so the rocks hide its inner part and it
        // shows around their edges.
        circle(cr, rng.uniform(-20, 420), rng.uniform(1390, 1470), rng.uniform(4, 16));
        fillColor(cr, hex(0xFFFFFF, rng.uniform(0.5, 0.9)));
    }
    rockPile(cr, 150, H + 20, 420, hex(0x7B7F86), rng);
    rockPile(cr, 1960, H + 30, 300, hex(0x85817A), rng);
    // a dolphin leaping
    cairo_save(cr);
    // The dolphin is described around its own origin, then moved and turned. With y pointing down
    // a negative angle turns anticlockwise, so -0.35, about 20 degrees, lifts the nose on the
    // positive x side.
    cairo_translate(cr, 1600, 1040);
    cairo_rotate(cr, -0.35);
    cairo_move_to(cr, -110, 20);
    cairo_curve_to(cr, -60, -50, 60, -60, 120, -10);
    cairo_curve_to(cr, 130, 0, 140, 10, 120, 12);
    cairo_curve_to(cr, 60, 0, 0, 10, -90, 40);
    cairo_close_path(cr);
    fillLinear(cr, 0, -60, 0, 40, {{0, hex(0x5B7C99)}, {1, hex(0xB8C9D6)}});
    cairo_move_to(cr, 0, -45);
    cairo_line_to(cr, 20, -85);
    cairo_line_to(cr, 40, -45);
    cairo_close_path(cr);
    fillColor(cr, hex(0x5B7C99));
    cairo_move_to(cr, -100, 25);
    cairo_line_to(cr, -150, 0);
    cairo_line_to(cr, -140, 50);
    cairo_close_path(cr);
    fillColor(cr, hex(0x5B7C99));
    circle(cr, 85, -18, 5);
    fillColor(cr, hex(0x1E2A35));
    // Returns to picture coordinates; without this the spray below would be shifted and tilted
    // along with the dolphin.
    cairo_restore(cr);
    for (int i = 0; i < 14; ++i) {
        circle(cr, 1600 + rng.uniform(-160, 160), 1110 + rng.uniform(-20, 20), rng.uniform(3, 9));
        fillColor(cr, hex(0xFFFFFF, 0.85));
    }
}

void drawLighthouse(cairo_t* cr, Rng& rng) {
    const double horizon = 840;
    sky(cr, horizon, {{0, hex(0x3F72B5)}, {0.45, hex(0x9DB7D8)}, {0.8, hex(0xF6C99A)}, {1, hex(0xFBE2B2)}});
    glow(cr, 430, 700, 560, hex(0xFFE2A0, 0.8));
    circle(cr, 430, 700, 95);
    fillColor(cr, hex(0xFFF1C9));
    for (const auto& c : {std::array<double, 3>{300, 330, 420}, {900, 220, 360}, {1500, 140, 300}, {1150, 520, 280},
                          {650, 540, 230}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFE9DA), hex(0xE4A9A0), rng);
    gulls(cr, 8, 500, 1400, 250, 600, rng);

    sea(cr, horizon, {{0, hex(0x8FB7CC)}, {0.25, hex(0x4C8DB5)}, {1, hex(0x1A4E78)}});
    glitter(cr, 430, horizon + 4, H, 420, 800, rng);
    waveMarks(cr, horizon + 4, H, 2000, hex(0xF6F2E4, 0.5), hex(0x0E3A5E, 0.35), rng);
    for (int i = 0; i < 4; ++i) {
        // The boat uses up a copy, and the shared generator then moves on by one step. The rest of
        // the scene therefore does not depend on how many numbers sailboat takes, and the step
        // gives the next boat a different starting state.
        Rng r = rng;
        sailboat(cr, 700 + i * 180, horizon + 20 + i * 6, 50 + i * 8, hex(0xFFFFFF), hex(0xFFF4E4), r, i % 2);
        rng.nextU64();
    }

    // the headland
    auto headland = [&] {
        // Builds the outline without painting it. It is needed once to fill and once to clip, and
        // cairo drops the path after either use, so it is kept as a callable.
        cairo_move_to(cr, 1000, H + 10);
        cairo_curve_to(cr, 1040, 1200, 1100, 900, 1180, 780);
        for (double x = 1180; x <= W + 10; x += 8) cairo_line_to(cr, x, 760 - 40 * std::sin((x - 1180) / 900 * M_PI) + 10 * fbm1(x * 0.01, 71));
        cairo_line_to(cr, W + 10, H + 10);
        cairo_close_path(cr);
    };
    headland();
    fillLinear(cr, 1000, 0, W, 0, {{0, hex(0x8A7565)}, {0.5, hex(0xA88E72)}, {1, hex(0x6E5A4C)}});
    cairo_save(cr);
    // From here to the matching restore, stones, bushes and grass are confined to the headland, so
    // they can be scattered roughly past its edges.
    headland();
    cairo_clip(cr);
    // Rows and stones advance by random steps that do not depend on the stone sizes, so stones may
    // overlap or leave cracks. Through the cracks the gradient filled above is visible.
    for (double y = 800; y < H + 60; y += rng.uniform(60, 90))
        for (double x = 980 + rng.uniform(-60, 0); x < W + 60; x += rng.uniform(110, 190)) {
            const double w = rng.uniform(120, 200), h = rng.uniform(70, 110);
            cairo_move_to(cr, x + rng.uniform(-10, 10), y + rng.uniform(-10, 10));
            cairo_line_to(cr, x + w + rng.uniform(-10, 10), y + rng.uniform(-15, 15));
            cairo_line_to(cr, x + w + rng.uniform(-15, 5), y + h + rng.uniform(-10, 10));
            cairo_line_to(cr, x + rng.uniform(-5, 15), y + h + rng.uniform(-10, 10));
            cairo_close_path(cr);
            const Color c = rng.vary(rng.pick(std::vector<Color>{hex(0xA38B74), hex(0x8E7A68), hex(0xB39A7E), hex(0x7E6C5E)}), 0.04);
            fillLinear(cr, x, y, x + w * 0.6, y + h, {{0, lighten(c, 0.22)}, {0.35, c}, {1, darken(c, 0.3)}});
        }
    for (int i = 0; i < 26; ++i) bush(cr, rng.uniform(1150, W), rng.uniform(900, 1450), rng.uniform(50, 90), hex(0x6E9A48), rng);
    // the grassy top
    cairo_move_to(cr, 1150, 830);
    cairo_curve_to(cr, 1160, 800, 1175, 785, 1185, 775);
    // The same wave and noise seed as the headland top, but 5 higher, so the grass reaches right
    // up to the skyline and the clip trims the excess.
    for (double x = 1180; x <= W + 10; x += 8) cairo_line_to(cr, x, 755 - 40 * std::sin((x - 1180) / 900 * M_PI) + 10 * fbm1(x * 0.01, 71));
    cairo_line_to(cr, W + 10, 880);
    // The lower edge runs back from right to left to close the shape, with another wave and
    // another seed so that it does not simply copy the skyline.
    for (double x = W + 10; x >= 1150; x -= 20) cairo_line_to(cr, x, 850 + 25 * std::sin(x * 0.03) + 10 * fbm1(x * 0.05, 72));
    cairo_close_path(cr);
    fillLinear(cr, 0, 700, 0, 880, {{0, hex(0x9BC46A)}, {1, hex(0x5E9442)}});
    cairo_restore(cr);

    // lighthouse, keeper's cottage and the beams
    const double lx = 1560, base = 735, th = 560;
    const double bw = 120, tw = 80;
    auto tower = [&] {
        cairo_move_to(cr, lx - bw / 2, base);
        cairo_line_to(cr, lx - tw / 2, base - th);
        cairo_line_to(cr, lx + tw / 2, base - th);
        cairo_line_to(cr, lx + bw / 2, base);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    // One beam to each side, fading to nothing 1400 away. They are painted before the tower and
    // lantern, which cover the point where they meet.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, lx, base - th - 50);
        cairo_line_to(cr, lx + side * 1400, base - th - 250);
        cairo_line_to(cr, lx + side * 1400, base - th + 160);
        cairo_close_path(cr);
        fillLinear(cr, lx, 0, lx + side * 1400, 0, {{0, hex(0xFFF3B0, 0.55)}, {1, hex(0xFFF3B0, 0)}});
    }
    cairo_restore(cr);
    tower();
    fillColor(cr, hex(0xFBF8F0));
    cairo_save(cr);
    tower();
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        // Four bands, 65 high and 130 apart, start 40 below the top. They are wider than the tower
        // on purpose: the clip trims them to its sloping sides.
        rect(cr, lx - 100, base - th + 40 + i * 130, 200, 65);
        fillColor(cr, hex(0xD6453A));
    }
    // A translucent black layer over the right half shades the white and red alike and gives the
    // tower its roundness. It has to follow the bands to darken them.
    rect(cr, lx, base - th, bw, th);
    fillColor(cr, hex(0x000000, 0.18));
    cairo_restore(cr);
    window(cr, lx - 12, base - 260, 24, 40, hex(0x3A3A3A), hex(0x6A8AA0), true);
    window(cr, lx - 10, base - 430, 20, 34, hex(0x3A3A3A), hex(0x6A8AA0), true);
    rect(cr, lx - 70, base - th - 14, 140, 16);
    fillColor(cr, hex(0x2F3A44));
    rect(cr, lx - 44, base - th - 80, 88, 66);
    fillColor(cr, hex(0x2F3A44));
    rect(cr, lx - 36, base - th - 74, 72, 56);
    fillColor(cr, hex(0xFFF1A8));
    // Centred on the lit pane, which spans base - th - 74 to base - th - 18. The roof comes
    // afterwards and stays clear of the glow.
    glow(cr, lx, base - th - 46, 150, hex(0xFFF6C0, 0.9));
    cairo_move_to(cr, lx - 52, base - th - 80);
    cairo_curve_to(cr, lx - 40, base - th - 130, lx + 40, base - th - 130, lx + 52, base - th - 80);
    cairo_close_path(cr);
    fillColor(cr, hex(0xC23B30));
    rect(cr, lx - 3, base - th - 150, 6, 30);
    fillColor(cr, hex(0x2F3A44));
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x2F3A44));
    // Twelve posts from lx - 66 to lx + 66 and the handrail gather in one path, stroked once
    // below.
    for (double gx = lx - 66; gx <= lx + 66; gx += 12) {
        cairo_move_to(cr, gx, base - th - 14);
        cairo_line_to(cr, gx, base - th - 34);
    }
    cairo_move_to(cr, lx - 70, base - th - 34);
    cairo_line_to(cr, lx + 70, base - th - 34);
    cairo_stroke(cr);
    house(cr, 1700, 760, 150, 110, HouseStyle{hex(0xF7F2E8), hex(0x35506A)}, rng);
    fence(cr, 1300, 1480, 800, 50, hex(0xF2EEE6));
    for (int i = 0; i < 80; ++i) {
        const double x = rng.uniform(1200, W), y = rng.uniform(790, 870);
        flower(cr, x, y, rng.uniform(5, 8), rng.pick(std::vector<Color>{hex(0xFFFFFF), hex(0xF4D03F), hex(0xE88AB0)}),
               hex(0xF1C40F), 5);
    }

    // surf at the foot of the cliff
    for (int i = 0; i < 260; ++i) {
        const double t = rng.uniform(0.15, 1.0), u = 1 - t;
        // Follows the cliff edge of the headland from top to bottom with the same control points
        // in reverse order. At t = 0.5 x is 1075. If the cliff curve is reshaped, these two lines
        // must follow.
        const double ex = u * u * u * 1180 + 3 * u * u * t * 1100 + 3 * u * t * t * 1040 + t * t * t * 1000;
        const double ey = u * u * u * 780 + 3 * u * u * t * 900 + 3 * u * t * t * 1200 + t * t * t * H;
        // Foam spreads to the left, out to sea, and both its reach and its largest radius grow
        // with t: at t = 0.5 up to 35 away and 16 in radius, at the foot up to 70 and 24.
        circle(cr, ex - rng.uniform(0, 70) * t, ey + rng.uniform(-20, 20), rng.uniform(4, 8 + 16 * t));
        fillColor(cr, hex(0xFFFFFF, rng.uniform(0.5, 0.95)));
    }
    for (int i = 0; i < 80; ++i) {
        circle(cr, rng.uniform(800, 1200), rng.uniform(1270, 1330), rng.uniform(4, 14));
        fillColor(cr, hex(0xFFFFFF, rng.uniform(0.5, 0.9)));
    }
    rockPile(cr, 1000, 1310, 380, hex(0x6E6660), rng);
    rockPile(cr, 960, 1500, 420, hex(0x77706A), rng);

    // dunes in the left corner
    cairo_move_to(cr, -10, 1290);
    cairo_curve_to(cr, 200, 1240, 420, 1300, 640, 1400);
    cairo_curve_to(cr, 720, 1440, 760, 1500, 780, H + 10);
    cairo_line_to(cr, -10, H + 10);
    cairo_close_path(cr);
    fillLinear(cr, 0, 1240, 0, H, {{0, hex(0xF4DDB0)}, {1, hex(0xD9B982)}});
    grassBlades(cr, 0, 560, 1300, 1450, 220, hex(0x7A8E3A), hex(0xC9C77A), 70, rng);
    rowboat(cr, 380, 1440, 240, hex(0x3A78B0));
}

void drawTropicalBeach(cairo_t* cr, Rng& rng) {
    const double horizon = 640;
    sky(cr, horizon, {{0, hex(0x1688D8)}, {0.6, hex(0x6CC4EE)}, {1, hex(0xCFF2FA)}});
    glow(cr, 1700, 160, 420, hex(0xFFFFE0, 0.85));
    circle(cr, 1700, 160, 70);
    fillColor(cr, hex(0xFFFFF2));
    for (const auto& c : {std::array<double, 3>{350, 260, 380}, {1000, 180, 300}, {1350, 420, 260}, {600, 520, 200},
                          {1900, 520, 220}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xC2E0F0), rng);
    gulls(cr, 6, 700, 1500, 280, 520, rng);

    // sea in bands of blue to turquoise
    sea(cr, horizon, {{0, hex(0x1A6FB0)}, {0.2, hex(0x1E8EC2)}, {0.5, hex(0x2EC4C6)}, {0.75, hex(0x7FE3D6)}, {1, hex(0xBFF3E6)}});
    // a green island with palms on the horizon and huts on stilts
    cairo_move_to(cr, 1350, horizon + 2);
    cairo_curve_to(cr, 1450, horizon - 70, 1700, horizon - 90, 1850, horizon + 2);
    cairo_close_path(cr);
    fillColor(cr, hex(0x3E8E5A));
    for (int i = 0; i < 6; ++i) palmTree(cr, 1420 + i * 75, horizon - 30 + (i % 2) * 10, 110, rng.uniform(-0.15, 0.15), rng);
    for (int i = 0; i < 4; ++i) {
        const double hx = 160 + i * 130, hy = horizon + 40;
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0x6A4A2A));
        // The stilts end at hy - 40, while the hut wall painted next reaches down to hy - 35, so
        // the wall hides their upper ends.
        for (double px : {hx - 40.0, hx + 40.0}) {
            cairo_move_to(cr, px, hy - 40);
            cairo_line_to(cr, px, hy + 10);
        }
        cairo_stroke(cr);
        rect(cr, hx - 45, hy - 75, 90, 40);
        fillColor(cr, hex(0xC9A26A));
        cairo_move_to(cr, hx - 60, hy - 70);
        cairo_line_to(cr, hx, hy - 115);
        cairo_line_to(cr, hx + 60, hy - 70);
        cairo_close_path(cr);
        fillColor(cr, hex(0xA8813E));
        rect(cr, hx - 12, hy - 65, 24, 30);
        fillColor(cr, hex(0x5A3A1E));
    }
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0x8A6A42));
    // The walkway lies at hy + 8, just above the lower ends of the stilts, and extends past the
    // outermost huts on both sides.
    cairo_move_to(cr, 100, horizon + 48);
    cairo_line_to(cr, 640, horizon + 48);
    cairo_stroke(cr);
    // Marks may fall as low as 1040, beyond parts of the waterline. The sand painted later covers
    // those, so this has to come before the shore.
    waveMarks(cr, horizon + 5, 1040, 1400, hex(0xFFFFFF, 0.5), hex(0x0E5A7A, 0.25), rng);
    glitter(cr, 1700, horizon + 5, 1000, 300, 300, rng);
    for (int i = 0; i < 3; ++i) {
        Rng r = rng;
        sailboat(cr, 820 + i * 260, horizon + 40 + i * 30, 80 + i * 30, hex(0xFFFFFF), i == 1 ? hex(0xF25C54) : hex(0xFFFFFF), r, i == 2);
        // As with the boats in drawLighthouse, a single step per boat keeps the rest of the scene
        // independent of what sailboat draws from its copy.
        rng.nextU64();
    }

    // the shore: wet sand, foam, dry sand
    auto shore = [&](double off) {
        // Builds everything below a wavy waterline that is lowered by off. Used with 0 for wet
        // sand and with 45 for dry sand, it leaves a damp strip 45 high with parallel edges.
        cairo_move_to(cr, -10, H + 10);
        for (double x = -10; x <= W + 10; x += 8) cairo_line_to(cr, x, 1020 + off + 40 * std::sin(x * 0.004 + 1) + 14 * fbm1(x * 0.01, 81));
        cairo_line_to(cr, W + 10, H + 10);
        cairo_close_path(cr);
    };
    shore(0);
    fillColor(cr, hex(0xE2C48E));
    cairo_set_line_width(cr, 10);
    for (int k = 0; k < 3; ++k) {
        for (double x = -10; x <= W + 10; x += 8) {
            // Repeats the wave and noise of the shore so that the foam follows the waterline. The
            // first line lies about 10 above it, the others 28 and 56 further out, and the small
            // extra ripple is shifted by k so the three lines are not identical.
            const double y = 1010 - k * 28 + 40 * std::sin(x * 0.004 + 1) + 14 * fbm1(x * 0.01, 81) + 6 * std::sin(x * 0.05 + k);
            // Only the first sample, x = -10, satisfies the test and starts a new line; the next
            // one is already at -2.
            x < -9 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        setColor(cr, hex(0xFFFFFF, 0.85 - k * 0.25));
        cairo_stroke(cr);
    }
    shore(45);
    fillLinear(cr, 0, 1050, 0, H, {{0, hex(0xF6E2B5)}, {1, hex(0xEBCB8F)}});
    // ripples in the sand
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 120; ++i) {
        const double x = rng.uniform(0, W), y = rng.uniform(1120, H), w = rng.uniform(30, 80);
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 2, y - 8, x + w / 2, y - 8, x + w, y);
        setColor(cr, hex(0xD4B077, 0.6));
        cairo_stroke(cr);
    }
    // palms
    palmTree(cr, 180, 1330, 900, 0.38, rng);
    palmTree(cr, 420, 1180, 700, 0.28, rng);
    palmTree(cr, 1930, 1300, 820, -0.35, rng);
    // umbrella, towel, ball, sandcastle and things along the beach
    const double ux = 1200, uy = 1300;
    cairo_set_line_width(cr, 10);
    setColor(cr, hex(0xF4F1EA));
    cairo_move_to(cr, ux, uy);
    // The pole ends at y = 970, inside the canopy, which is painted afterwards and covers the tip.
    cairo_line_to(cr, ux - 30, uy - 330);
    cairo_stroke(cr);
    {
        // canopy: a low dome of alternating panels fanning out from the top
        const double cx = ux - 30, cy = uy - 380;
        auto dome = [&] {
            cairo_move_to(cr, cx - 300, cy + 70);
            cairo_curve_to(cr, cx - 250, cy - 60, cx + 250, cy - 60, cx + 300, cy + 70);
            // The lower rim runs back from right to left in eight steps of 75, its points
            // alternating between 14 lower and level, which makes the scalloped hem.
            for (int k = 8; k >= 0; --k) {
                const double px = cx - 300 + 600.0 * k / 8;
                cairo_line_to(cr, px, cy + 70 + (k % 2 ? 0 : 14));
            }
            cairo_close_path(cr);
        };
        cairo_save(cr);
        dome();
        cairo_clip(cr);
        // Clipping used up the path, so the dome is built again for the red base coat. That coat
        // is needed near the upper curve, which the straight-edged panels below do not reach.
        dome();
        fillColor(cr, hex(0xE84A3F));
        for (int i = 0; i < 8; ++i) {
            cairo_move_to(cr, cx, cy - 40);
            // Each panel is a triangle from a point above the dome to cy + 90, lower than the
            // deepest scallop at cy + 84; the clip gives it its curved top and hem.
            cairo_line_to(cr, cx - 300 + 600.0 * i / 8, cy + 90);
            cairo_line_to(cr, cx - 300 + 600.0 * (i + 1) / 8, cy + 90);
            cairo_close_path(cr);
            fillColor(cr, i % 2 ? hex(0xFFFFFF) : hex(0xE84A3F));
        }
        dome();
        fillLinear(cr, cx - 300, cy - 40, cx + 300, cy + 80, {{0, hex(0xFFFFFF, 0.25)}, {1, hex(0x000000, 0.2)}});
        cairo_restore(cr);
    }
    ellipse(cr, ux + 60, uy + 20, 300, 45);
    fillColor(cr, hex(0x000000, 0.12));
    cairo_save(cr);
    cairo_translate(cr, ux - 180, uy + 60);
    cairo_rotate(cr, -0.08);
    for (int i = 0; i < 6; ++i) {
        rect(cr, i * 50, 0, 50, 120);
        fillColor(cr, i % 2 ? hex(0xF4D03F) : hex(0x2E86C1));
    }
    cairo_restore(cr);
    const double bx = 1560, by = 1380, br = 55;
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, bx, by);
        // Six wedges of 60 degrees each. Starting at the centre makes the arc a slice, and the
        // colour list needs exactly as many entries as there are wedges because i indexes it
        // directly.
        cairo_arc(cr, bx, by, br, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        fillColor(cr, std::vector<Color>{hex(0xE74C3C), hex(0xFFFFFF), hex(0x3498DB), hex(0xFFFFFF), hex(0xF1C40F), hex(0xFFFFFF)}[static_cast<std::size_t>(i)]);
    }
    circle(cr, bx - 18, by - 20, 14);
    fillColor(cr, hex(0xFFFFFF, 0.6));
    // sandcastle
    const double cx = 760, cy = 1420;
    for (int i = -1; i <= 1; ++i) {
        // Towers stand 90 apart, and the middle one is 50 taller, 170 instead of 120. The
        // battlements below repeat that extra height.
        rect(cr, cx + i * 90 - 35, cy - 120 - (i == 0 ? 50 : 0), 70, 120 + (i == 0 ? 50 : 0));
        fillLinear(cr, 0, cy - 170, 0, cy, {{0, hex(0xE9CF98)}, {1, hex(0xD2AF6E)}});
        for (int k = 0; k < 3; ++k) {
            // Three blocks of 18 at steps of 26 span exactly the tower width of 70. They sink 2
            // into the tower top so that no line shows between them.
            rect(cr, cx + i * 90 - 35 + k * 26, cy - 136 - (i == 0 ? 50 : 0), 18, 18);
            fillColor(cr, hex(0xE2C487));
        }
    }
    // The front wall is painted over the feet of the towers and sticks out 5 beyond the outer ones
    // on both sides.
    rect(cr, cx - 130, cy - 60, 260, 60);
    fillColor(cr, hex(0xDDBD80));
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x5A4A3A));
    cairo_move_to(cr, cx, cy - 170);
    cairo_line_to(cr, cx, cy - 240);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - 240);
    cairo_line_to(cr, cx + 45, cy - 225);
    cairo_line_to(cr, cx, cy - 210);
    cairo_close_path(cr);
    fillColor(cr, hex(0xE74C3C));
    // bucket and spade by the castle
    cairo_move_to(cr, 540, 1500);
    cairo_line_to(cr, 525, 1410);
    cairo_line_to(cr, 625, 1410);
    cairo_line_to(cr, 610, 1500);
    cairo_close_path(cr);
    fillLinear(cr, 525, 0, 625, 0, {{0, hex(0x58D68D)}, {1, hex(0x1E8449)}});
    ellipse(cr, 575, 1410, 50, 10);
    fillColor(cr, hex(0x196F3D));
    cairo_set_line_width(cr, 4);
    setColor(cr, hex(0x145A32));
    // With y pointing down, angles between pi and 2 pi lie above the centre, so this arc is the
    // raised handle.
    cairo_arc(cr, 575, 1412, 48, M_PI * 1.05, M_PI * 1.95);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 10);
    setColor(cr, hex(0xF39C12));
    cairo_move_to(cr, 650, 1380);
    cairo_line_to(cr, 690, 1470);
    cairo_stroke(cr);
    cairo_move_to(cr, 675, 1460);
    cairo_line_to(cr, 715, 1445);
    cairo_line_to(cr, 735, 1500);
    cairo_line_to(cr, 700, 1510);
    cairo_close_path(cr);
    fillColor(cr, hex(0xE67E22));
    // a deck chair
    {
        const double dx = 1370, dy = 1250;
        cairo_set_line_width(cr, 9);
        setColor(cr, hex(0x9A6A3A));
        cairo_move_to(cr, dx, dy);
        cairo_line_to(cr, dx + 150, dy - 170);
        cairo_move_to(cr, dx + 170, dy);
        cairo_line_to(cr, dx + 60, dy - 110);
        cairo_move_to(cr, dx - 20, dy - 40);
        cairo_line_to(cr, dx + 200, dy - 40);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_move_to(cr, dx + 20, dy - 35);
        cairo_line_to(cr, dx + 140, dy - 165);
        cairo_line_to(cr, dx + 200, dy - 130);
        cairo_line_to(cr, dx + 170, dy - 30);
        cairo_close_path(cr);
        // Limits the stripes below to the fabric. They are drawn as plain upright bars, 14 wide at
        // steps of 28, and the scene behind shows between them.
        cairo_clip(cr);
        for (int i = 0; i < 8; ++i) {
            rect(cr, dx + i * 28, dy - 200, 14, 200);
            fillColor(cr, hex(0x2E86C1));
        }
        cairo_restore(cr);
    }
    // a surfboard stuck in the sand
    cairo_save(cr);
    cairo_translate(cr, 1640, 1230);
    cairo_rotate(cr, 0.12);
    // In the board's own coordinates it reaches from -410 to 30, so its lower end sits just below
    // the origin in the sand. The stripe runs from -405 to 25 and is narrow enough to stay within
    // the outline without a clip.
    ellipse(cr, 0, -190, 55, 220);
    fillLinear(cr, -55, 0, 55, 0, {{0, hex(0xFFB347)}, {1, hex(0xE8732C)}});
    rect(cr, -8, -405, 16, 430);
    fillColor(cr, hex(0xFFFFFF));
    cairo_restore(cr);
    // footprints from the water to the towel
    for (int i = 0; i < 12; ++i) {
        // Odd steps are moved 26 to the right, which separates left and right feet while the trail
        // heads down the beach.
        const double fx = 980 + i * 22 + (i % 2) * 26, fy = 1080 + i * 34;
        ellipse(cr, fx, fy, 9, 15);
        fillColor(cr, hex(0xCFAE74, 0.8));
    }
    // palm shadows
    cairo_save(cr);
    // Multiplying darkens the sand while keeping its ripples visible, where a normal fill would
    // paint over them. The surrounding save and restore matter: without them everything after this
    // would be multiplied too.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    ellipse(cr, 260, 1345, 160, 25);
    ellipse(cr, 1880, 1310, 140, 22);
    fillColor(cr, hex(0xE0C48E));
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        circle(cr, 120 + i * 46, 1380 + (i % 2) * 20, 24);
        // The centre of the gradient lies 10 left and 10 above that of the nut, which puts the
        // light on its upper left.
        fillRadial(cr, 110 + i * 46, 1370 + (i % 2) * 20, 30, {{0, hex(0x9A6B3C)}, {1, hex(0x5A3A1E)}});
    }
    // starfish, shells and a crab
    auto starfish = [&](double x, double y, double r, Color c) {
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between the full radius and 0.42 of it,
            // starting with an arm that points straight up. For r = 40 the inner corners lie at
            // 16.8.
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
            i ? cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr) : cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        fillRadial(cr, x, y, r, {{0, lighten(c, 0.2)}, {1, darken(c, 0.15)}});
    };
    starfish(620, 1240, 40, hex(0xF08A4B));
    starfish(1750, 1470, 50, hex(0xE85D75));
    starfish(300, 1480, 36, hex(0xF4B942));
    for (int i = 0; i < 24; ++i) {
        const double x = rng.uniform(0, W), y = rng.uniform(1150, H), r = rng.uniform(8, 16);
        // Starting below the centre makes cairo join that point to the upper half circle, so the
        // shell closes to a blunt tip at the bottom.
        cairo_move_to(cr, x, y + r * 0.4);
        cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillColor(cr, rng.pick(std::vector<Color>{hex(0xFFF4E6), hex(0xF8D7C4), hex(0xEBD1A8)}));
    }
    {
        const double kx = 1850, ky = 1180;
        ellipse(cr, kx, ky, 40, 26);
        fillColor(cr, hex(0xE2553F));
        cairo_set_line_width(cr, 6);
        setColor(cr, hex(0xC8432F));
        // s mirrors the legs to both sides, and all six share one path and one stroke. The lower
        // legs reach further out, 55, 59 and 63 from the middle.
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, kx + s * 30, ky + 5 + k * 6);
                cairo_line_to(cr, kx + s * (55 + k * 4), ky + 22 + k * 8);
            }
        cairo_stroke(cr);
        circle(cr, kx - 52, ky - 30, 14);
        circle(cr, kx + 52, ky - 30, 14);
        fillColor(cr, hex(0xE2553F));
        circle(cr, kx - 10, ky - 24, 6);
        circle(cr, kx + 10, ky - 24, 6);
        fillColor(cr, hex(0x222222));
    }
}

}  // namespace mediagen
