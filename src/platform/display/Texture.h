#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rect.h"
#include "platform/wiring/LifeToken.h"

namespace platform::display {

class GpuTexture;
class Renderer;

// An image on the GPU, measured in logical units: a texture of 200 pixels at scale 2 is
// 100 units wide. Made while an engine runs, a texture goes to the GPU at once and keeps no
// CPU copy: the cost lies where the texture is made (sliced over frames by whoever makes
// many), not in the first frame that shows them all. Made before, its pixels wait until
// its first draw. A sub-texture is a region of a parent texture
// (sharing its GPU copy), optionally inside a larger frame whose blank margins were
// trimmed away: frame.x and frame.y are then zero or negative.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Straight-alpha RGBA bytes, rows top to bottom.
    static std::shared_ptr<Texture> fromPixels(const std::uint8_t* rgba, int width, int height, float scale = 1);
    // Colours already multiplied by their alpha, as 32-bit native-endian ARGB words (a cairo
    // image surface's data), rows `stride` bytes apart: taken as they are, without conversion.
    static std::shared_ptr<Texture> fromPremultipliedPixels(const std::uint8_t* argb, int width, int height,
                                                            int stride, float scale = 1);
    // A page of premultiplied pixels (the form above) filled region by region with
    // writePremultiplied: many images in one GPU texture, drawn together. What is never
    // written is undefined on the GPU (clear while the page waits for an engine). Made while
    // an engine runs, it takes its GPU memory with its first write and draws nothing before:
    // a software driver clears a large page's memory, which is a frame's work of its own.
    static std::shared_ptr<Texture> premultipliedPage(int width, int height);
    // The largest page side: the running engine's GPU's, else 4096.
    static int maxPageSize();
    // A PNG or JPEG file; null (with a trace on stderr) when it can't be read.
    static std::shared_ptr<Texture> fromFile(const std::string& path, float scale = 1);
    // `region` and `frame` in the parent's logical units.
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, Rect region,
                                                std::optional<Rect> frame = {});

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    float width() const { return _frame ? _frame->width : _region.width; }
    float height() const { return _frame ? _frame->height : _region.height; }
    // Size of the region in pixels.
    int nativeWidth() const;
    int nativeHeight() const;
    float scale() const { return _scale; }
    const Rect& region() const { return _region; }
    const std::optional<Rect>& frame() const { return _frame; }
    const std::shared_ptr<Texture>& parent() const { return _parent; }

    // A note for users of the texture: images repeat any texture whose coordinates run
    // beyond 0..1 (see Image), whatever this says.
    bool repeat() const { return _repeat; }
    void setRepeat(bool v) { _repeat = v; }
    // Render textures and premultiplied pixels hold colours multiplied by their alpha; the
    // renderer blends them accordingly.
    bool premultipliedAlpha() const;
    // On the GPU already (and no longer on the CPU).
    bool isUploaded() const;

    // Premultiplied pixels into a rectangle of a page, in pixels from its top-left corner;
    // false for a texture that is no page, or a rectangle outside it.
    bool writePremultiplied(int x, int y, const std::uint8_t* argb, int width, int height, int stride);

    // Frees the pixels of a base texture (and so of its sub-textures); a sub-texture
    // only stops drawing. Idempotent.
    void dispose();
    bool isDisposed() const;

    // For the renderer: the GPU texture, uploaded on first use; null once disposed.
    GpuTexture* gpuTexture(Renderer& renderer);
    // Where this texture lies in its GPU texture, in 0..1 coordinates.
    const Rect& uvRect() const { return _uv; }

protected:
    // The GPU texture and, until its upload, the pixels; shared by a texture and its sub-textures.
    struct Base {
        std::shared_ptr<GpuTexture> texture;
        // Straight RGBA, or with `premultiplied` ARGB words; rows without padding.
        std::vector<std::uint8_t> pending;
        int width = 0, height = 0;
        bool premultiplied = false;
        bool page = false;
        bool disposed = false;
        wiring::LifeToken rendererLife;  // the GPU copy goes with the renderer that made it
        const Renderer* owner = nullptr;  // and belongs to that renderer only
        ~Base();
        void release();
        // `pixels` (rows `stride` bytes apart) to the GPU through `renderer`; false when refused.
        bool upload(Renderer& renderer, const std::uint8_t* pixels, int stride);
    };
    // Where a new texture goes at once: the running engine's renderer, if there is one.
    static Renderer* uploadTarget();
    // A base texture of these pixels, on the GPU at once when an engine runs.
    static std::shared_ptr<Texture> make(const std::uint8_t* pixels, int width, int height, int stride,
                                         bool premultiplied, float scale);

    Texture(std::shared_ptr<Base> base, float scale);

private:
    Texture() = default;

    std::shared_ptr<Base> _base;
    std::shared_ptr<Texture> _parent;
    float _scale = 1;
    Rect _region;
    std::optional<Rect> _frame;
    Rect _uv{0, 0, 1, 1};
    bool _repeat = false;
    bool _disposed = false;
};

}  // namespace platform::display
