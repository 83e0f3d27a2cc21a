#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSmoothing.h"

namespace platform::display {

// A nine-slice image: `grid` (in the texture's logical units) marks the centre of the
// texture. Corners keep their size, the top and bottom edges stretch across, the left and
// right edges stretch down, and the centre is stretched or tiled at its own size. A box
// smaller than two corners shrinks the corners. Setting width or height resizes the box
// instead of scaling. Meant for untrimmed textures.
class Scale9Image : public DisplayObject {
public:
    enum class Center { Stretch, Tile };

    Scale9Image(std::shared_ptr<Texture> texture, Rect grid, Center center = Center::Stretch);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture);
    const Rect& grid() const { return _grid; }
    void setGrid(Rect grid);
    Center center() const { return _center; }
    void setCenter(Center v);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);
    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing v);

    void setSize(float width, float height);
    void setWidth(float v) override { setSize(v, _height); }
    void setHeight(float v) override { setSize(_width, v); }

    void render(Renderer& renderer, const RenderState& state) override;

protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _grid;
    Center _center;
    float _width, _height;
    std::uint32_t _color = 0xffffff;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

}  // namespace platform::display
