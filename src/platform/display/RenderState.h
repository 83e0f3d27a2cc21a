#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"

namespace platform::display {

// What an object inherits from its ancestors while it is drawn: the transform from its
// own space to device pixels, the product of the alphas and the effective blend mode.
struct RenderState {
    Matrix matrix;
    float alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
};

}  // namespace platform::display
