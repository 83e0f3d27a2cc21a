#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform::bitmap {

// The packaged GPU texture container (".atf" files, e.g. the board's wood
// surface). Little-endian throughout:
//
//   offset size  field
//        0    4  magic "PMTX"
//        4    2  version, 1
//        6    2  format, 1 = BC1 (the only one)
//        8    4  width in pixels, 1..16384
//       12    4  height in pixels, 1..16384
//       16    4  mip count, 1..(levels down to 1 x 1)
//       20       the levels, largest first, back to back, nothing after them
//
// Level i is max(1, width >> i) x max(1, height >> i) pixels, stored as
// ceil(w / 4) x ceil(h / 4) blocks of 4 x 4 pixels, rows of blocks top to
// bottom. A BC1 block is 8 bytes: two RGB565 colours c0 and c1 (uint16 each),
// then 32 bits of 2-bit indices, pixel (x, y) of the block at bit 2 * (4y + x).
// With c0 > c1 the palette is c0, c1, (2c0 + c1) / 3, (c0 + 2c1) / 3; with
// c0 <= c1 it is c0, c1, (c0 + c1) / 2 and index 3 is transparent black.
// Pixels of a block that fall outside the level are padding and are ignored.
class CompressedTexture {
public:
    enum class Format : std::uint16_t { BC1 = 1 };

    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::uint32_t kMaxSize = 16384;
    static constexpr std::size_t kHeaderSize = 20;

    // Any reason a file can't be read: short, truncated, foreign or unsupported.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Header {
        Format format = Format::BC1;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t mipCount = 0;
    };

    // Straight (not premultiplied) RGBA, 4 bytes a pixel in R, G, B, A order, rows top to bottom.
    struct Image {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::vector<std::uint8_t> rgba;
    };

    enum class MipMaps { No, Yes };

    // Validates the whole file (header and exact length), throws Error otherwise.
    static Header readHeader(std::span<const std::uint8_t> bytes);

    // Decodes one level of a validated file; throws Error for a bad file or level.
    static Image decode(std::span<const std::uint8_t> bytes, std::uint32_t level = 0);

    // Encodes straight RGBA (width * height * 4 bytes) as BC1, with the full mip chain
    // when asked. Alpha below 128 becomes BC1's transparent index.
    static std::vector<std::uint8_t> encode(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                            std::uint32_t height, MipMaps mipMaps);
};

}  // namespace platform::bitmap
