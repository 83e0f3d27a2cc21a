#pragma once

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Vertex.h"

namespace platform::display {

// A rectangle of solid colour, with a colour and an alpha per corner
// (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right).
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xffffff);

    // The top-left corner's colour; setting it colours all four.
    std::uint32_t color() const { return vertexColor(0); }
    void setColor(std::uint32_t rgb);
    std::uint32_t vertexColor(int vertex) const;
    void setVertexColor(int vertex, std::uint32_t rgb);
    float vertexAlpha(int vertex) const;
    void setVertexAlpha(int vertex, float alpha);

    void render(Renderer& renderer, const RenderState& state) override;

protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }
    void setSize(float width, float height);
    // The corners in local space with texture coordinates 0..1 over the quad.
    std::array<Vertex, 4> _corners;

private:
    float _width, _height;
};

}  // namespace platform::display
