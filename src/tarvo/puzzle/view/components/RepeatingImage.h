#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Rect.h"

namespace tarvo::puzzle {

// An image over a rectangle with its texture repeated across it, a whole number of times
// each way (rounded up, so each copy shrinks a little to fit).
class RepeatingImage : public platform::display::Image {
public:
    RepeatingImage(std::shared_ptr<platform::display::Texture> texture, platform::display::Rect rect);

    // A texture of one pixel of that colour (0xAARRGGBB), for backdrops and dim layers.
    static std::shared_ptr<platform::display::Texture> onePixel(std::uint32_t argb);

    int repeatX() const { return _nx; }
    int repeatY() const { return _ny; }

private:
    int _nx = 1, _ny = 1;
};

}  // namespace tarvo::puzzle
