#pragma once

// Reusable illustrated objects. Coordinates are in picture pixels; every
// object stands on the point (x, baseY) unless said otherwise.

#include "Paint.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mediagen {

void pineTree(cairo_t* cr, double x, double baseY, double h, Color c, bool snow = false);
void roundTree(cairo_t* cr, double x, double baseY, double h, Color leaves, Rng& rng);
void poplar(cairo_t* cr, double x, double baseY, double h, Color leaves);
void palmTree(cairo_t* cr, double x, double baseY, double h, double lean, Rng& rng);
void bush(cairo_t* cr, double x, double baseY, double w, Color c, Rng& rng);

struct HouseStyle {
    Color wall;
    Color roof;
    bool lit = false;       // warm windows at night
    bool snow = false;      // a white layer on the roof
    bool chimney = true;
    double roofPitch = 0.55;  // roof height over wall width
};
// x is the left edge of the facade, w its width, h the wall height.
void house(cairo_t* cr, double x, double baseY, double w, double h, const HouseStyle& s, Rng& rng);
// A tall town facade with a stepped or pointed gable.
void townHouse(cairo_t* cr, double x, double baseY, double w, double h, const HouseStyle& s, Rng& rng);
void window(cairo_t* cr, double x, double y, double w, double h, Color frame, Color glass, bool arched = false);

void sailboat(cairo_t* cr, double x, double waterY, double size, Color hull, Color sail, Rng& rng, bool flip = false);
void rowboat(cairo_t* cr, double x, double waterY, double size, Color hull);
void bird(cairo_t* cr, double x, double y, double size, Color c);
void flower(cairo_t* cr, double x, double y, double r, Color petal, Color centre, int petals = 6, double turn = 0);
void tulip(cairo_t* cr, double x, double baseY, double h, Color petal);
void grassBlades(cairo_t* cr, double x0, double x1, double y0, double y1, int count, Color base, Color tip,
                 double len, Rng& rng);
void person(cairo_t* cr, double x, double baseY, double h, Color shirt, Color legs, Rng& rng);
void fence(cairo_t* cr, double x0, double x1, double baseY, double h, Color c);
void lampPost(cairo_t* cr, double x, double baseY, double h, Color c, bool lit);
void bench(cairo_t* cr, double x, double baseY, double w, Color wood, Color iron);
void balloon(cairo_t* cr, double cx, double cy, double r, const std::vector<Color>& stripes);
void stars(cairo_t* cr, double w, double h, int count, Rng& rng);
void waterRipples(cairo_t* cr, double x0, double x1, double y0, double y1, int count, Color c, Rng& rng);
void cobbles(cairo_t* cr, double x0, double x1, double y0, double y1, Color c, Rng& rng);
// A range of peaks standing on baseY: each a lit left face and a shaded right face, snow above
// snowFrac of its height. peaks holds {x, summit y, half width}, drawn in order.
void mountains(cairo_t* cr, double baseY, const std::vector<std::array<double, 3>>& peaks, Color rock, double snowFrac,
               std::uint32_t seed);
void rock(cairo_t* cr, double x, double baseY, double w, double h, Color c, Rng& rng);
void rockPile(cairo_t* cr, double x, double baseY, double w, Color c, Rng& rng);

// Draws `draw` mirrored below the line y = axis, faded, clipped to the water band.
template <typename F>
void reflect(cairo_t* cr, double axis, double waterTop, double waterBottom, double alpha, F&& draw) {
    cairo_save(cr);
    rect(cr, -10, waterTop, 1e5, waterBottom - waterTop);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_translate(cr, 0, 2 * axis);
    cairo_scale(cr, 1, -1);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace mediagen
