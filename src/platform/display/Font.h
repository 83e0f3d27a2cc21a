#pragma once

#include <cstdint>
#include <string>

namespace platform::display {

// A typeface opened at one pixel size (bold or not) by the backend.
class Font {
public:
    virtual ~Font() = default;

    // The distance from one line's top to the next, in pixels.
    virtual int lineSkip() const = 0;
    // The width of the text on one line, in pixels.
    virtual int measure(const std::string& utf8) const = 0;
    // Copies the line's glyphs, white with their own alpha, into a straight-alpha RGBA
    // canvas of width x height pixels with the line's top-left at (x, y); what falls
    // outside the canvas is cut off.
    virtual void drawLine(const std::string& utf8, std::uint8_t* rgba, int width, int height, int x, int y) const = 0;
};

}  // namespace platform::display
