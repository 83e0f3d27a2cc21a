#pragma once

#include <cstdint>
#include <vector>

namespace platform::bitmap {

// A decoded picture: straight (not premultiplied) RGBA, 4 bytes a pixel in R, G, B, A
// order, rows top to bottom with no padding.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool valid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

}  // namespace platform::bitmap
