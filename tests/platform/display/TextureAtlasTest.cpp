/*
 * Checks how an atlas turns XML entries into named sub-textures, and how textures relate pixels to
 * logical units. The XML gives pixels, while sizes, regions and frames come back divided by the
 * texture's scale and UV rectangles as fractions of the base texture. Entries that cannot be used
 * are dropped, and unknown names give null. Sub-textures depend on the texture they were cut from,
 * so disposing of the base disposes of them too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "TempFolder.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Files.h"

using namespace platform::display;

namespace {

// Only the dimensions matter to these tests, so the pixels are all zero. The buffer holds four
// bytes per pixel and is freed on return, so the texture cannot rely on it afterwards.
std::shared_ptr<Texture> blank(int w, int h, float scale) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4, 0);
    return Texture::fromPixels(px.data(), w, h, scale);
}

TEST(TextureAtlas, SubTexturesInDocumentOrderMeasuredAtTheTexturesScale) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="homepage_2x.png">
  <SubTexture name="zeta" x="0" y="0" width="200" height="100"/>
  <SubTexture name="alpha" x="200" y="0" width="60" height="40" frameX="-10" frameY="-4" frameWidth="80" frameHeight="50"/>
</TextureAtlas>)";
    // The atlas gets its texture from the caller, so the imagePath in the XML need not exist.
    auto sheet = blank(400, 200, 2);
    TextureAtlas atlas(sheet, xml);
    // "zeta" comes first in the XML, so a list sorted by name would fail here.
    EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"zeta", "alpha"}));

    auto zeta = atlas.getTexture("zeta");
    ASSERT_TRUE(zeta);
    EXPECT_FLOAT_EQ(zeta->width(), 100);  // 200 pixels at scale 2
    EXPECT_FLOAT_EQ(zeta->height(), 50);
    EXPECT_EQ(zeta->nativeWidth(), 200);
    // 200 of 400 pixels across and 100 of 200 down give 0.5 each; the scale does not affect UVs.
    EXPECT_EQ(zeta->uvRect(), (Rect{0, 0, 0.5f, 0.5f}));

    auto alpha = atlas.getTexture("alpha");
    ASSERT_TRUE(alpha && alpha->frame());
    EXPECT_FLOAT_EQ(alpha->width(), 40);  // the frame's size, not the trimmed region's
    EXPECT_FLOAT_EQ(alpha->height(), 25);
    // Frame and region are both halved by the scale: frameX -10 becomes -5 and frameWidth 80
    // becomes 40, while the region's x of 200 becomes 100.
    EXPECT_EQ(*alpha->frame(), (Rect{-5, -2, 40, 25}));
    EXPECT_EQ(alpha->region(), (Rect{100, 0, 30, 20}));
    EXPECT_EQ(alpha->parent(), sheet);

    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
}

// An entry may touch the edges exactly, as "whole" does, but 300 + 101 = 401 is one pixel too far
// on a 400 wide texture. 1e999 is too large for a double, and the nan sits in the frame, so frame
// values are checked as well as the region.
TEST(TextureAtlas, EntriesOutsideTheTextureOrNotFiniteAreLeftOut) {
    const char* xml = R"(<TextureAtlas>
  <SubTexture name="whole" x="0" y="0" width="400" height="200"/>
  <SubTexture name="huge" x="0" y="0" width="400" height="1e999"/>
  <SubTexture name="past the edge" x="300" y="0" width="101" height="10"/>
  <SubTexture name="left of it" x="-1" y="0" width="10" height="10"/>
  <SubTexture name="negative" x="10" y="10" width="-5" height="10"/>
  <SubTexture name="frame" x="0" y="0" width="10" height="10" frameX="nan" frameY="0" frameWidth="20" frameHeight="20"/>
</TextureAtlas>)";
    const TextureAtlas atlas(blank(400, 200, 1), xml);
    EXPECT_EQ(atlas.getNames(), std::vector<std::string>{"whole"});
}

// Broken XML must not throw out of the constructor; the atlas is still usable and simply has no
// entries.
TEST(TextureAtlas, UnreadableXmlLeavesItEmpty) {
    TextureAtlas atlas(blank(4, 4, 1), "<TextureAtlas><SubTexture name=");
    EXPECT_TRUE(atlas.getNames().empty());
    EXPECT_EQ(atlas.getTexture(""), nullptr);
}

TEST(Texture, SubTexturesOfSubTexturesMapIntoTheBase) {
    auto base = blank(100, 100, 1);
    auto quarter = Texture::fromTexture(base, {50, 50, 50, 50});
    // This region is relative to `quarter`, not to `base`. Its left edge is at 50 + 25 = 75 of 100
    // and its top at 50 + 0 = 50, hence 0.75 and 0.5.
    auto inner = Texture::fromTexture(quarter, {25, 0, 25, 25});
    EXPECT_EQ(inner->uvRect(), (Rect{0.75f, 0.5f, 0.25f, 0.25f}));
    base->dispose();
    EXPECT_TRUE(inner->isDisposed());  // sub-textures share the base's pixels
}

TEST(Texture, FromFileMeasuresThePictureAtItsScale) {
    const testutil::TempFolder folder("display-texture-test");
    const auto path = folder / "picture.png";
    const platform::bitmap::Picture picture{200, 60, std::vector<std::uint8_t>(200 * 60 * 4, 0)};
    // Stops the test if the picture can't be written, since the load below depends on it.
    ASSERT_TRUE(platform::runtime::Files::writeBytes(path, platform::bitmap::PictureCodec::encodePng(picture)));

    auto texture = Texture::fromFile(path.string(), 2);
    ASSERT_TRUE(texture);
    EXPECT_FLOAT_EQ(texture->width(), 100);
    EXPECT_FLOAT_EQ(texture->height(), 30);
    EXPECT_EQ(texture->nativeWidth(), 200);
    std::filesystem::remove(path);

    EXPECT_EQ(Texture::fromFile(path.string()), nullptr);  // gone: null, no crash
}

}  // namespace
