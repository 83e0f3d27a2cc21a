/*
 * Renders a drawable into an ARGB32 cairo surface, either newly allocated or laid over the
 * caller's pixels. Both entry points reject a missing drawable first and then share one drawing
 * helper, which turns a cairo error into an exception.
 */
#include "tarvo/puzzle/utils/CropUtil.h"

#include <algorithm>
#include <stdexcept>

namespace tarvo::puzzle {

namespace {

void draw(const CropUtil::Drawable& drawable, cairo_surface_t* surface, double inX, double inY, double inScale) {
    cairo_t* cr = cairo_create(surface);
    // Translating before scaling makes inX and inY count in output pixels: with inScale 2 and inX
    // 10, the drawable's x of 5 lands at 5 * 2 - 10 = 0.
    cairo_translate(cr, -inX, -inY);
    cairo_scale(cr, inScale, inScale);
    drawable.draw(cr);
    // Cairo contexts keep their first error, so one check covers all calls above; it must be read
    // before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("CropUtil.crop > ") + cairo_status_to_string(status));
    // Finishes pending drawing so that the pixels can be read directly.
    cairo_surface_flush(surface);
}

void needsDrawable(const CropUtil::Drawable* drawable) {
    if (!drawable) throw std::invalid_argument("CropUtil.crop > needs a something on the display list");
}

}  // namespace

platform::bitmap::VectorSurface CropUtil::crop(const Drawable* inDisplayObject, double inWidth, double inHeight,
                                               double inX, double inY, double inScale) {
    needsDrawable(inDisplayObject);
    // NaN and negative sizes give an empty bitmap.
    const int w = inWidth > 0 ? static_cast<int>(inWidth) : 0;
    const int h = inHeight > 0 ? static_cast<int>(inHeight) : 0;
    platform::bitmap::VectorSurface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    draw(*inDisplayObject, out.get(), inX, inY, inScale);
    return out;
}

void CropUtil::cropInto(const Drawable* inDisplayObject, std::uint8_t* pixels, int width, int height, int stride,
                        double inX, double inY, double inScale) {
    needsDrawable(inDisplayObject);
    // No pixels or an empty size is quietly ignored, whereas a missing drawable throws.
    if (!pixels || width <= 0 || height <= 0) return;
    platform::bitmap::VectorSurface out(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride));
    draw(*inDisplayObject, out.get(), inX, inY, inScale);
}

}  // namespace tarvo::puzzle
