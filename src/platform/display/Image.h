#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSmoothing.h"

namespace platform::display {

// A quad showing a texture, tinted by its vertex colours (white: untinted). It takes the
// texture's size when made; a new texture keeps the image's size until readjustSize().
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture);
    // Sizes the image to its texture (to the frame of a trimmed one).
    void readjustSize();

    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing v) { _smoothing = v; }

    // Texture coordinates of a corner, 0..1 over the texture.
    Point texCoords(int vertex) const;
    void setTexCoords(int vertex, Point uv);

    void render(Renderer& renderer, const RenderState& state) override;

private:
    std::shared_ptr<Texture> _texture;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

}  // namespace platform::display
