#include "platform/display/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/display/Renderer.h"

namespace platform::display {

Texture::Base::~Base() { release(); }

void Texture::Base::release() {
    if (texture && !rendererAlive.expired()) SDL_DestroyTexture(texture);
    texture = nullptr;
    if (pending) SDL_FreeSurface(pending);
    pending = nullptr;
}

Texture::Texture(std::shared_ptr<Base> base, float scale) : _base(std::move(base)), _scale(scale) {
    _region = {0, 0, _base->width / scale, _base->height / scale};
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromPixels(const std::uint8_t* rgba, int width, int height, float scale) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch, rgba + row * width * 4,
                    static_cast<std::size_t>(width) * 4);
    auto base = std::make_shared<Base>();
    base->pending = surface;
    base->width = width;
    base->height = height;
    return std::shared_ptr<Texture>(new Texture(std::move(base), scale));
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, float scale) {
    if (!surface) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    auto base = std::make_shared<Base>();
    base->pending = copy;
    base->width = copy->w;
    base->height = copy->h;
    return std::shared_ptr<Texture>(new Texture(std::move(base), scale));
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, float scale) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        std::fprintf(stderr, "[display] cannot load texture %s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    auto texture = fromSurface(surface, scale);
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, Rect region, std::optional<Rect> frame) {
    if (!parent) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->_base = parent->_base;
    texture->_scale = parent->_scale;
    texture->_region = region;
    texture->_frame = frame;
    // The parent's uv rectangle spans its region; map the sub-region into it.
    const Rect& p = parent->_uv;
    float pw = parent->_region.width, ph = parent->_region.height;
    if (pw > 0 && ph > 0)
        texture->_uv = {p.x + region.x / pw * p.width, p.y + region.y / ph * p.height, region.width / pw * p.width,
                        region.height / ph * p.height};
    texture->_parent = std::move(parent);
    return texture;
}

int Texture::nativeWidth() const { return static_cast<int>(std::lround(_region.width * _scale)); }
int Texture::nativeHeight() const { return static_cast<int>(std::lround(_region.height * _scale)); }

bool Texture::premultipliedAlpha() const { return _base && _base->premultiplied; }

void Texture::dispose() {
    if (_disposed) return;
    _disposed = true;
    if (!_parent && _base) {
        _base->release();
        _base->disposed = true;
    }
}

bool Texture::isDisposed() const { return _disposed || !_base || _base->disposed; }

SDL_Texture* Texture::nativeTexture(Renderer& renderer) {
    if (isDisposed()) return nullptr;
    Base& base = *_base;
    if (base.texture) return base.rendererAlive.expired() ? nullptr : base.texture;
    if (!base.pending) return nullptr;
    base.texture = SDL_CreateTextureFromSurface(renderer.sdl(), base.pending);
    if (!base.texture) {
        std::fprintf(stderr, "[display] texture upload failed: %s\n", SDL_GetError());
        return nullptr;
    }
    base.rendererAlive = renderer.aliveToken();
    SDL_FreeSurface(base.pending);
    base.pending = nullptr;
    return base.texture;
}

}  // namespace platform::display
