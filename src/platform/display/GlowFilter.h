#pragma once

#include <cstdint>

#include "platform/display/Filter.h"

namespace platform::display {

// A halo around the object: its shadow, unmoved.
class GlowFilter : public Filter {
public:
    explicit GlowFilter(std::uint32_t color = 0xffffff, float alpha = 1, float blur = 1, float resolution = 1)
        : Filter(color, alpha, blur, resolution) {}
};

}  // namespace platform::display
