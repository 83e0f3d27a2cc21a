#pragma once

// Small drawing toolkit shared by the scene painters: colours, a seeded random
// source, smooth noise and the cairo fills every scene uses.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace mediagen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

Color hex(std::uint32_t rgb, double alpha = 1.0);
Color mix(Color a, Color b, double t);
Color lighten(Color c, double t);
Color darken(Color c, double t);
Color withAlpha(Color c, double alpha);
void setColor(cairo_t* cr, Color c);

// Deterministic across platforms (no std distributions).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t nextU64();
    double next();  // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * next(); }
    int range(int lo, int hi);  // inclusive
    bool chance(double p) { return next() < p; }
    // A colour nudged in brightness and hue by up to `amount`.
    Color vary(Color c, double amount);
    template <typename T>
    const T& pick(const std::vector<T>& items) { return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size()) - 1))]; }

private:
    std::uint64_t state_;
};

// Smooth value noise in [-1, 1] and its fractal sums.
double noise1(double x, std::uint32_t seed);
double fbm1(double x, std::uint32_t seed, int octaves = 4);
double noise2(double x, double y, std::uint32_t seed);
double fbm2(double x, double y, std::uint32_t seed, int octaves = 4);

using Stops = std::initializer_list<std::pair<double, Color>>;

// Fill the current path with a gradient (the path is consumed).
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops);
void fillRadial(cairo_t* cr, double cx, double cy, double r, Stops stops);
void fillColor(cairo_t* cr, Color c);

void rect(cairo_t* cr, double x, double y, double w, double h);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);

// A soft radial halo.
void glow(cairo_t* cr, double cx, double cy, double r, Color c);

// A silhouette along y = baseY + amp * fbm(x * freq), closed to `bottom`.
double ridgeY(double x, double baseY, double amp, double freq, std::uint32_t seed, int octaves = 5);
void ridgePath(cairo_t* cr, double width, double baseY, double amp, double freq, std::uint32_t seed, double bottom,
               int octaves = 5);

// A puffy cloud whose flat base sits at y.
void cloud(cairo_t* cr, double x, double y, double w, Color light, Color shade, Rng& rng);

// Fine film grain, so large areas never read as flat colour.
void grain(cairo_surface_t* surface, double amount, std::uint32_t seed);

// Reflects what is already drawn above y = axis into the band below it, fading with
// depth and wobbling sideways like a calm water surface.
void mirror(cairo_t* cr, double axis, double depth, double alpha, double wobble);
}  // namespace mediagen
