/*
 * Shows the children cut to the mask by way of two textures that cover the area both share. When
 * something changed, render() has prepareTextures() choose area and scale, then calls drawMask()
 * and drawContent() in that order, since the second lays the mask image over the children it has
 * just drawn. The finished content is then drawn as a single quad, and later frames repeat just
 * that quad.
 */
#include "platform/display/PixelMaskSprite.h"

#include <array>
#include <cmath>

#include "platform/display/Renderer.h"

namespace platform::display {

namespace {

// Rectangles that merely touch give the empty Rect: x 0..10 and x 10..15 leave l = r = 10.
Rect intersection(const Rect& a, const Rect& b) {
    float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    float r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    return r > l && btm > t ? Rect{l, t, r - l, btm - t} : Rect{};
}

std::array<Vertex, 4> rectangle(float x, float y, float w, float h) {
    std::array<Vertex, 4> corners;
    const Point positions[4] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = positions[i];
        corners[i].texCoords = {float(i % 2), float(i / 2)};
    }
    return corners;
}

}  // namespace

PixelMaskSprite::PixelMaskSprite(std::shared_ptr<DisplayObject> mask) : _mask(std::move(mask)) {
    if (_mask) _mask->setDrawnBy(this);
}

PixelMaskSprite::~PixelMaskSprite() {
    // Others may share the mask and keep it longer than the sprite lives, so it is told that the
    // sprite no longer draws it.
    if (_mask) _mask->setDrawnBy(nullptr);
}

void PixelMaskSprite::setMask(std::shared_ptr<DisplayObject> mask) {
    if (_mask == mask) return;
    if (_mask) _mask->setDrawnBy(nullptr);
    _mask = std::move(mask);
    if (_mask) _mask->setDrawnBy(this);
    _valid = false;
    markChanged();
}

bool PixelMaskSprite::prepareTextures(Renderer& renderer, float scale) {
    Rect area = intersection(DisplayObjectContainer::getBounds(this), _mask->getBounds(nullptr));
    if (area.empty()) return false;
    // Whole pixels of the textures, so that their grid lies on the sprite's units.
    float left = std::floor(area.x * scale) / scale, top = std::floor(area.y * scale) / scale;
    // At scale 2, x from 0.3 to 10.2 becomes 0 to 10.5, which is exactly 21 pixels.
    area = {left, top, std::ceil(area.right() * scale) / scale - left, std::ceil(area.bottom() * scale) / scale - top};
    if (_content && area == _area && scale == _scale) return true;
    _area = area;
    _scale = scale;
    if (_content) _content->dispose();
    if (_maskImage) _maskImage->dispose();
    _content = RenderTexture::create(renderer, area.width, area.height, scale);
    _maskImage = RenderTexture::create(renderer, area.width, area.height, scale);
    return _content && _maskImage;
}

void PixelMaskSprite::drawMask() {
    _maskImage->clear();
    _maskImage->drawWith([&](Renderer& r, const RenderState& target) {
        // Applied left to right: the mask's own transform, the shift of the area's corner to the
        // origin, then the scale to pixels. With _area.x = 10 and scale 2, a point at x 15 lands
        // on pixel 10.
        Matrix m = _mask->transformationMatrix().concat(Matrix::translation(-_area.x, -_area.y)).concat(target.matrix);
        r.renderObjectAt(*_mask, m);
    });
}

void PixelMaskSprite::drawContent() {
    _content->clear();
    _content->drawWith([&](Renderer& r, const RenderState& target) {
        // Alpha 1 and Normal, because the sprite's own alpha and blend mode are applied when the
        // finished texture is shown; here they would count twice.
        RenderState children{Matrix::translation(-_area.x, -_area.y).concat(target.matrix), 1, BlendMode::Normal};
        DisplayObjectContainer::render(r, children);
        r.flush();
        // The mask covers the whole texture: pixels it leaves transparent are cleared too.
        RenderState masking{target.matrix, 1, BlendMode::Mask};
        r.drawQuad(masking, rectangle(0, 0, _maskImage->width(), _maskImage->height()), _maskImage.get(),
                   TextureSmoothing::None);
    });
}

void PixelMaskSprite::render(Renderer& renderer, const RenderState& state) {
    if (!_mask) {
        Sprite::render(renderer, state);
        return;
    }
    const float scale = state.matrix.maxScale();
    // prepareTextures() divides by the scale.
    if (scale <= 0) return;
    bool contentChanged = changeCount() != _contentSeen;
    // Small wobbles of the scale (a tween ending) are not worth new textures.
    bool rescaled = std::abs(scale - _scale) > 0.01f * scale;
    if (!_valid || contentChanged || rescaled) {
        // Stays false if the return below is taken, so the next render tries again.
        _valid = false;
        if (!prepareTextures(renderer, rescaled || !_content ? scale : _scale)) return;
        drawMask();
        drawContent();
        _valid = true;
        _contentSeen = changeCount();
    }
    renderer.drawQuad(state, rectangle(_area.x, _area.y, _content->width(), _content->height()), _content.get());
}

void PixelMaskSprite::dispose() {
    if (isDisposed()) return;
    if (_content) _content->dispose();
    if (_maskImage) _maskImage->dispose();
    _content.reset();
    _maskImage.reset();
    // The pointer is kept, so the destructor can still detach the mask.
    if (_mask) _mask->dispose();
    Sprite::dispose();
}

}  // namespace platform::display
