#include "platform/display/RenderTexture.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>

#include "platform/display/DisplayObject.h"
#include "platform/display/Renderer.h"

namespace platform::display {

std::shared_ptr<RenderTexture> RenderTexture::create(Renderer& renderer, float width, float height, float scale) {
    int w = std::max(1, int(std::ceil(width * scale))), h = std::max(1, int(std::ceil(height * scale)));
    SDL_Texture* target = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        std::fprintf(stderr, "[display] no render texture of %dx%d: %s\n", w, h, SDL_GetError());
        return nullptr;
    }
    auto base = std::make_shared<Base>();
    base->texture = target;
    base->width = w;
    base->height = h;
    base->premultiplied = true;
    base->rendererAlive = renderer.aliveToken();
    auto texture = std::shared_ptr<RenderTexture>(new RenderTexture(std::move(base), scale, renderer));
    texture->clear();
    return texture;
}

RenderTexture::RenderTexture(std::shared_ptr<Base> base, float scale, Renderer& renderer)
    : Texture(std::move(base), scale), _renderer(renderer), _rendererAlive(renderer.aliveToken()) {}

template <class Fn>
bool RenderTexture::withTarget(Fn fn) {
    if (_rendererAlive.expired()) return false;
    SDL_Texture* target = nativeTexture(_renderer);
    if (!target) return false;
    SDL_Renderer* sdl = _renderer.sdl();
    _renderer.flush();
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target);
    auto outer = _renderer.beginTarget(float(nativeWidth()), float(nativeHeight()));
    auto recordings = _renderer.suspendRecordings();
    fn(sdl);
    _renderer.resumeRecordings(std::move(recordings));
    _renderer.flush();
    SDL_SetRenderTarget(sdl, previous);
    _renderer.endTarget(std::move(outer));
    return true;
}

void RenderTexture::draw(DisplayObject& object, const Matrix* matrix, float alpha) {
    withTarget([&](SDL_Renderer*) {
        Matrix toPixels = Matrix::scaling(scale(), scale());
        Matrix m = (matrix ? *matrix : object.transformationMatrix()).concat(toPixels);
        _renderer.renderObjectAt(object, m, alpha);
    });
}

void RenderTexture::drawWith(const std::function<void(Renderer&, const RenderState&)>& draw) {
    withTarget([&](SDL_Renderer*) {
        draw(_renderer, RenderState{Matrix::scaling(scale(), scale()), 1, BlendMode::Normal});
        _renderer.flush();
    });
}

void RenderTexture::clear(std::uint32_t rgb, float alpha) {
    withTarget([&](SDL_Renderer* sdl) {
        // Stored premultiplied, like everything drawn into it.
        auto channel = [&](int shift) { return Uint8(std::lround(((rgb >> shift) & 0xff) * alpha)); };
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, channel(16), channel(8), channel(0), Uint8(std::lround(alpha * 255)));
        SDL_RenderClear(sdl);
    });
}

std::vector<std::uint8_t> RenderTexture::readPixels() {
    std::vector<std::uint8_t> pixels;
    withTarget([&](SDL_Renderer* sdl) {
        int w = nativeWidth(), h = nativeHeight();
        pixels.resize(std::size_t(w) * h * 4);
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) pixels.clear();
    });
    return pixels;
}

}  // namespace platform::display
