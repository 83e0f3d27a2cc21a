/*
 * Checks the texture codec against files built by hand and against its own encoder. Small helpers
 * write headers and blocks byte by byte, so the decoder is first tested without the encoder's
 * help. Round trips then compare decoded pixels with their source, exactly where the format can
 * hold the colours and within a tolerance where it cannot. The last tests cover the chain of
 * smaller levels and the refusal of damaged files and wrong input sizes.
 */
#include "platform/bitmap/CompressedTexture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::bitmap::CompressedTexture;
using Bytes = std::vector<std::uint8_t>;
using Pixel = std::array<std::uint8_t, 4>;

// Asks for each pixel once, row by row from the top, so pixel (x, y) starts at byte (y * w + x) *
// 4.
Bytes image(std::uint32_t w, std::uint32_t h, const std::function<Pixel(std::uint32_t, std::uint32_t)>& at) {
    Bytes rgba;
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x)
            for (std::uint8_t c : at(x, y)) rgba.push_back(c);
    return rgba;
}

// Does no range check; callers compare the decoded size first or take x and y from it.
Pixel pixelAt(const CompressedTexture::Image& img, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = img.rgba.data() + (std::size_t{y} * img.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Low byte first whatever the host's byte order: 0xF800 is stored as 00 F8.
void putU16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Builds the 20 bytes in front of the blocks: the magic at 0, version at 4, format at 6, width at
// 8, height at 12 and level count at 16. The values are not checked, so the tests can also make
// headers that must be refused.
Bytes header(std::uint32_t w, std::uint32_t h, std::uint32_t mips) {
    Bytes b = {'P', 'M', 'T', 'X'};
    putU16(b, 1);
    putU16(b, 1);
    putU32(b, w);
    putU32(b, h);
    putU32(b, mips);
    return b;
}

// Colours that RGB565 holds exactly, so a block of only these decodes without loss.
constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};
// Expanding repeats the high bits in the low ones: 23 gives 184 + 5 = 189, 31 gives 124 + 1 = 125,
// and 8 gives 64 + 2 = 66.
constexpr Pixel kWood = {189, 125, 66, 255};  // 565: 23, 31, 8
// The colour must be zero as well, because a transparent pixel decodes to four zero bytes.
constexpr Pixel kClear = {0, 0, 0, 0};

TEST(CompressedTextureTest, DecodesHandMadeBlocksInBothModes) {
    // One 8 x 4 level: a four-colour block, then a three-colour block with transparency.
    // Both use the index sequence 0, 1, 2, 3 along each row.
    Bytes file = header(8, 4, 1);
    // The order of the two endpoints, compared as numbers, selects the mode. Swapping them in the
    // second block is all that makes it a three-colour block.
    putU16(file, 0xF800);  // red > blue: four colours
    putU16(file, 0x001F);
    // 0xE4 is 11 10 01 00 in binary. Read from the lowest two bits up it gives the indices 0, 1,
    // 2, 3, and each of the four bytes is one row.
    putU32(file, 0xE4E4E4E4);
    putU16(file, 0x001F);  // blue <= red: three colours and transparent
    putU16(file, 0xF800);
    putU32(file, 0xE4E4E4E4);

    const auto img = CompressedTexture::decode(file);
    ASSERT_EQ(img.width, 8u);
    ASSERT_EQ(img.height, 4u);
    // In the first block index 2 is two parts red and one part blue, 510 / 3 = 170 and 255 / 3 =
    // 85, and index 3 is the reverse. In the second, index 2 is the halfway colour, 255 / 2
    // rounded down to 127, and index 3 is transparent.
    const std::array<Pixel, 8> row = {kRed, kBlue, Pixel{170, 0, 85, 255}, Pixel{85, 0, 170, 255},
                                      kBlue, kRed, Pixel{127, 0, 127, 255}, kClear};
    for (std::uint32_t y = 0; y < 4; ++y)
        for (std::uint32_t x = 0; x < 8; ++x) EXPECT_EQ(pixelAt(img, x, y), row[x]) << x << "," << y;
}

TEST(CompressedTextureTest, TwoColourPatternsRoundTripExactly) {
    // An asymmetric pattern catches swapped endpoints, index bit order and block placement;
    // odd sizes exercise the padding of edge blocks.
    struct Case {
        std::uint32_t w, h;
        Pixel a, b;
    };
    // 5 x 3 takes two blocks, the second with one real column; 1 x 1 leaves fifteen padding
    // pixels; 13 x 9 pads on both sides. The transparent colour appears once as each of the two
    // colours.
    for (const Case& c : {Case{4, 4, kRed, kBlue}, Case{5, 3, kWood, kBlue}, Case{1, 1, kWood, kWood},
                          Case{13, 9, kWood, kClear}, Case{16, 8, kClear, kRed}}) {
        // The first three rows of a block read a b b a, b a b b and b b a b, so mirroring or
        // swapping rows and columns changes the picture.
        const auto at = [&](std::uint32_t x, std::uint32_t y) { return (x + 2 * y) % 3 == 0 ? c.a : c.b; };
        const Bytes src = image(c.w, c.h, at);
        const auto img = CompressedTexture::decode(CompressedTexture::encode(src, c.w, c.h, CompressedTexture::MipMaps::No));
        ASSERT_EQ(img.width, c.w);
        ASSERT_EQ(img.height, c.h);
        EXPECT_EQ(img.rgba, src) << c.w << " x " << c.h;
    }
}

TEST(CompressedTextureTest, SmoothImageRoundTripsCloselyAndAlphaSurvives) {
    // Neither side is a multiple of 4. The largest values are 228, 144 and 97, so no channel wraps
    // around.
    constexpr std::uint32_t w = 37, h = 22;
    const Bytes src = image(w, h, [](std::uint32_t x, std::uint32_t y) {
        // Alpha changes at x = 30, inside the block of columns 28 to 31, so those blocks mix
        // opaque and transparent pixels.
        return Pixel{static_cast<std::uint8_t>(120 + x * 3), static_cast<std::uint8_t>(60 + y * 4),
                     static_cast<std::uint8_t>(40 + (x + y)), static_cast<std::uint8_t>(x < 30 ? 255 : 20)};
    });
    const auto img = CompressedTexture::decode(CompressedTexture::encode(src, w, h, CompressedTexture::MipMaps::No));
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const Pixel got = pixelAt(img, x, y);
            // Transparency is all or nothing here: alpha 20 comes back as 0, and the colour under
            // it is dropped.
            if (x >= 30) {
                EXPECT_EQ(got, kClear) << x << "," << y;
                continue;
            }
            EXPECT_EQ(got[3], 255);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(got[k], src[(y * w + x) * 4 + k], 8) << x << "," << y << " channel " << k;
        }
}

TEST(CompressedTextureTest, MipChainHalvesDownToOnePixelAndAverages) {
    // A checkerboard of two exact colours: every level below the first is their average.
    constexpr std::uint32_t w = 64, h = 16;
    const Bytes src = image(w, h, [](std::uint32_t x, std::uint32_t y) { return (x + y) % 2 ? kRed : kBlue; });
    const Bytes file = CompressedTexture::encode(src, w, h, CompressedTexture::MipMaps::Yes);
    // The longer side decides: 64, 32, 16, 8, 4, 2, 1 makes seven levels.
    ASSERT_EQ(CompressedTexture::readHeader(file).mipCount, 7u);

    EXPECT_EQ(CompressedTexture::decode(file, 0).rgba, src);
    for (std::uint32_t level = 1; level < 7; ++level) {
        const auto img = CompressedTexture::decode(file, level);
        EXPECT_EQ(img.width, w >> level);
        // The height reaches 1 at level 4 and must stay there; 16 >> 5 would be 0.
        EXPECT_EQ(img.height, std::max<std::uint32_t>(1, h >> level));
        for (std::uint32_t i = 0; i < img.width * img.height; ++i) {
            const Pixel p = pixelAt(img, i % img.width, i / img.width);
            // The average is 127.5, which five bits cannot hold. The nearest steps expand to 123
            // and 132, both within 6 of 128.
            EXPECT_NEAR(p[0], 128, 6);
            EXPECT_EQ(p[1], 0);
            EXPECT_NEAR(p[2], 128, 6);
            EXPECT_EQ(p[3], 255);
        }
    }
    // The levels run from 0 to 6, so 7 is the first that does not exist.
    EXPECT_THROW(CompressedTexture::decode(file, 7), CompressedTexture::Error);
}

TEST(CompressedTextureTest, RejectsBadFilesWithAReason) {
    // 8 x 8 gives four levels, so the level count of 5 set below is one too many.
    const Bytes good = CompressedTexture::encode(image(8, 8, [](auto, auto) { return kWood; }), 8, 8,
                                                 CompressedTexture::MipMaps::Yes);
    // Changes one byte in a copy, so each case has a single defect.
    const auto with = [&](std::size_t offset, std::uint8_t value) {
        Bytes b = good;
        b[offset] = value;
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    Bytes truncated(good.begin(), good.end() - 1);
    Bytes trailing = good;
    trailing.push_back(0);
    // 16384 is still an allowed side, so this passes the size check and must fail on the missing
    // data: 4096 x 4096 blocks of 8 bytes.
    Bytes huge = header(16384, 16384, 1);  // claims 128 MiB, holds none of it

    // The short header is one byte under the 20 needed. The foreign file has 21 bytes, so it gets
    // past the length check and is refused for its magic.
    const std::vector<Case> cases = {
        {"empty", {}, "too short"},
        {"short header", Bytes(good.begin(), good.begin() + 19), "too short"},
        {"foreign file", Bytes{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 0, 0},
         "not a PMTX"},
        {"version", with(4, 2), "unsupported version 2"},
        {"format", with(6, 7), "unsupported format 7"},
        {"zero width", header(0, 8, 1), "bad size"},
        {"too wide", header(16385, 8, 1), "bad size"},
        {"no levels", header(8, 8, 0), "bad mip count"},
        {"too many levels", with(16, 5), "bad mip count"},
        {"truncated", truncated, "truncated"},
        {"huge claim", huge, "truncated"},
        {"trailing bytes", trailing, "unexpected bytes"},
    };
    for (const Case& c : cases) {
        // Catches the error by hand because the message matters: a file refused for another reason
        // fails too.
        try {
            CompressedTexture::decode(c.bytes);
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const CompressedTexture::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // The unchanged file decodes, so the refusals above come from the changes made to it.
    EXPECT_NO_THROW(CompressedTexture::decode(good));
}

TEST(CompressedTextureTest, EncoderRejectsPixelsThatDontMatchTheSize) {
    // One byte short of the 64 that 4 x 4 pixels need.
    EXPECT_THROW(CompressedTexture::encode(Bytes(4 * 4 * 4 - 1), 4, 4, CompressedTexture::MipMaps::No),
                 CompressedTexture::Error);
    // Here the empty buffer does match the size, so it is the zero size itself that is refused.
    EXPECT_THROW(CompressedTexture::encode({}, 0, 0, CompressedTexture::MipMaps::No), CompressedTexture::Error);
}

}  // namespace
