#pragma once

#include <array>
#include <memory>

#include "platform/display/BlendMode.h"
#include "platform/display/TextureSmoothing.h"
#include "platform/display/Vertex.h"

namespace platform::display {

class Texture;

// A quad kept for drawing again (a flattened sprite): corners in the device pixels of the
// recording, straight colours; alpha and blend mode as the quad had them (Auto: the one
// it will be drawn with).
struct RecordedQuad {
    std::array<Vertex, 4> corners;
    float alpha;
    BlendMode blendMode;
    std::shared_ptr<Texture> texture;  // null: solid
    TextureSmoothing smoothing;
};

}  // namespace platform::display
