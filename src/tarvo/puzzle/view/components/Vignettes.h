#pragma once

#include <array>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace tarvo::puzzle {

// The shading of the four stage corners over the board and the library: one corner
// picture mirrored into each corner, drawn as one static batch, taking no touches.
class Vignettes : public platform::display::Sprite {
public:
    Vignettes();

    // Unflattens, then disposes and removes the four corners.
    void destroy();

    const std::array<std::shared_ptr<platform::display::Image>, 4>& corners() const { return _corners; }

private:
    std::array<std::shared_ptr<platform::display::Image>, 4> _corners;
};

}  // namespace tarvo::puzzle
