/*
 * Keeps four corner vertices ready to hand to the renderer, so drawing needs no computation here.
 * Size, colour and alpha changes write straight into the corners and mark the object changed.
 * Corners are numbered row by row, and a number outside 0..3 throws.
 */
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/Renderer.h"

namespace platform::display {

namespace {
void checkVertex(int vertex) {
    if (vertex < 0 || vertex > 3) throw std::out_of_range("quad vertex out of range");
}
}  // namespace

Quad::Quad(float width, float height, std::uint32_t color) : _width(width), _height(height) {
    _corners[1].texCoords = {1, 0};
    _corners[2].texCoords = {0, 1};
    _corners[3].texCoords = {1, 1};
    setSize(width, height);
    setColor(color);
}

void Quad::setSize(float width, float height) {
    _width = width;
    _height = height;
    _corners[0].position = {0, 0};
    _corners[1].position = {width, 0};
    _corners[2].position = {0, height};
    _corners[3].position = {width, height};
    markChanged();
}

// Leaves the corners' alphas as they are.
void Quad::setColor(std::uint32_t rgb) {
    for (int i = 0; i < 4; ++i) setVertexColor(i, rgb);
}

std::uint32_t Quad::vertexColor(int vertex) const {
    checkVertex(vertex);
    const Vertex& v = _corners[vertex];
    // Red 255, green 128, blue 0 pack to 0xff8000.
    return (std::uint32_t{v.r} << 16) | (std::uint32_t{v.g} << 8) | v.b;
}

void Quad::setVertexColor(int vertex, std::uint32_t rgb) {
    checkVertex(vertex);
    Vertex& v = _corners[vertex];
    v.r = (rgb >> 16) & 0xff;
    v.g = (rgb >> 8) & 0xff;
    v.b = rgb & 0xff;
    markChanged();
}

float Quad::vertexAlpha(int vertex) const {
    checkVertex(vertex);
    return _corners[vertex].a / 255.0f;
}

void Quad::setVertexAlpha(int vertex, float alpha) {
    checkVertex(vertex);
    // Stored in 8 bits, so it may read back slightly different: 0.5 becomes 128, which
    // vertexAlpha() returns as about 0.502.
    _corners[vertex].a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    markChanged();
}

void Quad::render(Renderer& renderer, const RenderState& state) {
    renderer.drawQuad(state, _corners, nullptr);
}

}  // namespace platform::display
