/*
 * Draws a texture over a quad in one of three ways, chosen afresh in each render(). Coordinates
 * outside 0..1 that run along the edges go to renderRepeated(), which lays out one quad per copy;
 * a trimmed texture gets a quad shrunk to the part it covers; anything else is drawn with the
 * corners as they are. The setters that alter the look call markChanged(), which caches such as
 * the filter's shadow depend on.
 */
#include "platform/display/Image.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/Renderer.h"
#include "platform/display/Tiling.h"

namespace platform::display {

// The Quad base is built before _texture, so the size is read while the argument still holds the
// pointer. A null texture gives a 0 x 0 image, and render() then draws nothing.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    markChanged();
}

void Image::setSmoothing(TextureSmoothing v) {
    if (_smoothing == v) return;
    _smoothing = v;
    markChanged();
}

// Without a texture the size stays as it is.
void Image::readjustSize() {
    if (_texture) setSize(_texture->width(), _texture->height());
}

Point Image::texCoords(int vertex) const {
    if (vertex < 0 || vertex > 3) throw std::out_of_range("image vertex out of range");
    return _corners[vertex].texCoords;
}

void Image::setTexCoords(int vertex, Point uv) {
    if (vertex < 0 || vertex > 3) throw std::out_of_range("image vertex out of range");
    _corners[vertex].texCoords = uv;
    markChanged();
}

// True only if some coordinate leaves 0..1 and the mapping is straight: u must match down the left
// edge (corners 0 and 2) and the right edge (1 and 3), v along the top and the bottom. A rotated
// or skewed mapping can't be cut into upright spans.
bool Image::repeatsTexture() const {
    const auto& c = _corners;
    bool beyond = false;
    for (const Vertex& v : c)
        beyond = beyond || v.texCoords.x < 0 || v.texCoords.x > 1 || v.texCoords.y < 0 || v.texCoords.y > 1;
    return beyond && c[0].texCoords.x == c[2].texCoords.x && c[1].texCoords.x == c[3].texCoords.x &&
           c[0].texCoords.y == c[1].texCoords.y && c[2].texCoords.y == c[3].texCoords.y;
}

void Image::renderRepeated(Renderer& renderer, const RenderState& state) {
    const Rect bounds = localBounds();
    float u0 = _corners[0].texCoords.x, u1 = _corners[1].texCoords.x;
    float v0 = _corners[0].texCoords.y, v1 = _corners[2].texCoords.y;
    // One texel repeated is a fill: one quad, however many copies.
    if (_texture->nativeWidth() <= 1) {
        // Coordinates of 0 to 500 would otherwise make 500 spans that all show the same texel.
        u0 = 0;
        u1 = 1;
    }
    if (_texture->nativeHeight() <= 1) {
        v0 = 0;
        v1 = 1;
    }
    // Vertex colours spread over the whole image, as on a single quad.
    auto colorAt = [&](Point p) {
        // The position as a fraction of the image; an image without width or height takes the left
        // or top colour instead of dividing by zero.
        float fx = bounds.width > 0 ? (p.x - bounds.x) / bounds.width : 0;
        float fy = bounds.height > 0 ? (p.y - bounds.y) / bounds.height : 0;
        // Blends along the top and bottom edges, then between them. Bytes are promoted to int
        // before subtracting, so a falling channel gives a negative step: from 200 to 100 at fx
        // 0.25 is 175.
        auto mix = [&](std::uint8_t Vertex::*channel) {
            float top = _corners[0].*channel + (_corners[1].*channel - _corners[0].*channel) * fx;
            float bottom = _corners[2].*channel + (_corners[3].*channel - _corners[2].*channel) * fx;
            return std::uint8_t(std::lround(top + (bottom - top) * fy));
        };
        Vertex v;
        v.position = p;
        v.r = mix(&Vertex::r);
        v.g = mix(&Vertex::g);
        v.b = mix(&Vertex::b);
        v.a = mix(&Vertex::a);
        return v;
    };
    std::array<Vertex, 4> quad;
    Tiling::forEachSpan(bounds.y, bounds.bottom(), v0, v1, 0, 1, [&](const Tiling::Span& y) {
        Tiling::forEachSpan(bounds.x, bounds.right(), u0, u1, 0, 1, [&](const Tiling::Span& x) {
            quad[0] = colorAt({x.from, y.from});
            quad[1] = colorAt({x.to, y.from});
            quad[2] = colorAt({x.from, y.to});
            quad[3] = colorAt({x.to, y.to});
            quad[0].texCoords = {x.texFrom, y.texFrom};
            quad[1].texCoords = {x.texTo, y.texFrom};
            quad[2].texCoords = {x.texFrom, y.texTo};
            quad[3].texCoords = {x.texTo, y.texTo};
            renderer.drawQuad(state, quad, _texture.get(), _smoothing);
        });
    });
}

void Image::render(Renderer& renderer, const RenderState& state) {
    if (!_texture) return;
    if (repeatsTexture()) {
        renderRepeated(renderer, state);
        return;
    }
    const auto& frame = _texture->frame();
    // A missing or empty frame means nothing was trimmed, and the test also keeps zero out of the
    // divisions below.
    if (!frame || frame->width <= 0 || frame->height <= 0) {
        renderer.drawQuad(state, _corners, _texture.get(), _smoothing);
        return;
    }
    // A trimmed texture covers only part of its frame, which spans the whole image.
    Rect bounds = localBounds();
    float sx = bounds.width / frame->width, sy = bounds.height / frame->height;
    // The frame's x and y are negated to place the region. With frame (-10, -5, 100, 50), an 80 x
    // 40 region and a 200 x 100 image, both scales are 2 and the quad spans 20 to 180 across and
    // 10 to 90 down.
    float left = -frame->x * sx, top = -frame->y * sy;
    float right = left + _texture->region().width * sx, bottom = top + _texture->region().height * sy;
    std::array<Vertex, 4> corners = _corners;
    corners[0].position = {left, top};
    corners[1].position = {right, top};
    corners[2].position = {left, bottom};
    corners[3].position = {right, bottom};
    renderer.drawQuad(state, corners, _texture.get(), _smoothing);
}

}  // namespace platform::display
