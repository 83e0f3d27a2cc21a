#pragma once

#include "Paint.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace tools::mediagen_ui {

class Canvas;

// Colour of warm wood at (across, along) the grain; with a period > 0 the grain repeats every
// `period` logical pixels along its length, so strips tile seamlessly.
// `grainLength` is the length over which the grain meanders (a divisor of the period that
// leaves at least two cells in it).
Rgb woodColor(double across, double along, uint32_t seed, int period, Rgb dark, Rgb light,
              int grainLength);

// A canvas of vertical-grain wood, used as a fill pattern for shaped wooden parts.
std::unique_ptr<Canvas> woodPanel(int width, int height, double factor, uint32_t seed, int period,
                                  Rgb dark, Rgb light, int grainLength);
// Fills the current path with that canvas (its origin at the user-space origin).
void fillWith(cairo_t* cr, const Canvas& pattern);

enum class Landscape { Meadow, Balloons, Dusk };
// A cheerful illustrated landscape over (0, 0, w, h): sky, hills, trees and a few landmarks.
void drawLandscape(cairo_t* cr, double w, double h, Landscape kind);

// A filled shape with the illustrations' dark outline.
void inked(cairo_t* cr, Rgb fill, double lineWidth);

}  // namespace tools::mediagen_ui
