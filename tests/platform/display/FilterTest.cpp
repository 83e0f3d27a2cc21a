#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "GpuFixture.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Engine.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace platform::display;
using display_test::framePixel;

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A red 20 x 20 quad at (50, 50) on a white stage.
struct FilterTest : display_test::GpuTest {
    Engine engine{native, nullptr, {0, 0, 320, 240}};
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(20, 20, 0xff0000);

    FilterTest() {
        engine.start();
        engine.stage().setColor(0xffffff);
        quad->setPosition(50, 50);
        engine.stage().addChild(quad);
    }
    int frame() {
        engine.render();
        return engine.drawCallsLastFrame();
    }
    // A frame drawn although nothing changed: what the caches keep.
    int redraw() {
        engine.invalidate();
        return frame();
    }
    // How dark a pixel of a grey shadow on white is: 0 white .. 255 black.
    static int darkness(std::uint32_t rgb) { return 255 - int(rgb & 0xff); }
};

TEST_F(FilterTest, AnUnblurredDropShadowIsTheShapeMovedByDistanceAndAngle) {
    struct Case {
        const char* name;
        float angle;
        Point shadowOnly;  // a pixel the offset shadow covers and the quad doesn't
        Point clear;       // on the other side: no shadow
    } cases[] = {
        {"to the right", 0, {75, 60}, {45, 60}},
        {"down", pi / 2, {60, 75}, {60, 45}},
        {"up and left", -3 * pi / 4, {45, 45}, {72, 72}},
    };
    for (auto& c : cases) {
        quad->setFilter(std::make_shared<DropShadowFilter>(8, c.angle, 0x0000ff, 1, 0));
        frame();
        EXPECT_EQ(framePixel(60, 60), 0xff0000u) << c.name;  // the object lies over its shadow
        EXPECT_EQ(framePixel(int(c.shadowOnly.x), int(c.shadowOnly.y)), 0x0000ffu) << c.name;
        EXPECT_EQ(framePixel(int(c.clear.x), int(c.clear.y)), 0xffffffu) << c.name;
    }
    // Distance and blur are the stage's: a scaled or turned object casts its shadow as far,
    // in the same direction on the screen.
    quad->setFilter(std::make_shared<DropShadowFilter>(8, 0, 0x0000ff, 1, 0));
    quad->setPivotX(10);
    quad->setPivotY(10);
    quad->setPosition(60, 60);
    quad->setScale(2);  // 40 x 40 about (60, 60)
    quad->setRotation(pi / 2);
    frame();
    EXPECT_EQ(framePixel(84, 60), 0x0000ffu);
    EXPECT_EQ(framePixel(89, 60), 0xffffffu);
    EXPECT_EQ(framePixel(38, 60), 0xffffffu);
    EXPECT_EQ(framePixel(60, 84), 0xffffffu);
    quad->setScale(1);
    quad->setRotation(0);
    quad->setPosition(50, 50);
    quad->setPivotX(0);
    quad->setPivotY(0);

    // The shadow's alpha and the object's own alpha both thin it.
    auto shadow = std::make_shared<DropShadowFilter>(8, 0, 0x000000, 0.5f, 0);
    quad->setFilter(shadow);
    frame();
    EXPECT_NEAR(darkness(framePixel(75, 60)), 128, 3);
    quad->setAlpha(0.5f);
    frame();
    EXPECT_NEAR(darkness(framePixel(75, 60)), 64, 3);
}

TEST_F(FilterTest, BlurSoftensTheEdgeAndStrengthHardensIt) {
    auto glow = std::make_shared<GlowFilter>(0x000000, 1, 3);
    quad->setFilter(glow);
    frame();
    // Beyond the quad's right edge the shadow fades as a Gaussian of deviation 3: at d pixels
    // out, its alpha is the normal distribution's tail beyond d / 3. The same for a quad
    // shown twice as large: the blur is in stage units.
    for (float scale : {1.0f, 2.0f}) {
        quad->setScale(scale);
        frame();
        const int edge = 50 + int(20 * scale);
        for (int d : {0, 2, 5, 8}) {
            float tail = 0.5f * std::erfc((float(d) + 0.5f) / 3 / std::numbers::sqrt2_v<float>);
            EXPECT_NEAR(darkness(framePixel(edge + d, 60)), tail * 255, 6) << "scale " << scale << ", " << d << " out";
        }
        EXPECT_EQ(framePixel(edge + 15, 60), 0xffffffu);  // beyond three deviations
    }
    quad->setScale(1);
    frame();
    int mid = darkness(framePixel(74, 60));

    glow->setStrength(3);
    frame();
    EXPECT_GT(darkness(framePixel(74, 60)), mid);

    // At half resolution the glow looks nearly the same, from a quarter of the pixels.
    glow->setStrength(1);
    glow->setResolution(0.5f);
    frame();
    EXPECT_NEAR(darkness(framePixel(74, 60)), mid, 25);
    EXPECT_EQ(framePixel(85, 60), 0xffffffu);
}

TEST_F(FilterTest, TheShapeIsBlurredOnceAndAgainOnlyAfterItChanges) {
    auto sprite = std::make_shared<Sprite>();
    auto left = std::make_shared<Quad>(10, 10, 0x00ff00);
    auto right = std::make_shared<Quad>(10, 10, 0x00ff00);
    right->setX(30);
    sprite->addChild(left);
    sprite->addChild(right);
    sprite->setPosition(100, 100);
    engine.stage().addChild(sprite);
    auto shadow = std::make_shared<DropShadowFilter>(5, 0, 0x000000, 1, 0);
    sprite->setFilter(shadow);  // one shadow for the group
    quad->setFilter(shadow);    // and the same filter on another object

    // Blurring draws the object into a texture: an extra draw call that only a stale shadow costs.
    int blurring = frame();
    int kept = redraw();
    EXPECT_GT(blurring, kept);
    EXPECT_EQ(framePixel(112, 105), 0x000000u);  // left's shadow, beside it
    EXPECT_EQ(framePixel(142, 105), 0x000000u);  // right's

    struct Case {
        const char* name;
        std::function<void()> change;
        bool blursAgain;
    } cases[] = {
        {"the object moves", [&] { sprite->setX(110); }, false},
        {"the object fades", [&] { sprite->setAlpha(0.9f); }, false},
        {"the shadow's colour", [&] { shadow->setColor(0x0000ff); }, false},
        {"the shadow's distance", [&] { shadow->setDistance(6); }, false},
        {"a child moves", [&] { right->setX(40); }, true},
        {"the blur", [&] { shadow->setBlur(0.5f); }, true},
    };
    for (auto& c : cases) {
        c.change();
        const int drawn = frame();
        EXPECT_GT(drawn, 0) << c.name << ": drawn again";
        EXPECT_EQ(drawn > kept, c.blursAgain) << c.name;
        EXPECT_EQ(redraw(), kept) << c.name;
    }
    sprite->setAlpha(1);
    frame();
    EXPECT_GT(framePixel(110 + 40 + 10 + 3, 105) & 0xff, 0xc0u);  // blue shadow of the moved child
    sprite->setFilter(nullptr);
    frame();
    EXPECT_EQ(framePixel(110 + 40 + 10 + 3, 105), 0xffffffu);
}

TEST_F(FilterTest, AFilteredObjectInsideAFlattenedSpriteKeepsItsShadow) {
    auto sprite = std::make_shared<Sprite>();
    engine.stage().addChild(sprite);
    sprite->addChild(quad);
    quad->setFilter(std::make_shared<DropShadowFilter>(8, 0, 0x0000ff, 1, 0));
    sprite->flatten();
    frame();
    sprite->setY(10);
    frame();
    EXPECT_EQ(framePixel(75, 70), 0x0000ffu);
    EXPECT_EQ(framePixel(60, 70), 0xff0000u);
}

}  // namespace
