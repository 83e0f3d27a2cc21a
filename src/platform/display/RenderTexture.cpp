/*
 * Lets display objects be drawn into a GPU target that can then be used as a texture. Drawing,
 * clearing and reading back all go through withTarget(), which switches the device and the
 * renderer to this texture, runs the given step and puts the earlier state back. Since the earlier
 * target is remembered in a local variable, such drawings can nest.
 */
#include "platform/display/RenderTexture.h"

#include <cmath>
#include <cstdio>

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/Renderer.h"

namespace platform::display {

std::shared_ptr<RenderTexture> RenderTexture::create(Renderer& renderer, float width, float height, float scale) {
    // Rounded up so that a partly covered pixel has room: 10.2 units at scale 2 give 21 pixels. An
    // empty size still gets one pixel.
    int w = std::max(1, int(std::ceil(width * scale))), h = std::max(1, int(std::ceil(height * scale)));
    std::shared_ptr<GpuTexture> target = renderer.device().createTarget(w, h);
    if (!target) {
        std::fprintf(stderr, "[display] no render texture of %dx%d\n", w, h);
        return nullptr;
    }
    auto base = std::make_shared<Base>();
    base->texture = std::move(target);
    base->width = w;
    base->height = h;
    base->premultiplied = true;
    base->rendererLife = renderer.lifeToken();
    base->owner = &renderer;
    auto texture = std::shared_ptr<RenderTexture>(new RenderTexture(std::move(base), scale, renderer));
    // A new target's pixels are undefined until cleared.
    texture->clear();
    return texture;
}

RenderTexture::RenderTexture(std::shared_ptr<Base> base, float scale, Renderer& renderer)
    : Texture(std::move(base), scale), _renderer(renderer), _rendererLife(renderer.lifeToken()) {}

template <class Fn>
bool RenderTexture::withTarget(Fn fn) {
    // The token comes first: _renderer is a plain reference and must not be touched once the
    // renderer is gone.
    if (!_rendererLife) return false;
    GpuTexture* target = gpuTexture(_renderer);
    if (!target) return false;
    RenderDevice& device = _renderer.device();
    // Quads already queued belong to the previous target and must go out before the switch.
    _renderer.flush();
    _renderer.countRenderTextureDraw();
    GpuTexture* previous = device.target();
    device.setTarget(target);
    auto outer = _renderer.beginTarget(float(nativeWidth()), float(nativeHeight()));
    auto recordings = _renderer.suspendRecordings();
    fn(device);
    _renderer.resumeRecordings(std::move(recordings));
    // What fn queued has to be drawn while this texture is still the target.
    _renderer.flush();
    device.setTarget(previous);
    _renderer.endTarget(std::move(outer));
    return true;
}

void RenderTexture::draw(DisplayObject& object, const Matrix* matrix, float alpha) {
    withTarget([&](RenderDevice&) {
        Matrix toPixels = Matrix::scaling(scale(), scale());
        // From object space to the texture's units, then to its pixels.
        Matrix m = (matrix ? *matrix : object.transformationMatrix()).concat(toPixels);
        _renderer.renderObjectAt(object, m, alpha);
    });
}

void RenderTexture::drawWith(const std::function<void(Renderer&, const RenderState&)>& draw) {
    withTarget([&](RenderDevice&) {
        draw(_renderer, RenderState{Matrix::scaling(scale(), scale()), 1, BlendMode::Normal});
        _renderer.flush();
    });
}

void RenderTexture::clear(std::uint32_t rgb, float alpha) {
    withTarget([&](RenderDevice& device) {
        // Stored premultiplied, like everything drawn into it.
        auto channel = [&](int shift) { return std::uint8_t(std::lround(((rgb >> shift) & 0xff) * alpha)); };
        // For example, 0xff8000 at alpha 0.5 is stored as 128, 64, 0, 128.
        device.clear(channel(16), channel(8), channel(0), std::uint8_t(std::lround(alpha * 255)));
    });
}

std::vector<std::uint8_t> RenderTexture::readPixels() {
    std::vector<std::uint8_t> pixels;
    withTarget([&](RenderDevice& device) {
        int w = nativeWidth(), h = nativeHeight();
        pixels.resize(std::size_t(w) * h * 4);
        // A failed read gives an empty list, not a buffer of zeros.
        if (!device.readPixels(pixels.data(), w, h)) pixels.clear();
    });
    return pixels;
}

}  // namespace platform::display
