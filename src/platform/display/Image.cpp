#include "platform/display/Image.h"

#include <stdexcept>

#include "platform/display/Renderer.h"

namespace platform::display {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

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
}

void Image::render(Renderer& renderer, const RenderState& state) {
    if (!_texture) return;
    const auto& frame = _texture->frame();
    if (!frame || frame->width <= 0 || frame->height <= 0) {
        renderer.drawQuad(state, _corners, _texture.get(), _smoothing);
        return;
    }
    // A trimmed texture covers only part of its frame, which spans the whole image.
    Rect bounds = localBounds();
    float sx = bounds.width / frame->width, sy = bounds.height / frame->height;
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
