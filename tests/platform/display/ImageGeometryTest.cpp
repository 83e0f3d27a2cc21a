#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GpuFixture.h"
#include "platform/display/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TiledImage.h"
#include "platform/display/Tiling.h"

using namespace platform::display;
using display_test::framePixel;

namespace {

constexpr std::uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, navy = 0x000080, yellow = 0xffff00,
                        magenta = 0xff00ff, cyan = 0x00ffff, white = 0xffffff, black = 0x000000;

std::shared_ptr<Texture> painted(int w, int h, const std::function<std::uint32_t(int, int)>& rgb) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = rgb(x, y);
            std::uint8_t* p = &px[(std::size_t(y) * w + x) * 4];
            p[0] = (c >> 16) & 0xff;
            p[1] = (c >> 8) & 0xff;
            p[2] = c & 0xff;
            p[3] = 255;
        }
    return Texture::fromPixels(px.data(), w, h);
}

// 4 x 2 pixels: red left half, green right half.
std::shared_ptr<Texture> halves() {
    return painted(4, 2, [](int x, int) { return x < 2 ? red : green; });
}

// Objects drawn 4 device pixels to the unit, unsmoothed, so every unit is a clean 4x4 block.
struct ImageGeometryTest : display_test::GpuTest {
    Engine engine{native, nullptr, {0, 0, 320, 240}};
    ImageGeometryTest() { engine.start(); }

    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> object) {
        object->setScale(4);
        object->setSmoothing(TextureSmoothing::None);
        engine.stage().removeChildren();
        engine.stage().addChild(object);
        engine.render();
        return object;
    }
    // The colours at the centres of units (x, y) of the shown object.
    std::vector<std::uint32_t> units(std::initializer_list<Point> at) {
        std::vector<std::uint32_t> out;
        for (Point p : at) out.push_back(framePixel(int(p.x * 4 + 2), int(p.y * 4 + 2)));
        return out;
    }
};

TEST(Tiling, SpansCutTheAxisAtEveryCopy) {
    struct Case {
        const char* name;
        float t0, t1;
        std::vector<Tiling::Span> expected;
    } cases[] = {
        {"two and a half copies", 0, 2.5f, {{0, 40, 0, 1}, {40, 80, 0, 1}, {80, 100, 0, 0.5f}}},
        {"starting inside a copy", 0.5f, 1.5f, {{0, 50, 0.5f, 1}, {50, 100, 0, 0.5f}}},
        {"mirrored", 2, 0, {{50, 100, 1, 0}, {0, 50, 1, 0}}},
        {"negative coordinates", -0.5f, 0.5f, {{0, 50, 0.5f, 1}, {50, 100, 0, 0.5f}}},
        {"rounding noise is no sliver", 0, 2.00001f, {{0, 50, 0, 1}, {50, 100, 0, 1}}},
    };
    for (auto& c : cases) {
        std::vector<Tiling::Span> spans;
        // The cell is the middle half of the texture, as the centre of a nine-slice is.
        Tiling::forEachSpan(0, 100, c.t0, c.t1, 0.25f, 0.75f, [&](const Tiling::Span& s) { spans.push_back(s); });
        ASSERT_EQ(spans.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].from, c.expected[i].from, 1e-3) << c.name << " span " << i;
            EXPECT_NEAR(spans[i].to, c.expected[i].to, 1e-3) << c.name << " span " << i;
            EXPECT_NEAR(spans[i].texFrom, 0.25f + c.expected[i].texFrom / 2, 1e-4) << c.name << " span " << i;
            EXPECT_NEAR(spans[i].texTo, 0.25f + c.expected[i].texTo / 2, 1e-4) << c.name << " span " << i;
        }
    }
}

// 12 x 12 pixels in nine 4 x 4 parts: four corners of their own colours, yellow sides,
// green top and bottom, and a centre whose left half is blue, right half navy.
std::shared_ptr<Texture> nineParts() {
    return painted(12, 12, [](int x, int y) {
        int col = x / 4, row = y / 4;
        if (row != 1 && col != 1) return row == 0 ? (col == 0 ? red : magenta) : (col == 0 ? cyan : white);
        if (row == 1 && col == 1) return x < 6 ? blue : navy;
        return row == 1 ? yellow : green;
    });
}

TEST_F(ImageGeometryTest, NineSliceKeepsCornersAndStretchesEdgesAndCentre) {
    auto image = std::make_shared<Scale9Image>(nineParts(), Rect{4, 4, 4, 4});
    image->setSize(42, 20);
    show(image);
    EXPECT_FLOAT_EQ(image->width(), 42 * 4);  // resized, not scaled
    EXPECT_FLOAT_EQ(image->scaleX(), 4);
    // Corners stay 4 units; the centre's two halves stretch over 17 units each.
    EXPECT_EQ(units({{0, 0}, {3, 3}, {41, 0}, {38, 3}, {0, 19}, {41, 19}}),
              (std::vector{red, red, magenta, magenta, cyan, white}));
    EXPECT_EQ(units({{4, 0}, {37, 19}, {0, 4}, {41, 15}}), (std::vector{green, green, yellow, yellow}));
    EXPECT_EQ(units({{4, 4}, {20, 15}, {21, 4}, {37, 15}, {42, 10}}), (std::vector{blue, blue, navy, navy, black}));

    // Tiled, the centre repeats at its 4 units, the last copy cut in half at the right.
    image->setCenter(Scale9Image::Center::Tile);
    show(image);
    EXPECT_EQ(units({{4, 4}, {6, 4}, {8, 8}, {10, 15}, {20, 4}, {22, 4}, {36, 10}, {37, 10}, {38, 10}}),
              (std::vector{blue, navy, blue, navy, blue, navy, blue, blue, yellow}));

    // Smaller than two corners: the corners shrink and all four still show.
    image->setSize(6, 6);
    show(image);
    EXPECT_EQ(units({{1, 1}, {4, 1}, {1, 4}, {4, 4}, {6, 6}}), (std::vector{red, magenta, cyan, white, black}));
}

TEST_F(ImageGeometryTest, TextureCoordinatesBeyondOneRepeatTheTextureOrItsAtlasRegion) {
    // The same picture on its own and as the left half of a sheet whose right half is blue.
    auto sheet = painted(8, 2, [](int x, int) { return x < 2 ? red : x < 4 ? green : blue; });
    struct Case { const char* name; std::shared_ptr<Texture> texture; } cases[] = {
        {"texture", halves()},
        {"atlas region", Texture::fromTexture(sheet, {0, 0, 4, 2})},
    };
    for (auto& c : cases) {
        auto image = std::make_shared<Image>(c.texture);
        image->setTexCoords(1, {2.5f, 0});
        image->setTexCoords(3, {2.5f, 1});
        image->setScaleX(2.5f);  // 10 x 2 units, 4 units a copy
        show(image);
        image->setScaleX(10);
        image->setScaleY(4);
        engine.render();
        // Two whole copies and a half copy, red only; no sheet blue, no smeared edge.
        EXPECT_EQ(units({{0, 0}, {2, 1}, {4, 0}, {6, 1}, {8, 0}, {9, 1}, {10, 0}}),
                  (std::vector{red, green, red, green, red, red, black}))
            << c.name;
    }
}

TEST_F(ImageGeometryTest, TiledImageRepeatsAtTheTexturesSizeAndFollowsItsBox) {
    auto tiled = std::make_shared<TiledImage>(halves(), 10, 3);
    show(tiled);
    EXPECT_FLOAT_EQ(tiled->width(), 40);
    EXPECT_EQ(units({{0, 0}, {2, 0}, {4, 2}, {6, 2}, {8, 0}, {9, 2}, {10, 0}}),
              (std::vector{red, green, red, green, red, red, black}));
    EXPECT_EQ(units({{0, 1}, {3, 2}, {0, 3}}), (std::vector{red, green, black}));  // a row and a half down

    tiled->setWidth(5);
    engine.render();
    EXPECT_FLOAT_EQ(tiled->scaleX(), 4);
    EXPECT_EQ(units({{3, 0}, {4, 0}, {5, 0}}), (std::vector{green, red, black}));
}

}  // namespace
