#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BlendMode.h"
#include "platform/display/TextureSmoothing.h"

namespace platform::display {

// A texture in GPU memory, made by a render device; freed when its last holder lets go.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

// A corner as the GPU takes it: device pixels, colour already multiplied by the alpha
// where the texture holds premultiplied colours, texture coordinates in 0..1.
struct DeviceVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// Whole device pixels of the current target.
struct PixelRect {
    int x, y, width, height;
};

// What the renderer asks of the GPU; the SDL backend implements it.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Straight-alpha RGBA pixels, rows top to bottom, into a new GPU texture; null when refused.
    virtual std::shared_ptr<GpuTexture> upload(const std::uint8_t* rgba, int width, int height) = 0;
    // Colours already multiplied by their alpha, as 32-bit native-endian ARGB words (what cairo
    // draws), rows `stride` bytes apart: taken as they lie, without conversion.
    virtual std::shared_ptr<GpuTexture> uploadPremultiplied(const std::uint8_t* argb, int width, int height,
                                                            int stride) = 0;
    // A texture of premultiplied pixels (as uploadPremultiplied takes them) to be written region
    // by region with updatePremultiplied; what is never written is undefined. Null when refused.
    virtual std::shared_ptr<GpuTexture> createPremultiplied(int width, int height) = 0;
    // Premultiplied pixels into a rectangle of a texture made by createPremultiplied; false
    // when refused.
    virtual bool updatePremultiplied(GpuTexture* texture, int x, int y, const std::uint8_t* argb, int width,
                                     int height, int stride) = 0;
    // The largest width and height of a texture.
    virtual int maxTextureSize() const = 0;
    // A texture to draw into, its pixels undefined until cleared; null when refused.
    virtual std::shared_ptr<GpuTexture> createTarget(int width, int height) = 0;

    // Where drawing goes: a target made here, or the screen (null).
    virtual GpuTexture* target() const = 0;
    virtual void setTarget(GpuTexture* target) = 0;
    // The current target's size in pixels.
    virtual void targetSize(int& width, int& height) const = 0;
    // Draws only inside `area`; null lifts the limit.
    virtual void setClip(const PixelRect* area) = 0;

    // Every pixel of the target (whatever the clip) becomes this colour, alpha included.
    virtual void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) = 0;
    // The pixels of `area` inside the clip become this opaque colour.
    virtual void fillRect(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    // Indexed triangles with the texture (null: plain colour), blended as `mode` says for a
    // texture whose colours are `premultiplied` or not.
    virtual void drawTriangles(GpuTexture* texture, BlendMode mode, bool premultiplied, TextureSmoothing smoothing,
                               const DeviceVertex* vertices, int vertexCount, const int* indices, int indexCount) = 0;
    // The current target's pixels as RGBA, rows top to bottom; false when they can't be read.
    virtual bool readPixels(std::uint8_t* rgba, int width, int height) = 0;
};

}  // namespace platform::display
