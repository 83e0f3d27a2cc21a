#include "platform/display/Renderer.h"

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

    const Matrix& m = state.matrix;
    for (const Vertex& v : corners) {
        SDL_Vertex out;
        out.position.x = m.a * v.position.x + m.c * v.position.y + m.tx;
        out.position.y = m.b * v.position.x + m.d * v.position.y + m.ty;
        out.tex_coord.x = uv.x + v.texCoords.x * uv.width;
        out.tex_coord.y = uv.y + v.texCoords.y * uv.height;
        float a = v.a * state.alpha;
        float rgbScale = premultiplied ? a / 255.0f : 1.0f;
        out.color.r = static_cast<Uint8>(std::lround(v.r * rgbScale));
        out.color.g = static_cast<Uint8>(std::lround(v.g * rgbScale));
        out.color.b = static_cast<Uint8>(std::lround(v.b * rgbScale));
        out.color.a = static_cast<Uint8>(std::lround(a));
        _vertices.push_back(out);
    }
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
