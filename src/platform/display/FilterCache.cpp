/*
 * Draws a filter's shadow from a cached texture and rebuilds that texture when its inputs change.
 * renderShadow() compares the filter, its shape version, the object's change count and the scales
 * with those of the last build, and calls rebuild() if one differs. rebuild() draws the object
 * offscreen, blurs its alpha along each axis and stores a white texture with that alpha. Colour,
 * alpha and offset enter only in the final quad, so changing them needs no new blur.
 */
#include "platform/display/FilterCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Engine.h"
#include "platform/display/Filter.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"

namespace platform::display {

namespace {

// Larger shapes are blurred at a lower resolution rather than on a huge texture.
constexpr float kMaxPixels = 2048;

// A Gaussian blur of one axis of a w x h grid, with zeros beyond the edges.
void blur(std::vector<float>& values, int w, int h, float sigma, bool across) {
    // So narrow a Gaussian leaves its neighbours practically nothing, and returning here also
    // keeps a zero sigma out of the division below.
    if (sigma < 0.05f) return;
    // Three deviations each way hold nearly all the weight: a sigma of 2 gives radius 6 and 13
    // weights.
    const int radius = int(std::ceil(3 * sigma));
    std::vector<float> kernel(std::size_t(2 * radius + 1));
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel[std::size_t(i + radius)] = std::exp(-0.5f * float(i * i) / (sigma * sigma));
        sum += kernel[std::size_t(i + radius)];
    }
    // The cut-off tails and the sampling leave a sum that isn't exactly 1; dividing by it keeps a
    // flat area at its own alpha.
    for (float& k : kernel) k /= sum;

    std::vector<float> out(values.size(), 0);
    const int length = across ? w : h, lines = across ? h : w;
    // Distance in the array between neighbours on one line: 1 along a row, a whole row's width
    // down a column.
    const std::size_t step = across ? 1 : std::size_t(w);
    for (int line = 0; line < lines; ++line) {
        const std::size_t start = across ? std::size_t(line) * w : std::size_t(line);
        for (int i = 0; i < length; ++i) {
            float v = values[start + i * step];
            if (v == 0) continue;
            // Spread each value over its neighbours: empty pixels, the most common, cost nothing.
            int from = std::max(0, i - radius), to = std::min(length - 1, i + radius);
            for (int j = from; j <= to; ++j) out[start + j * step] += v * kernel[std::size_t(j - i + radius)];
        }
    }
    values.swap(out);
}

// Corners run top-left, top-right, bottom-left, bottom-right, so i % 2 gives u and i / 2 gives v.
// Alpha is clamped before it becomes a byte: 0.5 gives 128.
std::array<Vertex, 4> rectangle(float x, float y, float w, float h, std::uint32_t rgb, float alpha) {
    std::array<Vertex, 4> corners;
    const Point positions[4] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = positions[i];
        corners[i].texCoords = {float(i % 2), float(i / 2)};
        corners[i].r = (rgb >> 16) & 0xff;
        corners[i].g = (rgb >> 8) & 0xff;
        corners[i].b = rgb & 0xff;
        corners[i].a = std::uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    }
    return corners;
}

}  // namespace

void FilterCache::rebuild(DisplayObject& object, const Filter& filter, Renderer& renderer, float scale,
                          float pixelsPerStageUnit) {
    // Dropped first, so that each early return below leaves no shadow rather than an outdated one.
    _shadow.reset();
    Rect bounds = object.getBounds(&object);
    if (bounds.empty()) return;
    // The cap applies to the longer side before padding. A 4096-unit wide object at scale 1 drops
    // to 0.5, and pixelsPerStageUnit is halved with it so that the blur keeps its width on the
    // stage.
    float capped = std::min(scale, kMaxPixels / std::max(bounds.width, bounds.height));
    pixelsPerStageUnit *= capped / scale;
    scale = capped;
    const float sigmaX = filter.blurX() * pixelsPerStageUnit, sigmaY = filter.blurY() * pixelsPerStageUnit;
    // Room for the blur to spread: three standard deviations.
    const float pad = (std::ceil(3 * std::max(sigmaX, sigmaY)) + 1) / scale;
    _area = {bounds.x - pad, bounds.y - pad, bounds.width + 2 * pad, bounds.height + 2 * pad};
    auto canvas = RenderTexture::create(renderer, _area.width, _area.height, scale);
    if (!canvas) return;
    canvas->drawWith([&](Renderer& r, const RenderState& target) {
        // Moves the padded area's top-left corner to the canvas origin. The state has alpha 1 and
        // normal blending, so the cached shape doesn't depend on the state the object is shown
        // with; that one is applied in renderShadow().
        Matrix toCanvas = Matrix::translation(-_area.x, -_area.y).concat(target.matrix);
        object.render(r, RenderState{toCanvas, 1, BlendMode::Normal});
    });
    std::vector<std::uint8_t> pixels = canvas->readPixels();
    canvas->dispose();
    const int w = canvas->nativeWidth(), h = canvas->nativeHeight();
    if (pixels.size() != std::size_t(w) * h * 4) return;

    std::vector<float> alpha(std::size_t(w) * h);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[i * 4 + 3] / 255.0f;
    // A Gaussian separates into its two axes, so two passes give the full blur with far fewer
    // multiplications than one square kernel.
    blur(alpha, w, h, sigmaX, true);
    blur(alpha, w, h, sigmaY, false);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        // White lets the vertex colour alone decide the shadow's tint. With strength 2, a blurred
        // alpha of 0.3 becomes 0.6 and one of 0.7 is held at 1.
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 255;
        pixels[i * 4 + 3] = std::uint8_t(std::lround(std::min(1.0f, alpha[i] * filter.strength()) * 255));
    }
    _shadow = Texture::fromPixels(pixels.data(), w, h, scale);
}

void FilterCache::renderShadow(DisplayObject& object, const Filter& filter, Renderer& renderer,
                               const RenderState& state) {
    const float scale = state.matrix.maxScale() * filter.resolution();
    if (scale <= 0) return;
    Engine* engine = Engine::current();
    const float stageScale = engine && engine->contentScaleFactor() > 0 ? engine->contentScaleFactor() : 1;
    // Small wobbles of the scale (a tween ending) are not worth a new blur.
    bool rescaled = std::abs(scale - _scale) > 0.01f * scale;
    if (!_built || &filter != _filter || filter.shapeVersion() != _shapeVersion || object.changeCount() != _changes ||
        rescaled || stageScale != _stageScale) {
        // A rebuild for another reason keeps the old scale, so the one percent tolerance is
        // measured from the last scale adopted and small drifts still add up to a rescale.
        if (rescaled || !_built) _scale = scale;
        _stageScale = stageScale;
        rebuild(object, filter, renderer, _scale, stageScale * filter.resolution());
        // Set even when rebuild() made no shadow, so an empty object isn't tried again until an
        // input changes.
        _built = true;
        _filter = &filter;
        _shapeVersion = filter.shapeVersion();
        _changes = object.changeCount();
    }
    if (!_shadow) return;
    // The offset is on the screen: back into the object's space, without the translation.
    const Point device = filter.offset() * stageScale;
    // Drawing applies the object's matrix again, so the offset is first passed through the
    // inverse. For an object at scale 2 and a stage scale of 1, an offset of 10 becomes 5 here and
    // 10 again on the screen.
    const Matrix back = state.matrix.inverted();
    const Point offset{back.a * device.x + back.c * device.y, back.b * device.x + back.d * device.y};
    renderer.drawQuad(state,
                      rectangle(_area.x + offset.x, _area.y + offset.y, _shadow->width(), _shadow->height(),
                                filter.color(), filter.alpha()),
                      _shadow.get());
}

}  // namespace platform::display
