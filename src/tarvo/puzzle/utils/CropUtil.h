#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/bitmap/VectorMask.h"

namespace tarvo::puzzle {

// Cuts a rectangle out of something drawn: the pieces of a puzzle come from its picture
// seen through each outline.
struct CropUtil {
    // What crop draws: anything that paints itself into a cairo context in its own units.
    class Drawable {
    public:
        virtual ~Drawable() = default;
        virtual void draw(cairo_t* cr) const = 0;
    };

    // A new bitmap of inWidth x inHeight pixels (fractions cut off), premultiplied ARGB32
    // and clear at first, into which the drawable is drawn scaled by inScale and shifted by
    // (-inX, -inY), clipped to the bitmap, with smoothing. Without a drawable:
    // std::invalid_argument "CropUtil.crop > needs a something on the display list".
    static platform::bitmap::VectorSurface crop(const Drawable* inDisplayObject, double inWidth = 550,
                                                double inHeight = 400, double inX = 0, double inY = 0,
                                                double inScale = 1);
    // The same into `pixels`: a clear premultiplied ARGB32 bitmap of width x height
    // (inWidth and inHeight cut to whole pixels), rows `stride` bytes apart, that the caller owns.
    static void cropInto(const Drawable* inDisplayObject, std::uint8_t* pixels, int width, int height, int stride,
                         double inX = 0, double inY = 0, double inScale = 1);
};

}  // namespace tarvo::puzzle
