/*
 * Declares the render device that draws through an SDL_Renderer it is given and does not own.
 * Textures are made by the upload and create methods and passed back in for drawing, updating or
 * as the target. Drawing goes to the current target, which is the window until setTarget names a
 * texture.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/display/RenderDevice.h"
#include "platform/wiring/Lifetime.h"

namespace platform::sdl {

// The GPU through an SDL renderer. Textures it made are freed by SDL itself once the
// renderer is gone, so a texture that outlives this device only forgets its handle.
class SdlRenderDevice : public display::RenderDevice {
public:
    // The renderer must outlive the use of this device; nothing here destroys it.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    // Not copyable, since textures are tied to the lifetime of the one device that made them.
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    SDL_Renderer* sdl() const { return _sdl; }

    // These pixels have straight alpha. The premultiplied flag given to drawTriangles must match
    // how a texture's pixels were made.
    std::shared_ptr<display::GpuTexture> upload(const std::uint8_t* rgba, int width, int height) override;
    std::shared_ptr<display::GpuTexture> uploadPremultiplied(const std::uint8_t* argb, int width, int height,
                                                             int stride) override;
    std::shared_ptr<display::GpuTexture> createPremultiplied(int width, int height) override;
    bool updatePremultiplied(display::GpuTexture* texture, int x, int y, const std::uint8_t* argb, int width,
                             int height, int stride) override;
    int maxTextureSize() const override;
    std::shared_ptr<display::GpuTexture> createTarget(int width, int height) override;
    // Null means the window.
    display::GpuTexture* target() const override { return _target; }
    void setTarget(display::GpuTexture* target) override;
    void targetSize(int& width, int& height) const override;
    void setClip(const display::PixelRect* area) override;
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override;
    void fillRect(const display::PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void drawTriangles(display::GpuTexture* texture, display::BlendMode mode, bool premultiplied,
                       display::TextureSmoothing smoothing, const display::DeviceVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    bool readPixels(std::uint8_t* rgba, int width, int height) override;

private:
    SDL_Renderer* _sdl;
    display::GpuTexture* _target = nullptr;
    // Source of the tokens that SdlTexture checks before it destroys its handle.
    wiring::Lifetime _lifetime;
};

}  // namespace platform::sdl
