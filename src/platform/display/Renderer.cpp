/*
 * Turns quads into device triangles, gathered in a batch until a change of settings, a clip change
 * or the end of an object forces them out. drawQuad() either records a quad or maps it to device
 * pixels, culls it and appends it to the batch; flush() sends the batch. The device applies its
 * target and clip at the moment of the draw call, so the batch has to be flushed before either
 * changes.
 */
#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/wiring/Check.h"

namespace platform::display {

namespace {

// Blend modes whose result depends on whether the colours are premultiplied; the others
// batch together whatever the texture holds.
bool blendSeesPremultiplied(BlendMode mode) {
    return mode == BlendMode::Normal || mode == BlendMode::Auto || mode == BlendMode::Add;
}

}  // namespace

Renderer::Renderer(RenderDevice& device) : _device(device) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = _device.upload(white, 1, 1);
    _vertices.reserve(4 * 256);
}

Renderer::~Renderer() = default;

void Renderer::renderObject(DisplayObject& object, const Matrix& parentMatrix, float alpha, BlendMode blendMode) {
    // An object scaled to zero covers nothing, so its matrix is not even computed; the flush still
    // happens, as after any other object.
    if (object.scaleX() != 0 && object.scaleY() != 0)
        renderObjectAt(object, object.transformationMatrix().concat(parentMatrix), alpha, blendMode);
    else
        flush();
}

void Renderer::renderObjectAt(DisplayObject& object, const Matrix& objectMatrix, float alpha, BlendMode blendMode) {
    if (object.visible() && object.alpha() > 0) {
        // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. Auto takes the blend mode
        // handed in, any other mode replaces it.
        RenderState state{objectMatrix, alpha * object.alpha(),
                          object.blendMode() == BlendMode::Auto ? blendMode : object.blendMode()};
        object.renderWithFilter(*this, state);
    }
    flush();
}

void Renderer::beginRecording(std::vector<RecordedQuad>& into) {
    PLATFORM_CHECK(std::ranges::find(_recordings, &into) == _recordings.end(),
                   "a recording begun into a list that is already recording");
    _recordings.push_back(&into);
}

void Renderer::endRecording() {
    PLATFORM_CHECK(!_recordings.empty(), "endRecording without a recording");
    // Tested again because pop_back() on an empty vector is undefined behaviour.
    if (!_recordings.empty()) _recordings.pop_back();
}

void Renderer::drawQuad(const RenderState& state, const std::array<Vertex, 4>& corners, Texture* texture,
                        TextureSmoothing smoothing) {
    PLATFORM_CHECK(!texture || !texture->isDisposed(), "drawing a disposed texture");
    if (state.alpha <= 0) return;
    if (!_recordings.empty()) {
        // Recorded before culling, so quads outside the visible area are kept too. The shared
        // pointer keeps the texture object alive as long as the recording.
        RecordedQuad q{corners, state.alpha, state.blendMode, texture ? texture->shared_from_this() : nullptr,
                       smoothing};
        for (Vertex& v : q.corners) v.position = state.matrix.transform(v.position);
        _recordings.back()->push_back(std::move(q));
        return;
    }
    const Matrix& m = state.matrix;
    Point device[4];
    for (int i = 0; i < 4; ++i) {
        const Point& p = corners[i].position;
        device[i] = {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
    }
    // Culled before the batch is looked at, so that a hidden quad neither splits a batch nor
    // uploads its texture.
    const Rect& visible = visibleArea();
    if (visible.empty()) return;
    // Culls a quad when all four corners lie beyond the same edge. A rotated quad that passes a
    // corner of the area without touching it may still get through, and the device's clip or
    // target bounds cut it off.
    auto outside = [&](auto beyond) { return beyond(device[0]) && beyond(device[1]) && beyond(device[2]) && beyond(device[3]); };
    if (outside([&](Point p) { return p.x <= visible.x; }) || outside([&](Point p) { return p.x >= visible.right(); }) ||
        outside([&](Point p) { return p.y <= visible.y; }) || outside([&](Point p) { return p.y >= visible.bottom(); }))
        return;

    GpuTexture* native = _white.get();
    bool premultiplied = false;
    Rect uv{0, 0, 1, 1};
    if (texture) {
        native = texture->gpuTexture(*this);
        if (!native) return;
        premultiplied = texture->premultipliedAlpha();
        uv = texture->uvRect();
    }
    const BlendMode blend = state.blendMode == BlendMode::Auto ? BlendMode::Normal : state.blendMode;
    // Set to false for modes that give the same result either way, so that such quads don't split
    // a batch.
    const bool blendPremultiplied = premultiplied && blendSeesPremultiplied(blend);
    if (!_vertices.empty() && (native != _batchTexture || blend != _batchBlend ||
                               blendPremultiplied != _batchPremultiplied || smoothing != _batchSmoothing))
        flush();
    // A raw pointer: the GPU texture has to stay alive until the batch is flushed.
    _batchTexture = native;
    _batchBlend = blend;
    _batchPremultiplied = blendPremultiplied;
    _batchSmoothing = smoothing;

    for (int i = 0; i < 4; ++i) {
        const Vertex& v = corners[i];
        DeviceVertex out;
        out.x = device[i].x;
        out.y = device[i].y;
        // Maps the quad's 0..1 to the texture's part of the GPU texture: with uv.x 0.5 and
        // uv.width 0.25, a coordinate of 1 becomes 0.75.
        out.u = uv.x + v.texCoords.x * uv.width;
        out.v = uv.y + v.texCoords.y * uv.height;
        // Every value lies in 0..255: adding a half and truncating rounds it.
        const float a = v.a * state.alpha;
        // Premultiplied colours must fade along with the alpha. At vertex alpha 255 and state
        // alpha 0.5, a red of 200 goes out as 100 and the alpha as 128; with straight colours the
        // red stays 200.
        const float rgbScale = premultiplied ? a / 255.0f : 1.0f;
        out.r = static_cast<std::uint8_t>(v.r * rgbScale + 0.5f);
        out.g = static_cast<std::uint8_t>(v.g * rgbScale + 0.5f);
        out.b = static_cast<std::uint8_t>(v.b * rgbScale + 0.5f);
        out.a = static_cast<std::uint8_t>(a + 0.5f);
        _vertices.push_back(out);
    }
}

Renderer::TargetState Renderer::beginTarget(float width, float height) {
    // Clips are in pixels of the outer target and mean nothing in the new one, so they are set
    // aside for endTarget().
    TargetState previous{_targetArea, std::move(_clips)};
    _targetArea = {0, 0, width, height};
    _clips.clear();
    applyClip();
    return previous;
}

void Renderer::endTarget(TargetState previous) {
    _targetArea = previous.area;
    _clips = std::move(previous.clips);
    applyClip();
}

void Renderer::pushClipRect(const Rect& deviceRect) {
    flush();
    const Rect& outer = visibleArea();
    const float l = std::max(outer.x, deviceRect.x), t = std::max(outer.y, deviceRect.y);
    const float r = std::min(outer.right(), deviceRect.right()), b = std::min(outer.bottom(), deviceRect.bottom());
    // A clip that misses the outer one is pushed with zero size, never a negative one: drawQuad()
    // then drops everything, and the matching pop still finds its entry. `outer` may point into
    // _clips, so it is read before push_back() can move the elements.
    _clips.push_back({l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)});
    applyClip();
}

void Renderer::popClipRect() {
    // Queued quads were meant for the clip that is about to go.
    flush();
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (_clips.empty()) {
        _device.setClip(nullptr);
        return;
    }
    // Whole pixels that cover the clip; culling uses the exact one.
    const Rect& c = _clips.back();
    const int l = int(std::floor(c.x)), t = int(std::floor(c.y));
    // A clip from 1.5 to 4.5 becomes pixels 1 to 5, a width of 4.
    const PixelRect area{l, t, int(std::ceil(c.right())) - l, int(std::ceil(c.bottom())) - t};
    _device.setClip(&area);
}

void Renderer::flush() {
    if (_vertices.empty()) return;
    const int quads = static_cast<int>(_vertices.size() / 4);
    if (_indices.size() < static_cast<std::size_t>(quads) * 6) {
        // The index pattern of every batch is a prefix of one list, made once.
        for (int q = static_cast<int>(_indices.size() / 6); q < quads; ++q) {
            int i = q * 4;
            // Two triangles sharing the edge between corners 1 and 2; the second quad gets 4, 5,
            // 6, 5, 7, 6.
            _indices.insert(_indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
        }
    }
    _device.drawTriangles(_batchTexture, _batchBlend, _batchPremultiplied, _batchSmoothing, _vertices.data(),
                          static_cast<int>(_vertices.size()), _indices.data(), quads * 6);
    ++_drawCalls;
    // clear() keeps the capacity, so the next batch reuses the memory.
    _vertices.clear();
}

}  // namespace platform::display
