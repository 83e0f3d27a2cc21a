#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace mediagen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface makeSurface(int w, int h);
// The source rectangle (sx, sy, sw, sh) scaled to dw x dh.
Surface resample(cairo_surface_t* src, double sx, double sy, double sw, double sh, int dw, int dh);
void saveJpeg(cairo_surface_t* s, const std::filesystem::path& path, int quality);
void savePng(cairo_surface_t* s, const std::filesystem::path& path);

}  // namespace mediagen
