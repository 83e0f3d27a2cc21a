#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "GpuFixture.h"
#include "TempFolder.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Files.h"
#include "platform/display/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/Check.h"

using namespace platform::display;
using display_test::framePixel;

namespace {

// A texture of one colour.
std::shared_ptr<Texture> solid(std::uint32_t rgb, int w = 4, int h = 4, float scale = 1) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = (rgb >> 16) & 0xff;
        px[i + 1] = (rgb >> 8) & 0xff;
        px[i + 2] = rgb & 0xff;
        px[i + 3] = 255;
    }
    return Texture::fromPixels(px.data(), w, h, scale);
}

struct RenderTest : display_test::GpuTest {
    std::unique_ptr<Engine> engine;
    RenderTest() {
        engine = std::make_unique<Engine>(native, nullptr, Rect{0, 0, 320, 240});
        engine->start();
    }
    int drawCallsFor(const std::vector<std::shared_ptr<DisplayObject>>& objects) {
        engine->stage().removeChildren();
        for (auto& o : objects) engine->stage().addChild(o);
        engine->render();
        return engine->drawCallsLastFrame();
    }
};

TEST_F(RenderTest, DrawCallsFollowRunsOfTextureAndBlendMode) {
    auto red = solid(0xff0000), blue = solid(0x0000ff);
    auto image = [](const std::shared_ptr<Texture>& t) { return std::make_shared<Image>(t); };
    std::vector<std::shared_ptr<DisplayObject>> same, alternating, mixed, sprites;
    for (int i = 0; i < 10; ++i) {
        same.push_back(image(red));
        alternating.push_back(image(i % 2 ? red : blue));
    }
    EXPECT_EQ(drawCallsFor(same), 1);
    EXPECT_EQ(drawCallsFor(alternating), 10);

    // Solid quads share the white texture with each other only.
    mixed = {std::make_shared<Quad>(5, 5, 0x00ff00), std::make_shared<Quad>(5, 5, 0xffff00), image(red),
             std::make_shared<Quad>(5, 5)};
    EXPECT_EQ(drawCallsFor(mixed), 3);

    // Nesting doesn't break a run; a change of blend mode does, hidden objects don't count.
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    a->addChild(image(red));
    b->addChild(image(red));
    auto hidden = image(blue), transparent = image(blue), added = image(red);
    hidden->setVisible(false);
    transparent->setAlpha(0);
    added->setBlendMode(BlendMode::Add);
    EXPECT_EQ(drawCallsFor({a, hidden, transparent, b}), 1);
    EXPECT_EQ(drawCallsFor({a, added, b}), 3);
}

TEST_F(RenderTest, QuadsOutsideTheViewportCostNothingAndKeepTheBatch) {
    auto red = solid(0xff0000), blue = solid(0x0000ff);
    auto at = [](const std::shared_ptr<Texture>& t, float x, float y, float rotation = 0) {
        auto image = std::make_shared<Image>(t);
        image->setPosition(x, y);
        image->setRotation(rotation);
        return image;
    };
    // Left, above, right, below the 320 x 240 stage, and one whose box touches it only at a corner.
    EXPECT_EQ(drawCallsFor({at(red, -4, 10), at(red, 10, -4), at(red, 320, 10), at(red, 10, 240)}), 0);
    // A blue quad off the stage between two red ones does not split their batch.
    EXPECT_EQ(drawCallsFor({at(red, 10, 10), at(blue, 400, 10), at(red, 20, 10)}), 1);
    // A turned quad whose corner reaches in is drawn.
    EXPECT_EQ(drawCallsFor({at(red, -2.5f, 100, 0.785f)}), 1);
}

TEST_F(RenderTest, PixelsLandInTheViewportScaledToTheStage) {
    // Stage 160x120 in a 160x120 viewport at (80, 60), scale 1, then at scale 2 via a smaller stage.
    engine->setViewport({80, 60, 160, 120});
    engine->setStageSize(80, 60);  // content scale 2
    engine->stage().setColor(0x202020);
    auto quad = std::make_shared<Quad>(10, 10, 0xff0000);
    quad->setPosition(20, 20);  // device 80+40 .. 80+60
    quad->setVertexColor(3, 0x0000ff);
    engine->stage().addChild(quad);
    engine->render();
    EXPECT_FLOAT_EQ(engine->contentScaleFactor(), 2);
    EXPECT_EQ(framePixel(122, 102), 0xff0000u);  // near the red corner
    std::uint32_t nearBlueCorner = framePixel(138, 118);  // vertex colours blend across the quad
    EXPECT_GT(nearBlueCorner & 0xff, 0xc0u);
    EXPECT_LT(nearBlueCorner >> 16, 0x40u);
    EXPECT_EQ(framePixel(100, 70), 0x202020u);   // stage colour
    EXPECT_EQ(framePixel(10, 10), 0x000000u);    // letterbox
    EXPECT_EQ(framePixel(300, 230), 0x000000u);

    // The native overlay lies above, in device pixels.
    auto cover = std::make_shared<Quad>(320, 240, 0x00ff00);
    native.overlay().addChild(cover);
    engine->render();
    EXPECT_EQ(framePixel(122, 102), 0x00ff00u);

    // What shows is what a screenshot saves.
    const testutil::TempFolder folder("display-render-test");
    const auto path = folder / "screen.png";
    ASSERT_TRUE(engine->saveScreenshot(path.string()));
    native.overlay().removeChildren();
    const auto bytes = platform::runtime::Files::readBytes(path);
    ASSERT_TRUE(bytes);
    const auto loaded = platform::bitmap::PictureCodec::decode(*bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 320);
    const std::uint8_t* p = loaded->rgba.data() + (102 * loaded->width + 122) * 4;
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[0], 0);
}

TEST_F(RenderTest, SubTexturesAndTrimmedFramesSampleTheirRegion) {
    // Left half red, right half blue, 8x4 pixels at scale 2: 4x2 logical units.
    std::vector<std::uint8_t> px(8 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            auto* p = &px[(y * 8 + x) * 4];
            p[0] = x < 4 ? 255 : 0;
            p[2] = x < 4 ? 0 : 255;
            p[3] = 255;
        }
    auto sheet = Texture::fromPixels(px.data(), 8, 4, 2);
    EXPECT_FLOAT_EQ(sheet->width(), 4);
    auto right = Texture::fromTexture(sheet, {2, 0, 2, 2});
    // Blue region inside a 4-wide frame whose left 2 units were trimmed away.
    auto trimmed = Texture::fromTexture(sheet, {2, 0, 2, 2}, Rect{-2, 0, 4, 2});

    auto plain = std::make_shared<Image>(right);
    plain->setSmoothing(TextureSmoothing::None);
    plain->setScale(20);  // 40x40
    auto framed = std::make_shared<Image>(trimmed);
    framed->setSmoothing(TextureSmoothing::None);
    framed->setScale(20);  // 80x40, blue only in its right half
    framed->setPosition(100, 0);
    EXPECT_FLOAT_EQ(framed->width(), 80);
    engine->stage().addChild(plain);
    engine->stage().addChild(framed);
    engine->render();
    EXPECT_EQ(framePixel(5, 5), 0x0000ffu);
    EXPECT_EQ(framePixel(35, 35), 0x0000ffu);
    EXPECT_EQ(framePixel(110, 20), 0x000000u);  // the trimmed margin draws nothing
    EXPECT_EQ(framePixel(150, 20), 0x0000ffu);
}

TEST_F(RenderTest, RenderTexturesKeepWhatIsDrawnAndShowItBlendedCorrectly) {
    auto canvas = RenderTexture::create(native.displayRenderer(), 20, 10, 2);  // 40x20 pixels
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->nativeWidth(), 40);
    Quad red(5, 10, 0xff0000);
    red.setX(10);  // its own position counts: logical 10..15, pixels 20..30
    red.setAlpha(0.5f);
    canvas->draw(red);
    Quad green(5, 5, 0x00ff00);
    Matrix moved = Matrix::translation(0, 5);  // in place of its own transform
    canvas->draw(green, &moved);

    std::vector<std::uint8_t> px = canvas->readPixels();
    ASSERT_EQ(px.size(), 40u * 20 * 4);
    auto at = [&](int x, int y) { return &px[(y * 40 + x) * 4]; };
    EXPECT_NEAR(at(25, 5)[0], 128, 2);  // half red, premultiplied
    EXPECT_NEAR(at(25, 5)[3], 128, 2);
    EXPECT_EQ(at(5, 15)[1], 255);  // green, from the given matrix
    EXPECT_EQ(at(5, 5)[3], 0);     // untouched: transparent

    // Shown over white, half-transparent red must come out as pink, not darker.
    engine->stage().setColor(0xffffff);
    auto shown = std::make_shared<Image>(canvas);
    shown->setScale(4);  // 80x40 on screen
    engine->stage().addChild(shown);
    engine->render();
    std::uint32_t pink = framePixel(50, 20);
    EXPECT_EQ(pink >> 16, 0xffu);
    EXPECT_NEAR((pink >> 8) & 0xff, 127, 3);
    EXPECT_EQ(framePixel(10, 10), 0xffffffu);
    EXPECT_EQ(framePixel(10, 30), 0x00ff00u);

    canvas->clear(0x0000ff, 1);
    px = canvas->readPixels();
    EXPECT_EQ(at(0, 0)[2], 255);
    EXPECT_EQ(at(0, 0)[3], 255);
}

TEST_F(RenderTest, DrawingADisposedTextureFailsLoudlyInCheckedBuildsAndDrawsNothingElsewhere) {
    auto t = solid(0xff0000);
    auto image = std::make_shared<Image>(t);
    image->setScale(10);
    t->dispose();
    t->dispose();
    if constexpr (platform::wiring::kChecksEnabled) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(drawCallsFor({image}), "misuse: drawing a disposed texture");
    } else {
        EXPECT_EQ(drawCallsFor({image}), 0);
        EXPECT_EQ(framePixel(5, 5), 0x000000u);
    }
}

TEST_F(RenderTest, ARecordingBegunIntoAnOpenListOrEndedTwiceFailsLoudly) {
    if (!platform::wiring::kChecksEnabled) GTEST_SKIP() << "misuse checks are off in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Renderer& renderer = native.displayRenderer();
    std::vector<RecordedQuad> outer, inner;
    EXPECT_DEATH(
        {
            renderer.beginRecording(outer);
            renderer.beginRecording(outer);
        },
        "misuse: a recording begun into a list that is already recording");
    EXPECT_DEATH(renderer.endRecording(), "misuse: endRecording without a recording");
    // Recordings of different lists nest (a flattened sprite inside another).
    renderer.beginRecording(outer);
    renderer.beginRecording(inner);
    renderer.endRecording();
    renderer.endRecording();
}

TEST_F(RenderTest, PremultipliedPixelsShowLikeTheirStraightForm) {
    // Opaque green, half-transparent red, a quarter-opaque blue: as cairo keeps them
    // (colour times alpha, in native-endian ARGB words) and as straight RGBA bytes.
    const std::uint32_t argb[3] = {0xff00ff00, 0x80800000, 0x40000040};
    const std::uint8_t rgba[12] = {0, 255, 0, 255, 255, 0, 0, 128, 0, 0, 255, 64};
    auto premultiplied = Texture::fromPremultipliedPixels(reinterpret_cast<const std::uint8_t*>(argb), 3, 1, 12);
    auto straight = Texture::fromPixels(rgba, 3, 1);
    ASSERT_TRUE(premultiplied && straight);
    EXPECT_TRUE(premultiplied->premultipliedAlpha());
    engine->stage().setColor(0xffffff);
    // Each drawn 20 units a texel, untinted and then half faded with a yellow tint.
    auto show = [](const std::shared_ptr<Texture>& t, float y, float alpha, std::uint32_t tint) {
        auto image = std::make_shared<Image>(t);
        image->setSmoothing(TextureSmoothing::None);
        image->setScale(20);
        image->setY(y);
        image->setAlpha(alpha);
        image->setColor(tint);
        return image;
    };
    drawCallsFor({show(premultiplied, 0, 1, 0xffffff), show(straight, 20, 1, 0xffffff),
                  show(premultiplied, 40, 0.5f, 0xffff00), show(straight, 60, 0.5f, 0xffff00)});
    for (int texel = 0; texel < 3; ++texel) {
        for (int row : {0, 40}) {
            const std::uint32_t a = framePixel(texel * 20 + 10, row + 10), b = framePixel(texel * 20 + 10, row + 30);
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(int(a >> shift & 0xff), int(b >> shift & 0xff), 1) << "texel " << texel << ", row " << row;
        }
    }
    EXPECT_NEAR(int(framePixel(30, 10) >> 8 & 0xff), 127, 2);  // half red over white: pink
}

TEST_F(RenderTest, TexturesMadeWhileAnEngineRunsGoToTheGpuAtOnce) {
    auto made = solid(0xff0000);
    EXPECT_TRUE(made->isUploaded());
    // Without an engine the pixels wait for the first draw.
    engine.reset();
    auto waiting = solid(0x00ff00);
    EXPECT_FALSE(waiting->isUploaded());
    engine = std::make_unique<Engine>(native, nullptr, Rect{0, 0, 320, 240});
    engine->start();
    auto image = std::make_shared<Image>(waiting);
    image->setScale(5);
    EXPECT_EQ(drawCallsFor({image}), 1);
    EXPECT_TRUE(waiting->isUploaded());
    EXPECT_EQ(framePixel(10, 10), 0x00ff00u);
}

// Its GPU memory comes with its first write; a region then draws what was written into it.
TEST_F(RenderTest, APageMadeWhileAnEngineRunsTakesTheGpuAtItsFirstWrite) {
    auto page = Texture::premultipliedPage(32, 32);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isUploaded());
    const std::vector<std::uint32_t> blue(16 * 16, 0xff0000ffu);  // premultiplied ARGB words
    EXPECT_TRUE(page->writePremultiplied(16, 0, reinterpret_cast<const std::uint8_t*>(blue.data()), 16, 16, 16 * 4));
    EXPECT_TRUE(page->isUploaded());
    EXPECT_FALSE(page->writePremultiplied(20, 0, reinterpret_cast<const std::uint8_t*>(blue.data()), 16, 16, 16 * 4))
        << "outside the page";
    auto image = std::make_shared<Image>(Texture::fromTexture(page, Rect{16, 0, 16, 16}));
    image->setScale(4);
    EXPECT_EQ(drawCallsFor({image}), 1);
    EXPECT_EQ(framePixel(30, 30), 0x0000ffu);
}

}  // namespace
