#include "platform/display/Texture.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"

namespace platform::display {

Texture::Base::~Base() { release(); }

void Texture::Base::release() {
    texture.reset();
    pending = {};
}

Texture::Texture(std::shared_ptr<Base> base, float scale) : _base(std::move(base)), _scale(scale) {
    _region = {0, 0, _base->width / scale, _base->height / scale};
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromPixels(const std::uint8_t* rgba, int width, int height, float scale) {
    if (width <= 0 || height <= 0) return nullptr;
    auto base = std::make_shared<Base>();
    base->pending.assign(rgba, rgba + std::size_t(width) * height * 4);
    base->width = width;
    base->height = height;
    return std::shared_ptr<Texture>(new Texture(std::move(base), scale));
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, float scale) {
    std::string error = "cannot read the file";
    std::optional<bitmap::Picture> picture;
    if (auto bytes = runtime::Files::readBytes(path)) picture = bitmap::PictureCodec::decode(*bytes, &error);
    if (!picture) {
        std::fprintf(stderr, "[display] cannot load texture %s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    return fromPixels(picture->rgba.data(), picture->width, picture->height, scale);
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

GpuTexture* Texture::gpuTexture(Renderer& renderer) {
    if (isDisposed()) return nullptr;
    Base& base = *_base;
    if (base.texture) return base.rendererAlive.expired() ? nullptr : base.texture.get();
    if (base.pending.empty()) return nullptr;
    base.texture = renderer.device().upload(base.pending.data(), base.width, base.height);
    if (!base.texture) return nullptr;  // the device has said why
    base.rendererAlive = renderer.aliveToken();
    base.pending = {};
    return base.texture.get();
}

}  // namespace platform::display
