#include "tarvo/puzzle/utils/CropUtil.h"

#include <algorithm>
#include <stdexcept>

namespace tarvo::puzzle {

platform::bitmap::VectorSurface CropUtil::crop(const Drawable* inDisplayObject, double inWidth, double inHeight,
                                               double inX, double inY, double inScale) {
    if (!inDisplayObject) throw std::invalid_argument("CropUtil.crop > needs a something on the display list");
    // NaN and negative sizes give an empty bitmap.
    const int w = inWidth > 0 ? static_cast<int>(inWidth) : 0;
    const int h = inHeight > 0 ? static_cast<int>(inHeight) : 0;
    platform::bitmap::VectorSurface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* cr = cairo_create(out.get());
    cairo_translate(cr, -inX, -inY);
    cairo_scale(cr, inScale, inScale);
    inDisplayObject->draw(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("CropUtil.crop > ") + cairo_status_to_string(status));
    cairo_surface_flush(out.get());
    return out;
}

}  // namespace tarvo::puzzle
