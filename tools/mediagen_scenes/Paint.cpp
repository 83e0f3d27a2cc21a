/*
 * Turns colours, seeded random numbers and value noise into cairo paths and fills. The shape
 * functions only append to the current path, and the fill functions then paint and clear it, so a
 * caller that needs an outline twice must copy or rebuild it. Higher-level pieces such as clouds,
 * ridges and glows are built from those two groups. Two functions work on finished pixels instead:
 * one adds noise to a surface, the other copies a band of it and paints that back upside down.
 */
#include "Paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mediagen {

// Takes 0xRRGGBB; for example 0xE8C46A becomes 232/255, 196/255 and 106/255, about 0.91, 0.77 and
// 0.42.
Color hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}

Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white target carries c's own alpha, so mixing changes the colour and leaves the opacity as
// it was; darken() does the same with black.
Color lighten(Color c, double t) { return mix(c, Color{1, 1, 1, c.a}, t); }
Color darken(Color c, double t) { return mix(c, Color{0, 0, 0, c.a}, t); }
Color withAlpha(Color c, double alpha) { return {c.r, c.g, c.b, alpha}; }
void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

std::uint64_t Rng::nextU64() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Dropping 11 bits leaves 53, exactly what a double's mantissa holds, so the largest result is 1 -
// 2^-53 and never 1.
double Rng::next() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }
// hi must not be below lo: with hi = lo - 1 the modulo is by zero, which is also what pick() would
// run into on an empty list.
int Rng::range(int lo, int hi) { return lo + static_cast<int>(nextU64() % static_cast<std::uint64_t>(hi - lo + 1)); }
// One shift shared by the three channels changes brightness, and a smaller one per channel changes
// hue. Together they move a channel by at most 1.4 times amount, so 0.05 gives up to 0.07 before
// clamping.
Color Rng::vary(Color c, double amount) {
    const double l = uniform(-amount, amount);
    auto ch = [&](double v) { return std::clamp(v + l + uniform(-amount, amount) * 0.4, 0.0, 1.0); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

namespace {

std::uint32_t hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B1ull ^ static_cast<std::uint64_t>(y) * 0x85EBCA77ull ^
                      std::uint64_t{seed} * 0xC2B2AE3Dull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}
// Maps the 32-bit hash onto [-1, 1]: 0 gives -1 and 4294967295 / 2147483647.5 - 1 gives 1.
double lattice(std::int64_t x, std::int64_t y, std::uint32_t seed) { return hash(x, y, seed) / 2147483647.5 - 1.0; }
double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double noise1(double x, std::uint32_t seed) { return noise2(x, 0.5, seed); }

// Each octave has half the amplitude of the one before and its own seed; dividing by norm brings
// the sum back into [-1, 1]. octaves must be at least 1, or this is 0 / 0.
double fbm1(double x, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise1(x, seed + static_cast<std::uint32_t>(i) * 101);
        norm += amp;
        amp *= 0.5;
        // With a factor of exactly 2, every lattice point of one octave would also be one of the
        // next; 2.03 avoids that.
        x *= 2.03;
    }
    return sum / norm;
}

double noise2(double x, double y, std::uint32_t seed) {
    // floor() rather than a plain cast, so that negative coordinates pick the cell to their left
    // and tx, ty stay in [0, 1).
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm2(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise2(x, y, seed + static_cast<std::uint32_t>(i) * 101);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

namespace {
void fillPattern(cairo_t* cr, cairo_pattern_t* p, Stops stops) {
    for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
    // cairo holds its own reference to the source, so the pattern can be destroyed below. The
    // gradient stays the current source afterwards, so a later stroke must set its colour first.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}
}  // namespace

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops) {
    fillPattern(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}
void fillRadial(cairo_t* cr, double cx, double cy, double r, Stops stops) {
    fillPattern(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r), stops);
}
void fillColor(cairo_t* cr, Color c) {
    setColor(cr, c);
    cairo_fill(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, or the corner arcs would overlap.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state. Nothing is added to the path
    // in this case.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, while a stroke made by the caller gets an even
    // width instead of one stretched by rx and ry.
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void glow(cairo_t* cr, double cx, double cy, double r, Color c) {
    circle(cr, cx, cy, r);
    fillRadial(cr, cx, cy, r, {{0, c}, {0.35, withAlpha(c, c.a * 0.45)}, {1, withAlpha(c, 0)}});
}

double ridgeY(double x, double baseY, double amp, double freq, std::uint32_t seed, int octaves) {
    return baseY + amp * fbm1(x * freq, seed, octaves);
}

void ridgePath(cairo_t* cr, double width, double baseY, double amp, double freq, std::uint32_t seed, double bottom,
               int octaves) {
    cairo_move_to(cr, -10, bottom);
    // Uses ridgeY(), so a caller can stand objects on the outline by passing it the same baseY,
    // amp, freq, seed and octaves. The 10 pixel overhang keeps the side edges out of view.
    for (double x = -10; x <= width + 10; x += 4) cairo_line_to(cr, x, ridgeY(x, baseY, amp, freq, seed, octaves));
    cairo_line_to(cr, width + 10, bottom);
    cairo_close_path(cr);
}

void cloud(cairo_t* cr, double x, double y, double w, Color light, Color shade, Rng& rng) {
    const int puffs = 5 + rng.range(0, 3);
    std::vector<std::array<double, 3>> circles;
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        // Middle puffs are the largest: with five, the outer ones have a radius near 0.17 w and
        // the middle one 0.28 w, before the random factor.
        const double r = w * (0.12 + 0.16 * std::sin(t * M_PI)) * rng.uniform(0.8, 1.2);
        circles.push_back({x + w * (t - 0.5) * 0.9, y - r * rng.uniform(0.5, 0.9), r});
    }
    auto shape = [&](double dy) {
        for (const auto& c : circles) circle(cr, c[0], c[1] + dy, c[2]);
        roundedRect(cr, x - w * 0.5, y - w * 0.12 + dy, w, w * 0.12, w * 0.06);
    };
    cairo_save(cr);
    // Set before the translate below, so the clip stays put while the lit copy moves.
    rect(cr, x - w, y - w, 2 * w, w);  // keep the base flat
    cairo_clip(cr);
    shape(0);
    fillColor(cr, shade);
    // The lit copy sits a little up and to the left, which leaves the shade colour showing along
    // the base and the right side.
    cairo_translate(cr, -w * 0.02, -w * 0.035);
    shape(0);
    fillLinear(cr, 0, y - w * 0.45, 0, y, {{0, lighten(light, 0.4)}, {0.55, light}, {1, mix(light, shade, 0.45)}});
    // brighter puffs catching the light
    for (std::size_t i = 1; i + 1 < circles.size(); i += 2) {
        const auto& c = circles[i];
        circle(cr, c[0] - c[2] * 0.15, c[1] - c[2] * 0.2, c[2] * 0.6);
        fillColor(cr, withAlpha(lighten(light, 0.5), 0.35));
    }
    cairo_restore(cr);
}

void grain(cairo_surface_t* surface, double amount, std::uint32_t seed) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t s = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            s ^= s << 13, s ^= s >> 17, s ^= s << 5;
            // One offset serves all three channels, so the grain alters brightness, not hue. For
            // amount 1 it runs from -16 to 15; the integer divisions round towards zero.
            const int n = static_cast<int>((s & 255) - 128) * static_cast<int>(amount * 256) / 256 / 8;
            const std::uint32_t p = row[x];
            auto ch = [&](int shift) {
                return static_cast<std::uint32_t>(std::clamp(static_cast<int>((p >> shift) & 255) + n, 0, 255)) << shift;
            };
            row[x] = (p & 0xFF000000u) | ch(16) | ch(8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Copies the band of height depth above axis and paints it back flipped in 3 pixel strips. With
// axis 960 and depth 70 it copies rows 890 to 959, and what was at y 950 lands at 970. Whatever
// should be reflected must be drawn before the call.
void mirror(cairo_t* cr, double axis, double depth, double alpha, double wobble) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    const int w = cairo_image_surface_get_width(target);
    const int top = std::max(0, static_cast<int>(axis - depth));
    const int h = static_cast<int>(axis) - top;
    if (h <= 0) return;
    // reading and writing one surface at once is undefined: copy the band first
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* c = cairo_create(copy);
    cairo_set_source_surface(c, target, 0, -top);
    cairo_paint(c);
    cairo_destroy(c);
    const double step = 3;
    for (double y = axis; y < axis + depth; y += step) {
        const double d = (y - axis) / depth;
        // Each strip is shifted sideways by its own amount, which grows with depth; two sines of
        // different period keep the wave from looking regular.
        const double dx = wobble * (0.3 + d) * std::sin(y * 0.11) * std::sin(y * 0.031 + 1.3);
        cairo_save(cr);
        rect(cr, 0, y, w, step);
        cairo_clip(cr);
        // Together with the flip this maps y to 2 * axis - y. The clip is already set, so it is
        // not mirrored.
        cairo_translate(cr, dx, 2 * axis);
        cairo_scale(cr, 1, -1);
        cairo_set_source_surface(cr, copy, 0, top);
        cairo_paint_with_alpha(cr, alpha * (1 - 0.7 * d));
        cairo_restore(cr);
    }
    cairo_surface_destroy(copy);
}

}  // namespace mediagen
