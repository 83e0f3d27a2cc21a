/*
 * Paints wood grain and a cartoon landscape with cairo. For wood, woodColor turns one point into a
 * colour out of layered noise, woodPanel runs it over a whole canvas, and fillWith uses such a
 * canvas as the paint for the current path. The landscape is built back to front from small shape
 * helpers, so the order of calls in drawLandscape decides what covers what. Sizes there are
 * fractions of the picture's width and height, which lets one drawing serve different formats. The
 * helpers leave their colour set in the context, so each shape sets its own before it paints.
 */
#include "Scenery.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace tools::mediagen_ui {

using namespace palette;

Rgb woodColor(double across, double along, uint32_t seed, int period, Rgb dark, Rgb light,
              int grainLength) {
    // Noise periods are counted in lattice cells of the scale they apply to.
    const int streakLength = std::max(1, grainLength / 4);
    // Whole cells only: period 512 with grainLength 128 gives 4 grain cells and, with streakLength
    // 32, 16 streak cells. A grainLength that does not divide the period loses the remainder here,
    // and the strip no longer meets itself at the seam. With period 0 both counts are 0.
    const int pGrain = period > 0 ? period / grainLength : 0;
    const int pStreak = period > 0 ? period / streakLength : 0;
    const double warp = fbm(across / 45.0, along / grainLength, seed, 3, 0, pGrain);
    // One unit of t is one ring, so rings lie 9 pixels apart where the warp is steady. The warp
    // changes slowly along the grain and bends them: a rise of 0.5 shifts the pattern by a whole
    // ring.
    const double t = across / 9.0 + 2.0 * warp;
    const double ring = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    const double streak = fbm(across / 2.0, along / streakLength, seed + 7, 3, 0, pStreak);
    const double tone = fbm(across / 60.0, along / grainLength, seed + 13, 2, 0, pGrain);
    // The power narrows the light bands: a ring value of 0.5 adds only 0.30 * 0.177, about 0.05,
    // while the peak adds 0.30. Streak and tone are centred on 0.5, so they lighten as well as
    // darken. The clamp keeps the sum within the range for mixing the two colours.
    double v = 0.30 + 0.30 * std::pow(ring, 2.5) + 0.32 * (streak - 0.5) + 0.35 * (tone - 0.5);
    v = std::clamp(v, 0.0, 1.0);
    return mix(dark, light, v);
}

// The horizontal position goes in as `across` and the vertical one as `along`, which is what makes
// the grain run vertically. The caller owns the returned canvas.
std::unique_ptr<Canvas> woodPanel(int width, int height, double factor, uint32_t seed, int period,
                                  Rgb dark, Rgb light, int grainLength) {
    auto c = std::make_unique<Canvas>(width, height, factor);
    c->fillPixels([&](double x, double y, double& r, double& g, double& b) {
        const Rgb w = woodColor(x, y, seed, period, dark, light, grainLength);
        r = w.r;
        g = w.g;
        b = w.b;
    });
    return c;
}

void fillWith(cairo_t* cr, const Canvas& pattern) {
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(pattern.surface());
    cairo_matrix_t m;
    // A pattern matrix maps user space to pattern pixels, so it scales up by the factor: at factor
    // 2 the user point (10, 20) reads surface pixel (20, 40). Without it a 2x panel would appear
    // at twice its size. Beyond the panel's edges a surface pattern paints nothing by default, so
    // the panel has to cover the shape.
    cairo_matrix_init_scale(&m, pattern.factor(), pattern.factor());
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Works on the path the caller has built and uses it up. The fill must keep the path for the
// stroke, and since a stroke is centred on the edge, half of lineWidth lies over the fill.
void inked(cairo_t* cr, Rgb fill, double lineWidth) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

namespace {

// The ridge is 64 straight segments along the sum of two sine waves. Their weights, 0.6 and 0.4,
// add up to 1, so the ridge stays within amp of base, and the gradient can start at base - amp,
// the highest point it could reach. The shape runs down to h, so it covers the lower part of
// earlier layers.
void hill(cairo_t* cr, double w, double h, double base, double amp, double phase, double freq, Rgb top, Rgb bottom) {
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 64; ++i) {
        const double x = w * i / 64.0;
        const double y = base - amp * (0.6 * std::sin(x / w * freq * M_PI + phase) +
                                       0.4 * std::sin(x / w * freq * 2.3 * M_PI + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillVertical(cr, base - amp, h, top, bottom);
}

// (x, y) is the foot of the trunk. The crown reaches from 0.33 s to 1.17 s above it and so
// overlaps the trunk's top, which ends at 0.5 s.
void tree(cairo_t* cr, double x, double y, double s, Rgb leaf) {
    cairo_rectangle(cr, x - s * 0.08, y - s * 0.5, s * 0.16, s * 0.5);
    setColor(cr, hex(0x6B4226));
    cairo_fill(cr);
    circle(cr, x, y - s * 0.75, s * 0.42);
    setColor(cr, leaf);
    cairo_fill(cr);
    circle(cr, x - s * 0.12, y - s * 0.88, s * 0.18);
    setColor(cr, shade(leaf, 0.25), 0.7);
    cairo_fill(cr);
}

// The puffs and the flat base form one path with a single fill. Filled one by one, the translucent
// white would show denser where they overlap.
void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    circle(cr, x, y, s * 0.5);
    circle(cr, x + s * 0.55, y - s * 0.2, s * 0.6);
    circle(cr, x + s * 1.15, y, s * 0.45);
    cairo_rectangle(cr, x, y - s * 0.1, s * 1.15, s * 0.5);
    setColor(cr, white, alpha);
    cairo_fill(cr);
}

// (x, y) is the lower left corner of the wall. The roof starts at 0.58 s, just below the wall's
// top at 0.6 s, so no seam shows between them.
void house(cairo_t* cr, double x, double y, double s, Rgb wall, Rgb roof) {
    cairo_rectangle(cr, x, y - s * 0.6, s, s * 0.6);
    setColor(cr, wall);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.12, y - s * 0.58);
    cairo_line_to(cr, x + s * 0.5, y - s * 1.05);
    cairo_line_to(cr, x + s * 1.12, y - s * 0.58);
    cairo_close_path(cr);
    setColor(cr, roof);
    cairo_fill(cr);
    cairo_rectangle(cr, x + s * 0.4, y - s * 0.32, s * 0.2, s * 0.32);
    setColor(cr, shade(roof, -0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, x + s * 0.12, y - s * 0.45, s * 0.16, s * 0.14);
    cairo_rectangle(cr, x + s * 0.72, y - s * 0.45, s * 0.16, s * 0.14);
    setColor(cr, hex(0xFFE9A8));
    cairo_fill(cr);
}

void balloon(cairo_t* cr, double x, double y, double s, Rgb a, Rgb b) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_move_to(cr, 0, s * 0.62);
    cairo_curve_to(cr, -s * 0.62, s * 0.1, -s * 0.55, -s * 0.55, 0, -s * 0.55);
    cairo_curve_to(cr, s * 0.55, -s * 0.55, s * 0.62, s * 0.1, 0, s * 0.62);
    cairo_close_path(cr);
    setColor(cr, a);
    // The fill keeps the envelope's path so that the clip can reuse it. The clip then consumes it,
    // and the stripes start from an empty path.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    for (int i = -2; i <= 2; i += 2) {
        // Each stripe tapers towards the basket: for i = -2 its centre moves from -0.24 s at the
        // top to -0.1 s at the bottom, and its width shrinks from 0.12 s to 0.04 s. It is drawn
        // longer than the envelope and the clip trims it.
        cairo_move_to(cr, i * s * 0.12 - s * 0.06, -s);
        cairo_line_to(cr, i * s * 0.12 + s * 0.06, -s);
        cairo_line_to(cr, i * s * 0.05 + s * 0.02, s);
        cairo_line_to(cr, i * s * 0.05 - s * 0.02, s);
        cairo_close_path(cr);
    }
    setColor(cr, b);
    cairo_fill(cr);
    cairo_reset_clip(cr);
    cairo_set_line_width(cr, s * 0.025);
    setColor(cr, hex(0x5A3A22));
    cairo_move_to(cr, -s * 0.12, s * 0.62);
    cairo_line_to(cr, -s * 0.1, s * 0.8);
    cairo_move_to(cr, s * 0.12, s * 0.62);
    cairo_line_to(cr, s * 0.1, s * 0.8);
    cairo_stroke(cr);
    roundedRect(cr, -s * 0.13, s * 0.8, s * 0.26, s * 0.17, s * 0.03);
    setColor(cr, hex(0x8B5A34));
    cairo_fill(cr);
    cairo_restore(cr);
}

void windmill(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - s * 0.22, y);
    cairo_line_to(cr, x - s * 0.12, y - s * 0.9);
    cairo_line_to(cr, x + s * 0.12, y - s * 0.9);
    cairo_line_to(cr, x + s * 0.22, y);
    cairo_close_path(cr);
    setColor(cr, hex(0xF3E7CF));
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.16, y - s * 0.88);
    cairo_line_to(cr, x, y - s * 1.08);
    cairo_line_to(cr, x + s * 0.16, y - s * 0.88);
    cairo_close_path(cr);
    setColor(cr, hex(0xA8322D));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y - s * 0.9);
    // An eighth of a turn first, then a quarter per sail, so the four sails stand as a diagonal
    // cross around the hub.
    cairo_rotate(cr, M_PI / 4);
    setColor(cr, hex(0x6B4226));
    for (int i = 0; i < 4; ++i) {
        cairo_rotate(cr, M_PI / 2);
        cairo_rectangle(cr, -s * 0.03, 0, s * 0.06, s * 0.62);
        cairo_fill(cr);
        cairo_rectangle(cr, s * 0.03, s * 0.15, s * 0.13, s * 0.45);
        setColor(cr, hex(0xFBF3E2));
        cairo_fill(cr);
        // The next pass begins with a brown spar, so the colour must go back after the pale sail.
        setColor(cr, hex(0x6B4226));
    }
    cairo_restore(cr);
}

}  // namespace

void drawLandscape(cairo_t* cr, double w, double h, Landscape kind) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // Clipping used up the first rectangle, so the sky needs its own.
    cairo_rectangle(cr, 0, 0, w, h);
    if (kind == Landscape::Dusk) {
        // The sky's gradient may end at 0.7 h because the farthest hill, with base 0.62 h and amp
        // 0.08 h, cannot dip below that line.
        fillVerticalStops(cr, 0, h * 0.7, {{0, hex(0x3B4E8C)}, {0.55, hex(0xE58A5B)}, {1, hex(0xF7C873)}});
    } else {
        fillVerticalStops(cr, 0, h * 0.7, {{0, hex(0x4FA3DB)}, {0.7, hex(0xA9DAF2)}, {1, hex(0xE4F4F8)}});
    }
    const double sunX = kind == Landscape::Dusk ? w * 0.5 : w * 0.78;
    const double sunY = kind == Landscape::Dusk ? h * 0.52 : h * 0.2;
    {
        // The halo begins at 0.1 h, just inside the sun's radius of 0.11 h, so the disc drawn next
        // hides its inner edge.
        cairo_pattern_t* halo = cairo_pattern_create_radial(sunX, sunY, h * 0.1, sunX, sunY, h * 0.26);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.96, 0.7, 0.55);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.96, 0.7, 0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    circle(cr, sunX, sunY, h * 0.11);
    setColor(cr, kind == Landscape::Dusk ? hex(0xFFD27A) : hex(0xFFE45C));
    cairo_fill(cr);
    cloud(cr, w * 0.1, h * 0.18, h * 0.12, 0.85);
    cloud(cr, w * 0.5, h * 0.1, h * 0.09, 0.7);
    if (kind == Landscape::Balloons) {
        balloon(cr, w * 0.3, h * 0.3, h * 0.22, hex(0xD9443A), hex(0xF6D04D));
        balloon(cr, w * 0.62, h * 0.22, h * 0.14, hex(0x5E9E2F), hex(0xF3EEDC));
        balloon(cr, w * 0.86, h * 0.42, h * 0.1, hex(0x7E4FA0), hex(0x7EC8EA));
    }
    const bool dusk = kind == Landscape::Dusk;
    // From here on the order is depth: each hill paints down to the bottom edge, so a building or
    // tree has to come after the hill it stands on.
    hill(cr, w, h, h * 0.62, h * 0.08, 0.6, 2.2, dusk ? hex(0x7A8C5A) : hex(0x9BCB6A), dusk ? hex(0x5E7446) : hex(0x7FB255));
    if (kind == Landscape::Meadow) windmill(cr, w * 0.72, h * 0.6, h * 0.24);
    hill(cr, w, h, h * 0.74, h * 0.07, 2.0, 1.6, dusk ? hex(0x5E7A3E) : hex(0x78B34A), dusk ? hex(0x46602E) : hex(0x5E9E2F));
    house(cr, w * 0.2, h * 0.76, h * 0.14, hex(0xF6EEDC), hex(0xB5412B));
    tree(cr, w * 0.1, h * 0.8, h * 0.16, hex(0x3F7F2A));
    tree(cr, w * 0.38, h * 0.79, h * 0.12, hex(0x4C8C30));
    hill(cr, w, h, h * 0.88, h * 0.05, 4.0, 1.2, dusk ? hex(0x4A6630) : hex(0x5E9E2F), dusk ? hex(0x354A22) : hex(0x4A8424));
    tree(cr, w * 0.9, h * 0.93, h * 0.2, hex(0x356E22));
    // Flowers dotted over the front meadow.
    for (int i = 0; i < 18; ++i) {
        // Fixed fractional steps scatter the flowers without random numbers, so the picture is the
        // same on each run. The first four land at 0.11, 0.49, 0.87 and 0.26 of the width.
        const double fx = std::fmod(i * 0.3819 + 0.11, 1.0) * w;
        const double fy = h * (0.9 + 0.08 * std::fmod(i * 0.618, 1.0));
        circle(cr, fx, fy, h * 0.008 + 0.6);
        const Rgb colors[] = {hex(0xFFFFFF), hex(0xF6D04D), hex(0xE86A8A)};
        setColor(cr, colors[i % 3]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace tools::mediagen_ui
