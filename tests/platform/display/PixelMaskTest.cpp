#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GpuFixture.h"
#include "platform/display/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskSprite.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TiledImage.h"

using namespace platform::display;
using display_test::framePixel;

namespace {

// A red 100 x 100 square at (20, 20) on a white stage, behind a mask.
struct PixelMaskTest : display_test::GpuTest {
    Engine engine{native, nullptr, {0, 0, 320, 240}};
    std::shared_ptr<PixelMaskSprite> masked = std::make_shared<PixelMaskSprite>();
    std::shared_ptr<Quad> content = std::make_shared<Quad>(100, 100, 0xff0000);

    PixelMaskTest() {
        engine.start();
        engine.stage().setColor(0xffffff);
        masked->addChild(content);
        masked->setPosition(20, 20);
        engine.stage().addChild(masked);
    }
    int frame() {
        engine.render();
        return engine.drawCallsLastFrame();
    }
    // A frame drawn although nothing changed: what the cache keeps.
    int redraw() {
        engine.invalidate();
        return frame();
    }
};

TEST_F(PixelMaskTest, ContentShowsOnlyWhereTheMaskIsOpaque) {
    // The mask's own texture decides, not its rectangle: left half clear, right half opaque.
    const std::uint8_t px[] = {0, 0, 0, 0, 255, 255, 255, 255};
    auto mask = std::make_shared<Image>(Texture::fromPixels(px, 2, 1));
    mask->setSmoothing(TextureSmoothing::None);
    mask->setScaleX(30);  // 60 x 40 at (10, 30) of the sprite: opaque over x 40..70
    mask->setScaleY(40);
    mask->setPosition(10, 30);
    masked->setMask(mask);
    frame();
    EXPECT_EQ(framePixel(20 + 50, 20 + 50), 0xff0000u);   // opaque part of the mask
    EXPECT_EQ(framePixel(20 + 35, 20 + 50), 0xffffffu);   // clear part of the mask
    EXPECT_EQ(framePixel(20 + 80, 20 + 50), 0xffffffu);   // beyond the mask's rectangle
    EXPECT_EQ(framePixel(20 + 50, 20 + 75), 0xffffffu);   // below it
    EXPECT_EQ(framePixel(20 + 50, 20 + 25), 0xffffffu);   // above it

    // A half-transparent mask lets half the content through.
    mask->setAlpha(0.5f);
    frame();
    std::uint32_t pink = framePixel(70, 70);
    EXPECT_EQ(pink >> 16, 0xffu);
    EXPECT_NEAR(pink & 0xff, 0x80, 3);

    // Without a mask the sprite is plain again.
    masked->setMask(nullptr);
    frame();
    EXPECT_EQ(framePixel(30, 30), 0xff0000u);
}

TEST_F(PixelMaskTest, TheMaskedImageIsKeptUntilChildrenOrMaskChange) {
    auto mask = std::make_shared<Quad>(40, 40);
    masked->setMask(mask);
    int first = frame();
    EXPECT_GT(first, 1);  // children, mask and their combination drawn into textures
    EXPECT_EQ(redraw(), 1);  // then one image
    masked->setPosition(30, 20);  // the sprite's own place isn't its content
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(framePixel(65, 50), 0xff0000u);
    EXPECT_EQ(framePixel(75, 50), 0xffffffu);

    struct Case {
        const char* name;
        std::function<void()> change;
        Point red, white;  // device pixels after the change
    } cases[] = {
        {"the mask moves", [&] { mask->setX(20); }, {75, 50}, {45, 50}},
        {"the mask grows", [&] { mask->setScaleX(2); }, {105, 50}, {45, 50}},
        {"a child changes", [&] { content->setColor(0x00ff00); }, {-1, -1}, {45, 50}},
    };
    for (auto& c : cases) {
        c.change();
        EXPECT_GT(frame(), 1) << c.name;
        if (c.red.x >= 0) {
            EXPECT_EQ(framePixel(int(c.red.x), int(c.red.y)), 0xff0000u) << c.name;
        }
        EXPECT_EQ(framePixel(int(c.white.x), int(c.white.y)), 0xffffffu) << c.name;
        EXPECT_EQ(redraw(), 1) << c.name;
    }
    EXPECT_EQ(framePixel(75, 50), 0x00ff00u);

    // Shown larger, it is drawn again at the new resolution: sharp edges, no blur.
    masked->setScale(2);
    frame();
    EXPECT_EQ(framePixel(30 + 2 * 20, 50), 0x00ff00u);
    EXPECT_EQ(framePixel(30 + 2 * 20 - 1, 50), 0xffffffu);
}

TEST_F(PixelMaskTest, APatternCutToRoundedCornersByANineSliceMask) {
    // A 12 x 12 mask whose corners lose a 2 x 2 pixel bite, nine-sliced over the panel.
    std::vector<std::uint8_t> px(12 * 12 * 4, 255);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if ((x < 2 || x >= 10) && (y < 2 || y >= 10)) px[std::size_t(y * 12 + x) * 4 + 3] = 0;
    auto mask = std::make_shared<Scale9Image>(Texture::fromPixels(px.data(), 12, 12), Rect{4, 4, 4, 4},
                                              Scale9Image::Center::Tile);
    mask->setSize(60, 40);
    mask->setSmoothing(TextureSmoothing::None);
    // The pattern: red and green stripes two units wide, repeated, not stretched.
    const std::uint8_t stripes[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    auto pattern = std::make_shared<TiledImage>(Texture::fromPixels(stripes, 4, 1), 60, 40);
    pattern->setSmoothing(TextureSmoothing::None);
    masked->removeChildren();
    masked->addChild(pattern);
    masked->setMask(mask);
    frame();
    struct Case { const char* name; int x, y; std::uint32_t expected; } cases[] = {
        {"top-left bite", 20, 20, 0xffffff},     {"top-right bite", 79, 21, 0xffffff},
        {"bottom-left bite", 21, 59, 0xffffff},  {"bottom-right bite", 79, 59, 0xffffff},
        {"beside the bite", 22, 20, 0x00ff00},   {"below the bite", 20, 22, 0xff0000},
        {"a red stripe", 48, 40, 0xff0000},     {"a green stripe", 50, 40, 0x00ff00},
        {"beyond the panel", 81, 40, 0xffffff},
    };
    for (auto& c : cases) EXPECT_EQ(framePixel(c.x, c.y), c.expected) << c.name;
}

}  // namespace
