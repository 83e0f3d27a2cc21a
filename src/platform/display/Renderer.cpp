#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

namespace {

SDL_BlendMode sdlBlendMode(BlendMode mode, bool premultiplied) {
    switch (mode) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Add:
            return premultiplied ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                              SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)
                                 : SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Screen:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Erase:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Mask:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Auto:
        case BlendMode::Normal:
            break;
    }
    return premultiplied ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                         : SDL_BLENDMODE_BLEND;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : _sdl(renderer) {
    _white = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (_white) {
        const std::uint32_t white = 0xffffffff;
        SDL_UpdateTexture(_white, nullptr, &white, 4);
    }
    _vertices.reserve(4 * 256);
}

Renderer::~Renderer() {
    if (_white) SDL_DestroyTexture(_white);
}

void Renderer::renderObject(DisplayObject& object, const Matrix& parentMatrix, float alpha, BlendMode blendMode) {
    if (object.scaleX() != 0 && object.scaleY() != 0)
        renderObjectAt(object, object.transformationMatrix().concat(parentMatrix), alpha, blendMode);
    else
        flush();
}

void Renderer::renderObjectAt(DisplayObject& object, const Matrix& objectMatrix, float alpha, BlendMode blendMode) {
    if (object.visible() && object.alpha() > 0) {
        RenderState state{objectMatrix, alpha * object.alpha(),
                          object.blendMode() == BlendMode::Auto ? blendMode : object.blendMode()};
        object.renderWithFilter(*this, state);
    }
    flush();
}

void Renderer::drawQuad(const RenderState& state, const std::array<Vertex, 4>& corners, Texture* texture,
                        TextureSmoothing smoothing) {
    if (state.alpha <= 0) return;
    if (!_recordings.empty()) {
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
    auto outside = [&](auto beyond) { return beyond(device[0]) && beyond(device[1]) && beyond(device[2]) && beyond(device[3]); };
    if (outside([&](Point p) { return p.x <= visible.x; }) || outside([&](Point p) { return p.x >= visible.right(); }) ||
        outside([&](Point p) { return p.y <= visible.y; }) || outside([&](Point p) { return p.y >= visible.bottom(); }))
        return;

    SDL_Texture* native = _white;
    bool premultiplied = false;
    Rect uv{0, 0, 1, 1};
    if (texture) {
        native = texture->nativeTexture(*this);
        if (!native) return;
        premultiplied = texture->premultipliedAlpha();
        uv = texture->uvRect();
    }
    SDL_BlendMode blend = sdlBlendMode(state.blendMode, premultiplied);
    SDL_ScaleMode scale = smoothing == TextureSmoothing::None ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (!_vertices.empty() && (native != _batchTexture || blend != _batchBlend || scale != _batchScale)) flush();
    _batchTexture = native;
    _batchBlend = blend;
    _batchScale = scale;

    for (int i = 0; i < 4; ++i) {
        const Vertex& v = corners[i];
        SDL_Vertex out;
        out.position.x = device[i].x;
        out.position.y = device[i].y;
        out.tex_coord.x = uv.x + v.texCoords.x * uv.width;
        out.tex_coord.y = uv.y + v.texCoords.y * uv.height;
        // Every value lies in 0..255: adding a half and truncating rounds it.
        const float a = v.a * state.alpha;
        const float rgbScale = premultiplied ? a / 255.0f : 1.0f;
        out.color.r = static_cast<Uint8>(v.r * rgbScale + 0.5f);
        out.color.g = static_cast<Uint8>(v.g * rgbScale + 0.5f);
        out.color.b = static_cast<Uint8>(v.b * rgbScale + 0.5f);
        out.color.a = static_cast<Uint8>(a + 0.5f);
        _vertices.push_back(out);
    }
}

Renderer::TargetState Renderer::beginTarget(float width, float height) {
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
    _clips.push_back({l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)});
    applyClip();
}

void Renderer::popClipRect() {
    flush();
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        return;
    }
    // Whole pixels that cover the clip; culling uses the exact one.
    const Rect& c = _clips.back();
    const int l = int(std::floor(c.x)), t = int(std::floor(c.y));
    // (SDL takes an empty rectangle for no clip at all; nothing is drawn then anyway.)
    SDL_Rect area{l, t, int(std::ceil(c.right())) - l, int(std::ceil(c.bottom())) - t};
    SDL_RenderSetClipRect(_sdl, &area);
}

void Renderer::flush() {
    if (_vertices.empty()) return;
    const int quads = static_cast<int>(_vertices.size() / 4);
    if (_indices.size() < static_cast<std::size_t>(quads) * 6) {
        // The index pattern of every batch is a prefix of one list, made once.
        for (int q = static_cast<int>(_indices.size() / 6); q < quads; ++q) {
            int i = q * 4;
            _indices.insert(_indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
        }
    }
    SDL_SetTextureBlendMode(_batchTexture, _batchBlend);
    SDL_SetTextureScaleMode(_batchTexture, _batchScale);
    SDL_RenderGeometry(_sdl, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       quads * 6);
    ++_drawCalls;
    _vertices.clear();
}

}  // namespace platform::display
