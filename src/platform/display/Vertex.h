#pragma once

#include <cstdint>

#include "platform/display/Point.h"

namespace platform::display {

// A corner of a quad as its object knows it: position in the object's space, texture
// coordinates in 0..1 of its own texture, straight (not premultiplied) colour.
struct Vertex {
    Point position;
    Point texCoords;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

}  // namespace platform::display
