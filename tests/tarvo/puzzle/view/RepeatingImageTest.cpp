/*
 * Checks how many copies of a texture RepeatingImage lays over a rectangle and that the copies
 * fill it exactly. The count shows in the texture coordinates, which run past 1 so that one quad
 * can repeat the picture.
 */
#include "tarvo/puzzle/view/components/RepeatingImage.h"

#include <gtest/gtest.h>

#include <vector>

using platform::display::Point;
using platform::display::Rect;
using platform::display::Texture;
using tarvo::puzzle::RepeatingImage;

namespace {

std::shared_ptr<Texture> blank(int w, int h) {
    // Four bytes a pixel; w is widened first so that the product is worked out in size_t.
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4, 128);
    return Texture::fromPixels(pixels.data(), w, h);
}

}  // namespace

TEST(RepeatingImage, RepeatsRoundUpAndTheImageFillsTheRectangle) {
    struct Case {
        int textureW, textureH;
        Rect rect;
        int nx, ny;
    } cases[] = {
        {512, 512, {0, 0, 1024, 768}, 2, 2},
        {500, 500, {0, 0, 1024, 768}, 3, 2},  // each copy shrunk to fit
        {32, 32, {-2560, -1920, 5120, 3840}, 160, 120},
        {512, 512, {10, 20, 100, 50}, 1, 1},
    };
    // For 500 x 500 over 1024 x 768, 1024 / 500 = 2.05 rounds up to 3 and 768 / 500 = 1.54 to 2,
    // so a copy is drawn about 341 x 384. The corners run top left, top right, bottom left, bottom
    // right.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.textureW) + " over " + std::to_string(c.rect.width));
        RepeatingImage image(blank(c.textureW, c.textureH), c.rect);
        EXPECT_EQ(image.repeatX(), c.nx);
        EXPECT_EQ(image.repeatY(), c.ny);
        EXPECT_EQ(image.texCoords(0), (Point{0, 0}));
        EXPECT_EQ(image.texCoords(1), (Point{float(c.nx), 0}));
        EXPECT_EQ(image.texCoords(2), (Point{0, float(c.ny)}));
        EXPECT_EQ(image.texCoords(3), (Point{float(c.nx), float(c.ny)}));
        EXPECT_EQ(image.x(), c.rect.x);
        EXPECT_EQ(image.y(), c.rect.y);
        EXPECT_EQ(image.width(), c.rect.width);
        EXPECT_EQ(image.height(), c.rect.height);
        EXPECT_EQ(image.scaleX(), 1);  // sized, not scaled
    }
}

TEST(RepeatingImage, OnePixelFillsTheRectangleWithItsColourInOneQuad) {
    auto pixel = RepeatingImage::onePixel(0xAA102030);
    ASSERT_EQ(pixel->nativeWidth(), 1);
    RepeatingImage image(pixel, {0, 0, 1024, 768});
    EXPECT_EQ(image.width(), 1024);
    EXPECT_EQ(image.height(), 768);
    // A thousand copies of one pixel are the pixel stretched.
    EXPECT_EQ(image.texCoords(3), (Point{1, 1}));
}
