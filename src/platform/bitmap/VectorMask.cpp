/*
 * Feeds a shape's segments to cairo as a path, then fills that path with a picture as the source,
 * so the picture shows only inside the outline. The path is traced under a scale that is dropped
 * before the fill, and the caller owns the resulting surface.
 */
#include "platform/bitmap/VectorMask.h"

#include <stdexcept>
#include <string>

namespace platform::bitmap {

void traceOutline(cairo_t* cr, const VectorShape& shape) {
    const double x = shape.x();
    const double y = shape.y();
    cairo_move_to(cr, x + shape.start().x, y + shape.start().y);
    for (const VectorShape::Segment& s : shape.segments()) {
        if (s.kind == VectorShape::Segment::Kind::Cubic) {
            cairo_curve_to(cr, x + s.c1.x, y + s.c1.y, x + s.c2.x, y + s.c2.y, x + s.to.x, y + s.to.y);
        } else {
            cairo_line_to(cr, x + s.to.x, y + s.to.y);
        }
    }
    cairo_close_path(cr);
}

VectorSurface drawThroughMask(const VectorShape& shape, cairo_surface_t* picture, double sx, double sy,
                              double offsetX, double offsetY, int outW, int outH) {
    if (picture == nullptr) throw std::invalid_argument("drawThroughMask: no picture");
    if (outW < 0 || outH < 0) throw std::invalid_argument("drawThroughMask: negative size");
    VectorSurface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outW, outH));
    cairo_t* cr = cairo_create(out.get());
    // Set before the scale, so the offset counts output pixels: with sx = 2 and offsetX = 10, an
    // outline point at x = 8 lands at 16 - 10 = 6.
    cairo_translate(cr, -offsetX, -offsetY);
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    traceOutline(cr, shape);
    // The path keeps the scale it was built with; the picture itself is not scaled.
    cairo_restore(cr);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_fill(cr);
    // A cairo context keeps its first error, so one check covers the calls above; it has to be
    // read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("drawThroughMask: ") + cairo_status_to_string(status));
    cairo_surface_flush(out.get());
    return out;
}

} // namespace platform::bitmap
