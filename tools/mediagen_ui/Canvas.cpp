/*
 * Draws pictures on a cairo image surface in logical pixels and saves them as PNG or JPEG. Vector
 * drawing goes through the scaled context, while fillPixels, normalizeNineSlice and blurSurface
 * edit the pixel memory directly, so they flush the surface before touching it and mark it dirty
 * afterwards. fillPixels overwrites everything drawn earlier and therefore has to come first;
 * normalizeNineSlice copies finished pixels and therefore has to come last.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tools::mediagen_ui {

// The pixel size is rounded, so 30 x 34 at factor 2 gives 60 x 68 pixels. A new ARGB32 surface
// starts fully transparent, and whatever is not drawn on stays so.
Canvas::Canvas(int logicalWidth, int logicalHeight, double factor)
    : _width(logicalWidth), _height(logicalHeight), _factor(factor) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                          static_cast<int>(std::lround(logicalWidth * factor)),
                                          static_cast<int>(std::lround(logicalHeight * factor)));
    _cr = cairo_create(_surface);
    cairo_scale(_cr, factor, factor);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

int Canvas::pixelWidth() const { return cairo_image_surface_get_width(_surface); }
int Canvas::pixelHeight() const { return cairo_image_surface_get_height(_surface); }

// The mask has the canvas's full pixel size, so the path callback can use the same logical
// coordinates as on cr(). The callback gets the mask's own context: a fill rule or line width set
// there does not leak into the canvas, and whatever path it leaves behind is filled here.
void Canvas::shadow(const std::function<void(cairo_t*)>& path, double blur, double dx, double dy,
                    double r, double g, double b, double a) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight());
    cairo_t* m = cairo_create(mask);
    cairo_scale(m, _factor, _factor);
    cairo_new_path(m);
    path(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    blurSurface(mask, static_cast<int>(std::lround(blur * _factor)));

    cairo_save(_cr);
    // The mask is already in device pixels, so the scale is dropped while it is applied and the
    // offsets are multiplied by the factor by hand; at factor 2 a dx of 1 moves it 2 pixels.
    cairo_identity_matrix(_cr);
    cairo_set_source_rgba(_cr, r, g, b, a);
    cairo_mask_surface(_cr, mask, dx * _factor, dy * _factor);
    cairo_restore(_cr);
    cairo_surface_destroy(mask);
}

void Canvas::fillPixels(const std::function<void(double, double, double&, double&, double&)>& color) {
    cairo_surface_flush(_surface);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_surface));
    const int stride = cairo_image_surface_get_stride(_surface) / 4;
    auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (int y = 0; y < pixelHeight(); ++y) {
        for (int x = 0; x < pixelWidth(); ++x) {
            double r = 0, g = 0, b = 0;
            // At factor 2, pixel 3 has its centre at (3 + 0.5) / 2 = 1.75 logical pixels.
            color((x + 0.5) / _factor, (y + 0.5) / _factor, r, g, b);
            px[static_cast<ptrdiff_t>(y) * stride + x] = 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
        }
    }
    cairo_surface_mark_dirty(_surface);
}

void Canvas::normalizeNineSlice(int gridX, int gridY, int gridW, int gridH) {
    cairo_surface_flush(_surface);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_surface));
    const int stride = cairo_image_surface_get_stride(_surface) / 4;
    const int f = static_cast<int>(_factor);
    const int x0 = gridX * f, x1 = (gridX + gridW) * f, y0 = gridY * f, y1 = (gridY + gridH) * f;
    const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    auto at = [&](int x, int y) -> uint32_t& { return px[static_cast<ptrdiff_t>(y) * stride + x]; };
    for (int y = 0; y < pixelHeight(); ++y) {
        for (int x = x0; x < x1; ++x) {
            // Column mx is only copied onto itself, so the order of the columns does not matter;
            // the same holds for row my in the next loop. The four corners lie outside the writes
            // of both loops and keep their pixels.
            if (y < y0 || y >= y1) at(x, y) = at(mx, y);
        }
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < pixelWidth(); ++x) {
            if (x < x0 || x >= x1) at(x, y) = at(x, my);
            else at(x, y) = at(mx, my);
        }
    }
    cairo_surface_mark_dirty(_surface);
}

void Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(_surface);
    if (cairo_surface_write_to_png(_surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

void Canvas::writeJpeg(const std::string& path, int quality) const {
    cairo_surface_flush(_surface);
    // cairo's ARGB32 is native-endian 0xAARRGGBB, which is SDL's ARGB8888; the pictures written
    // as JPEG are opaque, so premultiplication changes nothing.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(_surface), pixelWidth(), pixelHeight(), 32,
        cairo_image_surface_get_stride(_surface), SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
    const int rc = IMG_SaveJPG(s, path.c_str(), quality);
    // The SDL surface only borrows cairo's pixels, so freeing it leaves them alone; it goes before
    // the check so that the throw does not leak it.
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

namespace {

// One horizontal or vertical box pass over `count` lines of `length` samples; samples outside
// the picture count as transparent.
void boxPass(unsigned char* data, int length, int count, int step, int lineStride, int channels,
             int radius, std::vector<int>& line) {
    const int window = 2 * radius + 1;
    line.resize(static_cast<size_t>(length));
    for (int l = 0; l < count; ++l) {
        for (int c = 0; c < channels; ++c) {
            unsigned char* base = data + static_cast<ptrdiff_t>(l) * lineStride + c;
            for (int i = 0; i < length; ++i) line[static_cast<size_t>(i)] = base[static_cast<ptrdiff_t>(i) * step];
            int sum = 0;
            // Starts with the first `radius` samples, so that adding sample i + radius at i = 0
            // completes the first window. With radius 1 the samples 0 0 255 0 become 0 85 85 85,
            // as (255 + 1) / 3 is 85 wherever the window holds the 255.
            for (int i = 0; i < std::min(radius, length); ++i) sum += line[static_cast<size_t>(i)];
            for (int i = 0; i < length; ++i) {
                const int add = i + radius;
                const int drop = i - radius - 1;
                if (add < length) sum += line[static_cast<size_t>(add)];
                if (drop >= 0) sum -= line[static_cast<size_t>(drop)];
                base[static_cast<ptrdiff_t>(i) * step] = static_cast<unsigned char>((sum + window / 2) / window);
            }
        }
    }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass) {
        // Along a row the samples lie `channels` bytes apart and the lines `stride` bytes apart;
        // for columns the two swap.
        boxPass(data, w, h, channels, stride, channels, radius, line);
        boxPass(data, h, w, stride, channels, channels, radius, line);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace tools::mediagen_ui
