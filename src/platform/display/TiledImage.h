#pragma once

#include <memory>

#include "platform/display/Image.h"

namespace platform::display {

// An image that repeats its texture at the texture's own size over a box of width x
// height, from the top-left corner; the last copies are cut off at the right and bottom
// edges. Setting width or height resizes the box instead of scaling.
class TiledImage : public Image {
public:
    TiledImage(std::shared_ptr<Texture> texture, float width, float height);

    void setTexture(std::shared_ptr<Texture> texture) override;
    void setSize(float width, float height);
    void setWidth(float v) override { setSize(v, localBounds().height); }
    void setHeight(float v) override { setSize(localBounds().width, v); }
};

}  // namespace platform::display
