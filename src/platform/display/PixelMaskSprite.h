#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Matrix.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"

namespace platform::display {

// A sprite whose children show only as far as its mask is opaque, pixel by pixel: a
// rounded-corner shape cuts a pattern to it. The mask is not a child; it is placed in the
// sprite's coordinates and owned (and disposed) by the sprite. Children and mask are drawn
// into textures at the resolution the sprite is shown at, and combined on the GPU; the
// result is kept and drawn again only after the children or the mask change (the mask's
// own changes and moves count), or the sprite is shown at another scale. Without a mask
// it is a plain sprite.
class PixelMaskSprite : public Sprite {
public:
    explicit PixelMaskSprite(std::shared_ptr<DisplayObject> mask = nullptr);
    ~PixelMaskSprite() override;

    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);

    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;

private:
    bool prepareTextures(Renderer& renderer, float scale);
    void drawMask();
    void drawContent();

    std::shared_ptr<DisplayObject> _mask;
    std::shared_ptr<RenderTexture> _content, _maskImage;
    Rect _area;  // what the textures cover, in the sprite's coordinates
    float _scale = 0;
    bool _valid = false;
    // Counts the mask's changes and moves too: the sprite is what draws it.
    std::uint64_t _contentSeen = 0;
};

}  // namespace platform::display
