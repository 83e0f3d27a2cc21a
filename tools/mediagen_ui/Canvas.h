#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace tools::mediagen_ui {

// A cairo image surface whose context is scaled so that drawing happens in logical pixels:
// the same drawing code renders the 1x and the 2x form of every picture.
class Canvas {
public:
    Canvas(int logicalWidth, int logicalHeight, double factor);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    cairo_surface_t* surface() const { return _surface; }
    double factor() const { return _factor; }
    int width() const { return _width; }
    int height() const { return _height; }
    int pixelWidth() const;
    int pixelHeight() const;

    // Paints a blurred copy of the shape that `path` traces, offset by (dx, dy), in the colour
    // given: soft drop shadows and glows. Blur and offsets are logical pixels.
    void shadow(const std::function<void(cairo_t*)>& path, double blur, double dx, double dy,
                double r, double g, double b, double a);

    // Sets every pixel from a function of its centre in logical coordinates (an opaque colour
    // with components in 0..1): procedural textures such as wood grain.
    void fillPixels(const std::function<void(double x, double y, double& r, double& g, double& b)>& color);

    // Makes the picture an exact nine-slice for the grid (x, y, w, h), in logical pixels: the
    // edge bands repeat their middle line along the direction they stretch and the middle is
    // one colour, so stretching shows no streaks.
    void normalizeNineSlice(int gridX, int gridY, int gridW, int gridH);

    void writePng(const std::string& path) const;
    void writeJpeg(const std::string& path, int quality) const;

private:
    int _width;
    int _height;
    double _factor;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

// Box-blurs an A8 or ARGB32 image surface in place (three passes approximate a gaussian).
void blurSurface(cairo_surface_t* surface, int radius);

}  // namespace tools::mediagen_ui
