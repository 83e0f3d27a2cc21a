/*
 * Turns the display layer's drawing calls into SDL renderer calls: it makes textures and render
 * targets, chooses blend modes, draws triangles and reads pixels back. Textures leave here as
 * shared SdlTexture wrappers holding a life token of the device, and come back as plain pointers
 * that native() unwraps. The renderer keeps its target, clip, draw colour and blend mode between
 * calls, so a draw sets the blending and colours it depends on rather than trusting what was left
 * behind. A failed texture call prints SDL's message and returns null or false; nothing here
 * throws for it.
 */
#include "platform/sdl/SdlRenderDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace platform::sdl {

using display::BlendMode;

namespace {

// The renderer's vertices go to SDL as they are.
static_assert(sizeof(display::DeviceVertex) == sizeof(SDL_Vertex));
// Equal size alone would not catch members in another order. drawTriangles casts the whole vertex
// array, so position, colour and texture coordinates must each start at the offset SDL expects.
static_assert(offsetof(display::DeviceVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(display::DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(display::DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

// Owns one SDL texture, but destroys it only while the device's token still holds.
// SDL_DestroyRenderer frees the textures of its renderer, so destroying one after that would free
// it a second time.
struct SdlTexture : display::GpuTexture {
    SdlTexture(SDL_Texture* t, wiring::LifeToken d) : texture(t), device(std::move(d)) {}
    ~SdlTexture() override {
        if (device) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture;
    wiring::LifeToken device;
};

// The cast is unchecked, so the texture must be one made by an SdlRenderDevice. Null stays null,
// which SDL reads as the window in setTarget and as untextured in drawTriangles.
SDL_Texture* native(display::GpuTexture* texture) {
    return texture ? static_cast<SdlTexture*>(texture)->texture : nullptr;
}

// Maps a mode to SDL blend factors, for colour first and then for alpha. Premultiplied colours
// already contain their alpha, so Normal and Add take them with factor ONE; SDL's built-in modes
// would multiply by alpha again. White at alpha 0.5 is stored as 0.5 when premultiplied, and
// SDL_BLENDMODE_ADD would add just 0.25 of it.
SDL_BlendMode sdlBlendMode(BlendMode mode, bool premultiplied) {
    switch (mode) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Add:
            // The alpha factors ZERO and ONE keep the target's alpha as it was, as
            // SDL_BLENDMODE_ADD also does.
            return premultiplied ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                              SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)
                                 : SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Screen:
            // Gives source + target * (1 - source) per channel: 0.5 over 0.5 becomes 0.5 + 0.5 *
            // 0.5 = 0.75, so the result never passes 1.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Erase:
            // The source's colour is dropped and its alpha alone counts: the target is scaled by 1
            // - alpha, so an opaque source leaves transparent black.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Mask:
            // The reverse of Erase: the target is scaled by the source's alpha, so it stays where
            // the source is opaque and vanishes where it is transparent.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Auto:
        case BlendMode::Normal:
            break;
    }
    // Auto and Normal both end here, as ordinary source-over blending.
    return premultiplied ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                         : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : _sdl(renderer) {}

// Takes tightly packed rows of R, G, B, A bytes, width * 4 bytes each. SDL copies them into the
// texture, so the caller's buffer is free for reuse on return.
std::shared_ptr<display::GpuTexture> SdlRenderDevice::upload(const std::uint8_t* rgba, int width, int height) {
    // The surface only borrows the pixels; the texture is made in the renderer's own format.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_sdl, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        std::fprintf(stderr, "[sdl] texture upload failed: %s\n", SDL_GetError());
        return nullptr;
    }
    return std::make_shared<SdlTexture>(texture, _lifetime.token());
}

// The stride is the distance between rows in bytes and may exceed width * 4, as padded image
// surfaces need.
std::shared_ptr<display::GpuTexture> SdlRenderDevice::uploadPremultiplied(const std::uint8_t* argb, int width,
                                                                          int height, int stride) {
    // ARGB8888 is SDL's name for native-endian ARGB words; the GPU takes them as they are.
    SDL_Texture* texture = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, argb, stride) != 0) {
        // The message is printed before the half-made texture is destroyed, so that cleanup cannot
        // replace SDL's error text.
        std::fprintf(stderr, "[sdl] texture upload failed: %s\n", SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    return std::make_shared<SdlTexture>(texture, _lifetime.token());
}

// The new texture's pixels are undefined until updatePremultiplied has written them. Its format is
// the one that method's pixel words come in.
std::shared_ptr<display::GpuTexture> SdlRenderDevice::createPremultiplied(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        std::fprintf(stderr, "[sdl] no texture of %dx%d: %s\n", width, height, SDL_GetError());
        return nullptr;
    }
    return std::make_shared<SdlTexture>(texture, _lifetime.token());
}

// Replaces one rectangle of a texture. argb points at the rectangle's first pixel, not the
// texture's, and stride is in bytes. SDL does not convert here, so the texture must be ARGB8888,
// as uploadPremultiplied and createPremultiplied make it.
bool SdlRenderDevice::updatePremultiplied(display::GpuTexture* texture, int x, int y, const std::uint8_t* argb,
                                          int width, int height, int stride) {
    const SDL_Rect area{x, y, width, height};
    if (!texture || SDL_UpdateTexture(native(texture), &area, argb, stride) != 0) {
        std::fprintf(stderr, "[sdl] texture update failed: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

int SdlRenderDevice::maxTextureSize() const {
    SDL_RendererInfo info{};
    // A driver may report 0 for a limit it does not state; that and a failed query both fall back
    // to 2048. Otherwise the smaller side is the answer, so a square of that size fits: 8192 x
    // 4096 gives 4096.
    if (SDL_GetRendererInfo(_sdl, &info) != 0 || info.max_texture_width <= 0 || info.max_texture_height <= 0)
        return 2048;
    return std::min(info.max_texture_width, info.max_texture_height);
}

// The contents of a new target are undefined, so it needs a clear before anything is blended onto
// it.
std::shared_ptr<display::GpuTexture> SdlRenderDevice::createTarget(int width, int height) {
    SDL_Texture* target = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        std::fprintf(stderr, "[sdl] no render target of %dx%d: %s\n", width, height, SDL_GetError());
        return nullptr;
    }
    return std::make_shared<SdlTexture>(target, _lifetime.token());
}

void SdlRenderDevice::setTarget(display::GpuTexture* target) {
    // Kept as a plain pointer without ownership. targetSize reads through it, so the caller must
    // keep the texture alive until another target is set.
    _target = target;
    SDL_SetRenderTarget(_sdl, native(target));
}

void SdlRenderDevice::targetSize(int& width, int& height) const {
    // Zeroed first, so a failed query reports 0 x 0 instead of leftover values.
    width = height = 0;
    if (_target)
        SDL_QueryTexture(native(_target), nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(_sdl, &width, &height);
}

void SdlRenderDevice::setClip(const display::PixelRect* area) {
    if (!area) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        return;
    }
    // (SDL takes an empty rectangle for no clip at all; the renderer draws nothing then anyway.)
    const SDL_Rect rect{area->x, area->y, area->width, area->height};
    SDL_RenderSetClipRect(_sdl, &rect);
}

void SdlRenderDevice::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, r, g, b, a);
    // SDL clears the whole target here, whatever clip is set; fillRect does respect the clip.
    SDL_RenderClear(_sdl);
}

void SdlRenderDevice::fillRect(const display::PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Without blending the rectangle replaces what was there, and the target's alpha becomes 255.
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, r, g, b, 255);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderFillRect(_sdl, &rect);
}

void SdlRenderDevice::drawTriangles(display::GpuTexture* texture, BlendMode mode, bool premultiplied,
                                    display::TextureSmoothing smoothing, const display::DeviceVertex* vertices,
                                    int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* t = native(texture);
    const SDL_BlendMode blend = sdlBlendMode(mode, premultiplied);
    if (t) {
        // Blend and scale mode are stored on the SDL texture itself, so they are set for each
        // draw: the same texture may have been drawn with others before.
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureScaleMode(t, smoothing == display::TextureSmoothing::None ? SDL_ScaleModeNearest
                                                                                : SDL_ScaleModeLinear);
    } else {
        // With no texture, SDL_RenderGeometry blends by the renderer's draw mode, while the
        // colours still come from the vertices.
        SDL_SetRenderDrawBlendMode(_sdl, blend);
    }
    SDL_RenderGeometry(_sdl, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
}

bool SdlRenderDevice::readPixels(std::uint8_t* rgba, int width, int height) {
    int w = 0, h = 0;
    targetSize(w, h);
    // Reads the whole current target or nothing. On a size mismatch rgba is left untouched;
    // otherwise it must hold width * height * 4 bytes.
    if (w != width || h != height) return false;
    return SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba, width * 4) == 0;
}

}  // namespace platform::sdl
