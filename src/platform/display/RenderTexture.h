#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/RenderState.h"
#include "platform/display/Texture.h"
#include "platform/wiring/LifeToken.h"

namespace platform::display {

class DisplayObject;

// A texture that display objects are drawn into. Its pixels hold colours multiplied by
// their alpha, which the renderer takes into account when it shows the texture.
class RenderTexture : public Texture {
public:
    // Null, with a trace, when the GPU refuses a target of this size.
    static std::shared_ptr<RenderTexture> create(Renderer& renderer, float width, float height, float scale = 1);

    // Draws `object` with its own transform relative to its parent (or `matrix` in its
    // place), in the texture's logical units.
    void draw(DisplayObject& object, const Matrix* matrix = nullptr, float alpha = 1);
    // Runs `draw` with this texture as the render target; `state` maps the texture's
    // logical units to its pixels. What `draw` queues is flushed into the texture.
    void drawWith(const std::function<void(Renderer&, const RenderState&)>& draw);
    void clear(std::uint32_t rgb = 0x000000, float alpha = 0);
    // Premultiplied RGBA bytes, rows top to bottom; empty once the texture is gone.
    std::vector<std::uint8_t> readPixels();

private:
    RenderTexture(std::shared_ptr<Base> base, float scale, Renderer& renderer);
    // Runs `fn` with this texture as the render target, then restores the previous target.
    template <class Fn>
    bool withTarget(Fn fn);

    Renderer& _renderer;
    wiring::LifeToken _rendererLife;
};

}  // namespace platform::display
