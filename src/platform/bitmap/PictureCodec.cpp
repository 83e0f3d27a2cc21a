#include "platform/bitmap/PictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform::bitmap {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RWopsDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsDeleter>;

void initImageLibrary() {
    static const int flags = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)flags;  // a missing codec shows as a failed load or save, with SDL's reason
}

// An SDL stream that writes into a growing byte vector; SDL has only fixed-size memory streams.
struct VectorSink {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;

    static VectorSink& of(SDL_RWops* rw) { return *static_cast<VectorSink*>(rw->hidden.unknown.data1); }

    static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        VectorSink& s = of(rw);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.position)
                                                                              : static_cast<Sint64>(s.bytes.size());
        if (base + offset < 0) return SDL_SetError("seek before the start");
        s.position = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(s.position);
    }
    static std::size_t read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
    static std::size_t write(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
        VectorSink& s = of(rw);
        const std::size_t n = size * count;
        if (s.bytes.size() < s.position + n) s.bytes.resize(s.position + n);
        if (n > 0) std::memcpy(s.bytes.data() + s.position, data, n);
        s.position += n;
        return count;
    }
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }

    SDL_RWops* open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->size = size;
        rw->seek = seek;
        rw->read = read;
        rw->write = write;
        rw->close = close;
        rw->hidden.unknown.data1 = this;
        return rw;
    }
};

enum class Format { Png, Jpeg };

std::vector<std::uint8_t> encode(const Picture& picture, Format format, int quality) {
    if (!picture.valid()) return {};
    initImageLibrary();
    // The surface only borrows the pixels; saving reads them and never writes.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                          picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return {};
    VectorSink sink;
    SDL_RWops* rw = sink.open();
    if (!rw) return {};
    const int result = format == Format::Png ? IMG_SavePNG_RW(surface.get(), rw, 1)
                                             : IMG_SaveJPG_RW(surface.get(), rw, 1, quality);
    if (result != 0) return {};
    return std::move(sink.bytes);
}

}  // namespace

std::optional<Picture> PictureCodec::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<Picture> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no picture data");
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return fail("picture data too large");
    initImageLibrary();
    RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return fail(SDL_GetError());

    SurfacePtr loaded;
    if (IMG_isPNG(rw.get()))
        loaded.reset(IMG_LoadPNG_RW(rw.get()));
    else if (IMG_isJPG(rw.get()))
        loaded.reset(IMG_LoadJPG_RW(rw.get()));
    else
        return fail("not a PNG or JPEG picture");
    if (!loaded) return fail(std::string("damaged picture: ") + IMG_GetError());

    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return fail(std::string("picture conversion failed: ") + SDL_GetError());
    loaded.reset();

    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    picture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    if (SDL_LockSurface(rgba.get()) != 0) return fail(SDL_GetError());
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba.get());
    return picture;
}

std::optional<Picture> PictureCodec::decode(std::string_view bytes, std::string* error) {
    return decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
}

std::vector<std::uint8_t> PictureCodec::encodePng(const Picture& picture) {
    return encode(picture, Format::Png, 0);
}

std::vector<std::uint8_t> PictureCodec::encodeJpeg(const Picture& picture, int quality) {
    return encode(picture, Format::Jpeg, quality);
}

}  // namespace platform::bitmap
