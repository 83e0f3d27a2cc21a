/*
 * Tests the PNG and JPEG codec through pictures in memory. Small pictures are encoded and decoded
 * again, with PNG compared byte for byte and JPEG within a tolerance. Fixed files cover pixel
 * layouts the encoder is not asked for here. The other tests damage or patch encoded files at
 * known offsets and check that decoding gives no picture and a reason, and above all that false
 * sizes are refused from the header alone.
 */
#include "platform/bitmap/PictureCodec.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>

namespace platform::bitmap {
namespace {

// Odd width, so a decoder that ignores the row pitch shows; every alpha level, and
// colour under zero alpha, which a premultiplied round trip would lose.
Picture testPicture() {
    Picture p;
    p.width = 5;
    p.height = 3;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Wraps at 256: the last pixel has 160 + 140 = 300, stored as 44.
            const auto v = static_cast<std::uint8_t>(40 * x + 70 * y);
            // One alpha for each column, so the width cannot grow beyond 5 without more entries
            // here.
            const std::uint8_t alphas[] = {0, 1, 128, 254, 255};
            p.rgba.insert(p.rgba.end(), {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(x * 50), alphas[x]});
        }
    return p;
}

// A flat opaque picture, which JPEG keeps almost exactly.
Picture flatPicture(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Picture p{w, h, {}};
    for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), {r, g, b, 255});
    return p;
}

// Lets the tests cut, search and compare encoded files with the string functions; zero bytes are
// kept because the length comes from the range.
std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(PictureCodecTest, PngKeepsEveryPixelAndStraightAlpha) {
    const Picture original = testPicture();
    const auto png = PictureCodec::encodePng(original);
    // Guards the comparison of the eight signature bytes below.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(asText(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    std::string error;
    const auto decoded = PictureCodec::decode(png, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 3);
    // Covers the first column too, whose colours must survive under alpha 0.
    EXPECT_EQ(decoded->rgba, original.rgba);
    // The text overload reads the same bytes (an HTTP body).
    EXPECT_EQ(PictureCodec::decode(asText(png))->rgba, original.rgba);
}

TEST(PictureCodecTest, JpegIsOpaqueAndCloseAtQuality80) {
    // Neither side is a multiple of 8, so the JPEG blocks at the right and bottom edges are only
    // partly filled.
    const Picture original = flatPicture(33, 17, 200, 120, 40);
    const auto jpeg = PictureCodec::encodeJpeg(original);
    ASSERT_GT(jpeg.size(), 2u);
    EXPECT_EQ(asText(jpeg).substr(0, 2), "\xff\xd8");
    // Equal bytes show that 80 is the default quality; the next check shows that the argument has
    // an effect at all.
    EXPECT_EQ(jpeg, PictureCodec::encodeJpeg(original, 80));
    EXPECT_NE(jpeg, PictureCodec::encodeJpeg(original, 20));

    const auto decoded = PictureCodec::decode(jpeg);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 33);
    ASSERT_EQ(decoded->height, 17);
    // Steps through whole pixels of four bytes. JPEG stores no alpha, so the decoder has to fill
    // in 255, and that is compared exactly.
    for (std::size_t i = 0; i < decoded->rgba.size(); i += 4) {
        EXPECT_NEAR(decoded->rgba[i], 200, 4);
        EXPECT_NEAR(decoded->rgba[i + 1], 120, 4);
        EXPECT_NEAR(decoded->rgba[i + 2], 40, 4);
        EXPECT_EQ(decoded->rgba[i + 3], 255);
    }
}

TEST(PictureCodecTest, PalettedAndSixteenBitPngsComeOutAsRgba) {
    // 2 x 1 palette picture: index 0 red and fully transparent (tRNS), index 1 opaque blue.
    const std::vector<std::uint8_t> palette = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
        0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3, 0xfc, 0x8f, 0xb8, 0x00, 0x00, 0x00, 0x06, 0x50,
        0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e, 0x00, 0x00, 0x00, 0x02, 0x74, 0x52,
        0x4e, 0x53, 0x00, 0xff, 0x5b, 0x91, 0x22, 0xb5, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63,
        0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xbf, 0x7a, 0x3f, 0x4a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
        0x44, 0xae, 0x42, 0x60, 0x82};
    // 1 x 1 grey with alpha, 16 bits a channel: grey 0x8000, alpha 0xffff.
    const std::vector<std::uint8_t> grey16 = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x10, 0x04, 0x00, 0x00, 0x00, 0xe5, 0x8c, 0xd0, 0x41, 0x00, 0x00, 0x00,
        0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x68, 0x60, 0xf8, 0xff, 0x1f, 0x00, 0x05, 0x02, 0x02, 0x7f,
        0x16, 0x5e, 0xc4, 0x65, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

    std::string error;
    const auto p = PictureCodec::decode(palette, &error);
    ASSERT_TRUE(p) << error;
    // Two pixels of four bytes; the indexing below relies on it.
    ASSERT_EQ(p->rgba.size(), 8u);
    // Only the alpha of the transparent pixel is checked; its colour is left open.
    EXPECT_EQ(p->rgba[3], 0) << "transparent index";
    EXPECT_EQ(std::vector<std::uint8_t>(p->rgba.begin() + 4, p->rgba.end()), (std::vector<std::uint8_t>{0, 0, 255, 255}));

    const auto g = PictureCodec::decode(grey16, &error);
    ASSERT_TRUE(g) << error;
    // Sixteen bits are reduced to eight, 0x8000 to 128 and 0xffff to 255, and the grey value is
    // repeated in all three colour channels.
    EXPECT_EQ(g->rgba, (std::vector<std::uint8_t>{128, 128, 128, 255}));
}

TEST(PictureCodecTest, BrokenDataFailsWithAReason) {
    const std::string png = asText(PictureCodec::encodePng(testPicture()));
    const std::string jpeg = asText(PictureCodec::encodeJpeg(flatPicture(64, 64, 10, 20, 30)));
    std::string pngBadCrc = png;
    // Offset 30 is one of the four check sum bytes, 29 to 32, that close the IHDR chunk. The size
    // fields stay intact and only the sum no longer matches.
    pngBadCrc[30] ^= 0x55;  // inside IHDR
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "<html>Not found</html>"},
        {"GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
        {"PNG signature only", png.substr(0, 8)},
        {"PNG cut in half", png.substr(0, png.size() / 2)},
        {"PNG with a damaged header", pngBadCrc},
        {"JPEG start marker only", "\xff\xd8\xff"},
        {"JPEG header without image data", jpeg.substr(0, 100)},
    };
    for (const auto& [name, bytes] : cases) {
        // A new string for each case, so a reason left by the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(PictureCodec::decode(bytes, &error), std::nullopt) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // Failing must also work when the caller passes no place for the reason.
    EXPECT_EQ(PictureCodec::decode(std::string_view("junk")), std::nullopt) << "no error text asked for";
}

// libpng would allocate the claimed 1.9 GB of a text chunk before finding the bytes missing.
TEST(PictureCodecTest, AChunkClaimingMoreThanTheFileHoldsIsRefusedBeforeDecoding) {
    const std::string png = asText(PictureCodec::encodePng(testPicture()));
    // Offset 33 is the end of IHDR: 8 bytes of signature and 25 of chunk. The inserted text chunk
    // claims 0x76000025 bytes in its big-endian length. The explicit 14 is needed because the
    // literal contains zero bytes, at which the string would otherwise end.
    std::string claimed = png.substr(0, 33) + std::string("\x76\x00\x00\x25tEXtdate\0x", 14) + png.substr(33);
    std::string error;
    EXPECT_EQ(PictureCodec::decode(claimed, &error), std::nullopt);
    // The wording is checked so that the refusal is known to come from the chunk's length and not
    // from a later decoding error.
    EXPECT_NE(error.find("runs past the end"), std::string::npos) << error;
    EXPECT_TRUE(PictureCodec::decode(png)) << "a whole file still decodes";
}

// Overwrites bytes in place, most significant first, and never lengthens the string: 4097 with a
// width of 2 becomes 10 01.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)));
}

// A small picture's file whose header claims another size, with the PNG header's check
// sum made right again.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    // In a PNG the width is at offset 16 and the height at 20. The check sum at 29 covers the 17
    // bytes from offset 12, the chunk's type and its data, so it must be computed after both are
    // written. With the old sum the file could be refused as damaged before its size is judged.
    std::string png = asText(PictureCodec::encodePng(testPicture()));
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    putBigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)), 4);
    return png;
}

std::string jpegClaiming(std::uint16_t width, std::uint16_t height) {
    std::string jpeg = asText(PictureCodec::encodeJpeg(flatPicture(64, 64, 10, 20, 30)));
    // FF C0 opens the baseline frame header. Two bytes of length and one of precision follow,
    // which puts the height at 5 and the width at 7, height first. JPEG has no check sum to
    // correct.
    const auto frame = jpeg.find("\xff\xc0");
    putBigEndian(jpeg, frame + 5, height, 2);
    putBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

TEST(PictureCodecTest, AHeaderClaimingMoreThanTheLargestTextureIsRefusedBeforeDecoding) {
    // The limit holds for each side and not for the area: 20000 x 1 is refused although it has few
    // pixels. The uneven sizes would also show width and height swapped in the message.
    const std::pair<std::string, std::string> refused[] = {
        {pngClaiming(100'000, 100'000), "a picture of 100000 x 100000 is larger than 4096 x 4096"},
        {pngClaiming(20'000, 1), "a picture of 20000 x 1 is larger than 4096 x 4096"},
        {pngClaiming(1, 4097), "a picture of 1 x 4097 is larger than 4096 x 4096"},
        {jpegClaiming(20'000, 20'000), "a picture of 20000 x 20000 is larger than 4096 x 4096"},
        {jpegClaiming(64, 4097), "a picture of 64 x 4097 is larger than 4096 x 4096"},
    };
    for (const auto& [bytes, reason] : refused) {
        std::string error;
        EXPECT_EQ(PictureCodec::decode(bytes, &error), std::nullopt) << reason;
        EXPECT_EQ(error, reason);
    }
    // At the limit the header passes, whatever the data that follows makes of it.
    for (const auto& bytes : {pngClaiming(4096, 3), jpegClaiming(4096, 64)}) {
        std::string error;
        PictureCodec::decode(bytes, &error);
        EXPECT_EQ(error.find("larger than"), std::string::npos) << error;
    }
    // With its true size written back the file must decode, which shows that the patching itself
    // does no damage.
    EXPECT_TRUE(PictureCodec::decode(pngClaiming(5, 3)));
}

TEST(PictureCodecTest, EncodingAnInvalidPictureGivesNothing) {
    // One byte short of the 60 that 5 x 3 pixels need.
    Picture shortPixels = testPicture();
    shortPixels.rgba.pop_back();
    // An empty result is how the encoders report failure, for no size, a zero width and a pixel
    // buffer that does not match.
    for (const Picture& p : {Picture{}, Picture{0, 3, {}}, shortPixels}) {
        EXPECT_TRUE(PictureCodec::encodePng(p).empty());
        EXPECT_TRUE(PictureCodec::encodeJpeg(p).empty());
    }
}

}  // namespace
}  // namespace platform::bitmap
