#pragma once

#include <cstdint>
#include <vector>

namespace mediagen {

// A seamless warm plank surface, size x size, as straight RGBA.
std::vector<std::uint8_t> woodTexture(int size);

}  // namespace mediagen
