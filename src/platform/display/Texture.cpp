/*
 * Creates textures as views on a shared Base, which holds the pixels on the GPU or in a pending
 * CPU copy. With an engine running, ordinary textures upload at creation; otherwise the copy waits
 * until gpuTexture is called with a renderer. Sub-textures share their parent's base and differ in
 * region and uv. Disposing a root releases the base for every view of it.
 */
#include "platform/display/Texture.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/Engine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"

namespace platform::display {

Texture::Base::~Base() { release(); }

void Texture::Base::release() {
    texture.reset();
    pending = {};
}

// The region is in logical units: 200 pixels at scale 2 span 100.
Texture::Texture(std::shared_ptr<Base> base, float scale) : _base(std::move(base)), _scale(scale) {
    _region = {0, 0, _base->width / scale, _base->height / scale};
}

Texture::~Texture() = default;

// Null pixels create storage without content, as a page's first write needs. Only the
// premultiplied upload receives the stride, so rows of straight-alpha pixels must be tightly
// packed. Owner and life token are recorded together because later use checks both.
bool Texture::Base::upload(Renderer& renderer, const std::uint8_t* pixels, int stride) {
    texture = !pixels       ? renderer.device().createPremultiplied(width, height)
              : premultiplied ? renderer.device().uploadPremultiplied(pixels, width, height, stride)
                              : renderer.device().upload(pixels, width, height);
    if (!texture) return false;  // the device has said why
    rendererLife = renderer.lifeToken();
    owner = &renderer;
    pending = {};
    return true;
}

Renderer* Texture::uploadTarget() {
    Engine* engine = Engine::current();
    return engine ? &engine->nativeStage().displayRenderer() : nullptr;
}

// Returns null for an empty size, a stride shorter than a row, or a failed upload. The stride
// counts bytes and may include padding.
std::shared_ptr<Texture> Texture::make(const std::uint8_t* pixels, int width, int height, int stride,
                                       bool premultiplied, float scale) {
    if (width <= 0 || height <= 0 || stride < width * 4) return nullptr;
    auto base = std::make_shared<Base>();
    base->width = width;
    base->height = height;
    base->premultiplied = premultiplied;
    if (Renderer* renderer = uploadTarget()) {
        if (!base->upload(*renderer, pixels, stride)) return nullptr;
    } else {
        // Copies row by row to drop padding: with width 10 and stride 64, rows are read 64 bytes
        // apart and stored 40 apart. The caller's buffer is no longer needed afterwards.
        base->pending.resize(std::size_t(width) * height * 4);
        for (int row = 0; row < height; ++row)
            std::memcpy(base->pending.data() + std::size_t(row) * width * 4, pixels + std::size_t(row) * stride,
                        std::size_t(width) * 4);
    }
    return std::shared_ptr<Texture>(new Texture(std::move(base), scale));
}

std::shared_ptr<Texture> Texture::fromPixels(const std::uint8_t* rgba, int width, int height, float scale) {
    return make(rgba, width, height, width * 4, false, scale);
}

std::shared_ptr<Texture> Texture::fromPremultipliedPixels(const std::uint8_t* argb, int width, int height, int stride,
                                                          float scale) {
    return make(argb, width, height, stride, true, scale);
}

// Only textures made here accept writePremultiplied. Without an engine the page starts as a zeroed
// CPU buffer that collects writes until it is uploaded.
std::shared_ptr<Texture> Texture::premultipliedPage(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto base = std::make_shared<Base>();
    base->width = width;
    base->height = height;
    base->premultiplied = true;
    base->page = true;
    // While an engine runs, the GPU memory comes with the first write (see writePremultiplied).
    if (!uploadTarget()) base->pending.assign(std::size_t(width) * height * 4, 0);
    return std::shared_ptr<Texture>(new Texture(std::move(base), 1));
}

int Texture::maxPageSize() {
    Renderer* renderer = uploadTarget();
    return renderer ? renderer->device().maxTextureSize() : 4096;
}

// Copies a block into a root page, to whichever store currently holds it. The block must lie
// wholly inside the page; a rejected call writes nothing.
bool Texture::writePremultiplied(int x, int y, const std::uint8_t* argb, int width, int height, int stride) {
    if (_parent || isDisposed() || !_base->page || !argb || x < 0 || y < 0 || width <= 0 || height <= 0 ||
        x + width > _base->width || y + height > _base->height || stride < width * 4)
        return false;
    Base& base = *_base;
    // Neither store exists yet for a page made while an engine was running, so its GPU texture is
    // created now.
    if (!base.texture && base.pending.empty()) {
        Renderer* renderer = uploadTarget();
        if (!renderer || !base.upload(*renderer, nullptr, 0)) return false;
    }
    if (base.texture) return base.owner && base.rendererLife &&
                             base.owner->device().updatePremultiplied(base.texture.get(), x, y, argb, width, height, stride);
    // On a 256-wide page, a block at x 3, y 2 starts at byte (2 * 256 + 3) * 4 = 2060.
    for (int row = 0; row < height; ++row)
        std::memcpy(base.pending.data() + (std::size_t(y + row) * base.width + x) * 4, argb + std::size_t(row) * stride,
                    std::size_t(width) * 4);
    return true;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, float scale) {
    std::string error = "cannot read the file";
    std::optional<bitmap::Picture> picture;
    // The preset message remains if reading fails; the decoder is given the string for its own
    // reason.
    if (auto bytes = runtime::Files::readBytes(path)) picture = bitmap::PictureCodec::decode(*bytes, &error);
    if (!picture) {
        std::fprintf(stderr, "[display] cannot load texture %s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    return fromPixels(picture->rgba.data(), picture->width, picture->height, scale);
}

// The region is in the parent's logical units, and the scale is inherited.
std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, Rect region, std::optional<Rect> frame) {
    if (!parent) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->_base = parent->_base;
    texture->_scale = parent->_scale;
    texture->_region = region;
    texture->_frame = frame;
    // The parent's uv rectangle spans its region; map the sub-region into it.
    const Rect& p = parent->_uv;
    // With a parent 100 units wide whose uv spans 0 to 0.5, a region at x 20, width 50, gets uv x
    // 0.1 and width 0.25. Nested sub-textures work because each parent's uv is already relative to
    // the base.
    float pw = parent->_region.width, ph = parent->_region.height;
    if (pw > 0 && ph > 0)
        texture->_uv = {p.x + region.x / pw * p.width, p.y + region.y / ph * p.height, region.width / pw * p.width,
                        region.height / ph * p.height};
    // Moved last, since the lines above read through parent. A set _parent also marks the texture
    // as a view, which cannot release the base or write to it.
    texture->_parent = std::move(parent);
    return texture;
}

// Rounding absorbs the float error left by dividing by the scale earlier.
int Texture::nativeWidth() const { return static_cast<int>(std::lround(_region.width * _scale)); }
int Texture::nativeHeight() const { return static_cast<int>(std::lround(_region.height * _scale)); }

bool Texture::premultipliedAlpha() const { return _base && _base->premultiplied; }

// A sub-texture marks only itself; its parent and siblings stay usable.
void Texture::dispose() {
    if (_disposed) return;
    _disposed = true;
    if (!_parent && _base) {
        _base->release();
        _base->disposed = true;
    }
}

bool Texture::isDisposed() const { return _disposed || !_base || _base->disposed; }

bool Texture::isUploaded() const { return _base && _base->texture; }

// Uploads waiting pixels on first use. Gives null when disposed, when the texture belongs to
// another renderer, or when a page has no content yet.
GpuTexture* Texture::gpuTexture(Renderer& renderer) {
    if (isDisposed()) return nullptr;
    Base& base = *_base;
    if (base.texture)
        return base.owner == &renderer && base.rendererLife ? base.texture.get() : nullptr;
    if (base.pending.empty()) return nullptr;
    // The pending copy is held by the base it is uploaded into: upload from a moved-out buffer.
    std::vector<std::uint8_t> pixels = std::move(base.pending);
    // A failed upload loses the pixels, so later calls return null above instead of trying again.
    if (!base.upload(renderer, pixels.data(), base.width * 4)) return nullptr;
    return base.texture.get();
}

}  // namespace platform::display
