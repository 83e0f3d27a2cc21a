/*
 * Turns PNG or JPEG bytes into straight RGBA pictures and back. The public decode picks a decoder
 * by signature, and the decoder checks the claimed size before it sizes the pixel buffer. Decoding
 * and JPEG encoding make their library calls in a lambda run by guarded, so a fatal library error
 * comes back as a false result and the library's objects are released afterwards in one place.
 * Error objects, buffers and pictures therefore live in the function outside the lambda. PNG
 * encoding uses libpng's simplified interface, which reports failure by return value and needs no
 * jump.
 */
#include "platform/bitmap/PictureCodec.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::bitmap {

namespace {

// The length test comes first because png_sig_cmp reads eight bytes whatever the span holds.
bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool isJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// The size the header claims, checked before a pixel is decoded.
bool fits(std::uint32_t width, std::uint32_t height, std::string& error) {
    // Both limits are inclusive: 4096 x 4096 passes and needs 4096 * 4096 * 4 bytes, 64 MiB, while
    // 4097 x 1 is refused.
    if (width <= PictureCodec::kMaxSide && height <= PictureCodec::kMaxSide) return true;
    error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " is larger than " +
            std::to_string(PictureCodec::kMaxSide) + " x " + std::to_string(PictureCodec::kMaxSide);
    return false;
}

// libjpeg does the same.
struct JpegErrors {
    // Must stay the first member: libjpeg hands back only a pointer to this manager, and fail and
    // warn cast it to the whole JpegErrors.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    std::string message;
    bool truncated = false;

    static void fail(j_common_ptr info) {
        auto* self = reinterpret_cast<JpegErrors*>(info->err);
        self->remember(info);
        // libjpeg requires error_exit not to return, so the message is stored before the jump.
        std::longjmp(self->jump, 1);
    }
    static void warn(j_common_ptr info, int level) {
        // A file that ends early decodes with grey filler: take it as damaged, not as a picture.
        if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
            auto* self = reinterpret_cast<JpegErrors*>(info->err);
            // Decoding carries on after this warning, so guarded still returns true; decodeJpeg
            // has to look at the flag as well. Other warnings are dropped and leave the picture
            // accepted.
            self->truncated = true;
            self->remember(info);
        }
    }
    void remember(j_common_ptr info) {
        // format_message writes into a buffer of this fixed size; the text is then copied to the
        // string because the buffer ends with this call.
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        message = text;
    }
    void attach(jpeg_common_struct& info) {
        // jpeg_std_error fills in the whole manager, so the two overrides have to follow it.
        info.err = jpeg_std_error(&manager);
        manager.error_exit = &JpegErrors::fail;
        manager.emit_message = &JpegErrors::warn;
    }
};


// Runs `work` with the codec libraries' fatal errors caught: they jump back to `jump`, and
// this returns false. Only this frame holds the jump point, and the frames the jump skips
// (work's and the library's) own nothing that needs destroying.
template <class Fn>
[[gnu::noinline]] bool guarded(std::jmp_buf& jump, Fn& work) {
    // setjmp returns 0 when first called and non-zero when a callback jumps back. Variables that
    // work changes belong to the caller's frame, not this one, so they keep their values after the
    // jump.
    if (setjmp(jump)) return false;
    work();
    return true;
}

// libpng reports fatal errors through a callback that must not return: it jumps back.
struct PngErrors {
    std::jmp_buf jump{};
    std::string message;

    static void fail(png_structp png, png_const_charp text) {
        auto* self = static_cast<PngErrors*>(png_get_error_ptr(png));
        self->message = text;
        std::longjmp(self->jump, 1);
    }
    static void warn(png_structp, png_const_charp) {}
};

// Feeds libpng from memory. The offset never passes the end, as each read is checked before it
// advances, so the subtraction in read can't wrap.
struct PngSource {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;

    static void read(png_structp png, png_bytep out, png_size_t count) {
        auto* self = static_cast<PngSource*>(png_get_io_ptr(png));
        if (count > self->bytes.size() - self->offset) png_error(png, "unexpected end of the file");
        std::memcpy(out, self->bytes.data() + self->offset, count);
        self->offset += count;
    }
};

// libpng allocates a text chunk's whole claimed length before reading it, whatever the
// chunk-size cap says, so a chunk that claims more bytes than the file holds is refused here.
bool chunksFit(std::span<const std::uint8_t> bytes) {
    // Starts after the signature, which isPng has already checked, so the subtraction in the loop
    // can't wrap on a short file.
    std::size_t at = 8;
    while (bytes.size() - at >= 8) {
        const std::uint32_t length = png_get_uint_32(bytes.data() + at);
        if (length > bytes.size() - at - 8) return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) break;
        // Steps over length and type (8), data and checksum (4): a 13-byte IHDR at 8 leads to 8 +
        // 8 + 13 + 4 = 33. The checksum is cut to what is left, so the position stops at the end
        // at most.
        at += 8 + static_cast<std::size_t>(length) + std::min<std::size_t>(4, bytes.size() - at - 8 - length);
    }
    return true;
}

std::optional<Picture> decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!chunksFit(bytes)) {
        error = "damaged picture: a chunk runs past the end of the file";
        return std::nullopt;
    }
    PngErrors errors;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, &PngErrors::fail, &PngErrors::warn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return std::nullopt;
    }
    // A chunk's length comes from the file: without a cap libpng allocates whatever a
    // damaged or hostile header claims before it finds the bytes missing. Pixel data is
    // streamed and not bound by this; no real picture has ancillary chunks this large.
    constexpr png_alloc_size_t kMaxChunkBytes = 8 * 1024 * 1024;
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    // Limits how many ancillary chunks are kept, since many small ones would each pass the byte
    // cap.
    png_set_chunk_cache_max(png, 1000);
    PngSource source{bytes};
    Picture picture;
    // Declared outside the lambda because a jump out of it runs no destructors there.
    std::vector<png_bytep> rows;
    bool tooLarge = false;
    auto work = [&] {
        png_set_read_fn(png, &source, &PngSource::read);
        png_read_info(png, info);
        if ((tooLarge = !fits(png_get_image_width(png, info), png_get_image_height(png, info), error))) return;
        // Every layout becomes 8-bit straight RGBA; 16-bit channels keep their top byte,
        // with no gamma applied.
        png_set_strip_16(png);
        png_set_packing(png);
        png_set_palette_to_rgb(png);
        png_set_expand_gray_1_2_4_to_8(png);
        // Turns palette or colour-key transparency into real alpha; the later opaque filler goes
        // only to pixels still without an alpha channel.
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        // Applies the transformations requested above, so the row size read below is that of the
        // converted output.
        png_read_update_info(png, info);
        picture.width = static_cast<int>(png_get_image_width(png, info));
        picture.height = static_cast<int>(png_get_image_height(png, info));
        const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
        // The row pointers are spaced by this size; a longer libpng row would write past its
        // place. A width of 3 must give 12.
        if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected pixel layout");
        picture.rgba.resize(rowBytes * static_cast<std::size_t>(picture.height));
        rows.resize(static_cast<std::size_t>(picture.height));
        for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = picture.rgba.data() + rowBytes * y;
        // Takes all rows at once because an interlaced file fills them over several passes.
        png_read_image(png, rows.data());
        // Reads on to the end chunk, so a file cut off after its pixels still fails.
        png_read_end(png, nullptr);
    };
    const bool ok = guarded(errors.jump, work);
    png_destroy_read_struct(&png, &info, nullptr);
    // The early return from work counts as success for guarded, so this test is what keeps an
    // empty picture from being returned. fits has already set the error.
    if (tooLarge) return std::nullopt;
    if (!ok) {
        error = "damaged picture: " + errors.message;
        return std::nullopt;
    }
    return picture;
}

std::optional<Picture> decodeJpeg(std::span<const std::uint8_t> bytes, std::string& error) {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    // Attached before creation, because jpeg_create_decompress can itself report a fatal error.
    errors.attach(reinterpret_cast<jpeg_common_struct&>(info));
    Picture picture;
    bool tooLarge = false;
    auto work = [&] {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        if ((tooLarge = !fits(info.image_width, info.image_height, error))) return;
        // Has to sit between reading the header, which sets a default, and starting decompression.
        // The alpha byte comes out as 255.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        picture.width = static_cast<int>(info.output_width);
        picture.height = static_cast<int>(info.output_height);
        picture.rgba.resize(static_cast<std::size_t>(picture.width) * 4 * static_cast<std::size_t>(picture.height));
        while (info.output_scanline < info.output_height) {
            // libjpeg advances output_scanline as rows are read, so the target is recomputed for
            // each call.
            JSAMPROW row = picture.rgba.data() + static_cast<std::size_t>(picture.width) * 4 * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    };
    const bool ok = guarded(errors.jump, work);
    jpeg_destroy_decompress(&info);
    if (tooLarge) return std::nullopt;
    if (!ok || errors.truncated) {
        error = "damaged picture: " + errors.message;
        return std::nullopt;
    }
    return picture;
}

std::vector<std::uint8_t> encodeJpegRgba(const Picture& picture, int quality) {
    jpeg_compress_struct info{};
    JpegErrors errors;
    errors.attach(reinterpret_cast<jpeg_common_struct&>(info));
    // Starting from null makes libjpeg allocate the output with malloc, hence std::free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    auto work = [&] {
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = static_cast<JDIMENSION>(picture.width);
        info.image_height = static_cast<JDIMENSION>(picture.height);
        // The alpha byte is skipped: JPEG keeps no alpha.
        info.input_components = 4;
        info.in_color_space = JCS_EXT_RGBX;
        // Derives its defaults from in_color_space, so that is set first, and the quality after,
        // or it would be overwritten.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            auto row = const_cast<JSAMPROW>(picture.rgba.data() +
                                            static_cast<std::size_t>(picture.width) * 4 * info.next_scanline);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    };
    const bool ok = guarded(errors.jump, work);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes;
    // After a failed encode the result stays empty, which is how the caller learns of it.
    if (ok) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace

std::optional<Picture> PictureCodec::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    std::string reason;
    std::optional<Picture> picture;
    if (bytes.empty())
        reason = "no picture data";
    else if (isPng(bytes))
        picture = decodePng(bytes, reason);
    else if (isJpeg(bytes))
        picture = decodeJpeg(bytes, reason);
    else
        reason = "not a PNG or JPEG picture";
    // On success *error is left untouched, so callers should test the result and not the string.
    if (!picture && error) *error = std::move(reason);
    return picture;
}

std::optional<Picture> PictureCodec::decode(std::string_view bytes, std::string* error) {
    return decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
}

std::vector<std::uint8_t> PictureCodec::encodePng(const Picture& picture) {
    if (!picture.valid()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without an output buffer libpng only works out the size; the second call writes the file. A
    // row stride of 0 means tightly packed rows, which valid() has confirmed by size.
    if (!png_image_write_get_memory_size(image, size, 0, picture.rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> PictureCodec::encodeJpeg(const Picture& picture, int quality) {
    if (!picture.valid()) return {};
    return encodeJpegRgba(picture, quality);
}

}  // namespace platform::bitmap
