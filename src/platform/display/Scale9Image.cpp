/*
 * Draws a texture as a three by three set of patches, so a box can change size without distorting
 * its corners. Rendering slices each axis on its own into three stretches, pairs every row with
 * every column, and sends the resulting quads to the renderer. Slices are computed anew from the
 * current fields on each render, so setters have nothing to invalidate here and only report a real
 * difference through markChanged.
 */
#include "platform/display/Scale9Image.h"

#include <array>

#include "platform/display/Renderer.h"
#include "platform/display/Tiling.h"

namespace platform::display {

namespace {

// Three stretches of one axis: start corner, middle, end corner, in positions and in
// texture coordinates.
struct Axis {
    float pos[4];
    float tex[4];
};

// Divides by textureSize, so the caller must rule out zero. A 30-unit texture with its grid at 10,
// 10 long, in a box of 100 gives positions 0, 10, 90, 100 and texture coordinates 0, 1/3, 2/3, 1.
// In a box of 10, shrink is 0.5 and the positions become 0, 5, 5, 10: no middle is left.
Axis sliceAxis(float size, float textureSize, float gridStart, float gridSize) {
    float start = gridStart, end = textureSize - gridStart - gridSize;
    // The second test avoids dividing by zero when the grid leaves no corners.
    float shrink = size < start + end && start + end > 0 ? size / (start + end) : 1;
    return {{0, start * shrink, size - end * shrink, size},
            {0, gridStart / textureSize, (gridStart + gridSize) / textureSize, 1}};
}

}  // namespace

// The initialisers read the member, since the parameter has been moved from by then. Without a
// texture the box starts as 0 x 0.
Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, Rect grid, Center center)
    : _texture(std::move(texture)),
      _grid(grid),
      _center(center),
      _width(_texture ? _texture->width() : 0),
      _height(_texture ? _texture->height() : 0) {}

// The box keeps its size; a new texture does not resize it.
void Scale9Image::setTexture(std::shared_ptr<Texture> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    markChanged();
}

void Scale9Image::setGrid(Rect grid) {
    if (_grid == grid) return;
    _grid = grid;
    markChanged();
}

void Scale9Image::setCenter(Center v) {
    if (_center == v) return;
    _center = v;
    markChanged();
}

void Scale9Image::setColor(std::uint32_t rgb) {
    if (_color == rgb) return;
    _color = rgb;
    markChanged();
}

void Scale9Image::setSmoothing(TextureSmoothing v) {
    if (_smoothing == v) return;
    _smoothing = v;
    markChanged();
}

void Scale9Image::setSize(float width, float height) {
    if (_width == width && _height == height) return;
    _width = width;
    _height = height;
    markChanged();
}

void Scale9Image::render(Renderer& renderer, const RenderState& state) {
    if (!_texture || _texture->width() <= 0 || _texture->height() <= 0) return;
    const Axis xs = sliceAxis(_width, _texture->width(), _grid.x, _grid.width);
    const Axis ys = sliceAxis(_height, _texture->height(), _grid.y, _grid.height);
    std::array<Vertex, 4> corners;
    for (Vertex& v : corners) {
        v.r = (_color >> 16) & 0xff;
        v.g = (_color >> 8) & 0xff;
        v.b = _color & 0xff;
    }
    auto quad = [&](const Tiling::Span& x, const Tiling::Span& y) {
        // Empty stretches are dropped, such as the first one of a grid that starts at 0.
        if (x.from == x.to || y.from == y.to) return;
        corners[0].position = {x.from, y.from};
        corners[1].position = {x.to, y.from};
        corners[2].position = {x.from, y.to};
        corners[3].position = {x.to, y.to};
        corners[0].texCoords = {x.texFrom, y.texFrom};
        corners[1].texCoords = {x.texTo, y.texFrom};
        corners[2].texCoords = {x.texFrom, y.texTo};
        corners[3].texCoords = {x.texTo, y.texTo};
        renderer.drawQuad(state, corners, _texture.get(), _smoothing);
    };
    for (int row = 0; row < 3; ++row) {
        Tiling::Span y{ys.pos[row], ys.pos[row + 1], ys.tex[row], ys.tex[row + 1]};
        for (int col = 0; col < 3; ++col) {
            Tiling::Span x{xs.pos[col], xs.pos[col + 1], xs.tex[col], xs.tex[col + 1]};
            // Only the middle patch can tile. An empty grid falls back to stretching because its
            // size is the divisor for the repeat count below: a middle of 80 units over a 32-unit
            // grid asks for 2.5 tiles.
            if (row != 1 || col != 1 || _center == Center::Stretch || _grid.width <= 0 || _grid.height <= 0) {
                quad(x, y);
                continue;
            }
            // The centre at its own size, cut off at the far edges.
            Tiling::forEachSpan(y.from, y.to, 0, (y.to - y.from) / _grid.height, y.texFrom, y.texTo,
                                [&](const Tiling::Span& ty) {
                                    Tiling::forEachSpan(x.from, x.to, 0, (x.to - x.from) / _grid.width, x.texFrom,
                                                        x.texTo, [&](const Tiling::Span& tx) { quad(tx, ty); });
                                });
        }
    }
}

}  // namespace platform::display
