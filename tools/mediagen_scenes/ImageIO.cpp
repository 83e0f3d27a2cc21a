/*
 * Allocates ARGB32 cairo image surfaces, scales a rectangle of one surface into a new one, and
 * writes surfaces out as JPEG through SDL_image or as PNG through cairo. Ownership travels in the
 * returned unique_ptr, while a raw cairo_surface_t* argument is only borrowed. A failed allocation
 * or write ends in a std::runtime_error.
 */
#include "ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace mediagen {

Surface makeSurface(int w, int h) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo surface failed");
    return s;
}

Surface resample(cairo_surface_t* src, double sx, double sy, double sw, double sh, int dw, int dh) {
    // Halve first while the reduction is large: a single strong downscale aliases fine detail.
    Surface work;
    cairo_surface_t* from = src;
    // Only the width ratio is tested, but both sides are halved. With sw 2048 and dw 256 the ratio
    // 8 gives widths 1024 and then 512, where a ratio of 2 ends the loop. The inner call sees a
    // ratio of at most 2, so it never recurses further.
    while (sw / dw > 2.5) {
        const int hw = static_cast<int>(std::ceil(sw / 2)), hh = static_cast<int>(std::ceil(sh / 2));
        Surface half = resample(from, sx, sy, sw, sh, hw, hh);
        // Assigned only after resample() has returned, because from may point at the old work
        // surface, which this destroys.
        work = std::move(half);
        from = work.get();
        sx = sy = 0;
        sw = hw, sh = hh;
    }
    Surface dst = makeSurface(dw, dh);
    cairo_t* cr = cairo_create(dst.get());
    cairo_scale(cr, dw / sw, dh / sh);
    cairo_set_source_surface(cr, from, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return dst;
}

void saveJpeg(cairo_surface_t* s, const std::filesystem::path& path, int quality) {
    cairo_surface_flush(s);
    // SDL borrows the cairo pixels without copying them, so s must outlive sdl.
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(s), cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), 32,
        cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_ARGB8888);
    if (!sdl) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
    const int rc = IMG_SaveJPG(sdl, path.c_str(), quality);
    SDL_FreeSurface(sdl);
    if (rc != 0) throw std::runtime_error("writing " + path.string() + ": " + IMG_GetError());
}

void savePng(cairo_surface_t* s, const std::filesystem::path& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("writing " + path.string());
}

}  // namespace mediagen
