#pragma once

#include "platform/bitmap/VectorShape.h"

#include <cairo.h>

#include <memory>

namespace platform::bitmap {

struct VectorSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using VectorSurface = std::unique_ptr<cairo_surface_t, VectorSurfaceDeleter>;

// Adds the shape's closed outline to the current path of `cr`, in the sprite's units (the
// registration point applied); the caller's transform does any scaling.
void traceOutline(cairo_t* cr, const VectorShape& shape);

// Cuts one piece: `picture` placed at the origin of the sprite scaled by (sx, sy), seen through
// `shape`'s outline scaled the same way, antialiased, in a new transparent ARGB32 surface of
// outW x outH pixels whose top-left is (offsetX, offsetY) of that scaled space.
// Throws std::invalid_argument for a missing picture or a negative size.
VectorSurface drawThroughMask(const VectorShape& shape, cairo_surface_t* picture, double sx, double sy,
                              double offsetX, double offsetY, int outW, int outH);

} // namespace platform::bitmap
