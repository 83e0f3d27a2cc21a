#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSmoothing.h"

namespace platform::display {

// A quad showing a texture, tinted by its vertex colours (white: untinted). It takes the
// texture's size when made; a new texture keeps the image's size until readjustSize().
// Texture coordinates beyond 0..1 repeat the texture (its region, for a sub-texture of an
// atlas): (0, 0) to (2.5, 1) shows two and a half copies across. The repeat is made of
// one quad per whole or partial copy, so it needs coordinates that run along the image's
// edges (u changing only across, v only down); others are drawn clamped.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    virtual void setTexture(std::shared_ptr<Texture> texture);
    // Sizes the image to its texture (to the frame of a trimmed one).
    void readjustSize();

    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing v);

    // Texture coordinates of a corner, 0..1 over the texture.
    Point texCoords(int vertex) const;
    void setTexCoords(int vertex, Point uv);

    void render(Renderer& renderer, const RenderState& state) override;

private:
    bool repeatsTexture() const;
    void renderRepeated(Renderer& renderer, const RenderState& state);

    std::shared_ptr<Texture> _texture;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

}  // namespace platform::display
