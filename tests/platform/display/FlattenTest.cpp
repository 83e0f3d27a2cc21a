/*
 * Checks that a flattened sprite is drawn from a recording of its subtree, that a change below it
 * renews the recording, and that moving or fading the sprite itself does not. The fixture flattens
 * before any frame, so the first engine.render() of a test makes the recording and takes the
 * quads' counters from 0 to 1. After that a raised counter means the subtree was walked and an
 * unchanged one that the recording was replayed, while framePixel confirms what reached the
 * screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GpuFixture.h"
#include "platform/display/Engine.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace platform::display;
using display_test::framePixel;

namespace {

// A quad that counts how often the tree walk reaches it.
struct CountingQuad : Quad {
    using Quad::Quad;
    int renders = 0;
    void render(Renderer& renderer, const RenderState& state) override {
        ++renders;
        Quad::render(renderer, state);
    }
};

// A flattened sprite at (10, 10) on a green stage: a red and a blue 20 x 20 quad side by side.
struct FlattenTest : display_test::GpuTest {
    Engine engine{native, nullptr, {0, 0, 320, 240}};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::shared_ptr<CountingQuad> left = std::make_shared<CountingQuad>(20, 20, 0xff0000);
    std::shared_ptr<CountingQuad> right = std::make_shared<CountingQuad>(20, 20, 0x0000ff);

    FlattenTest() {
        engine.start();
        engine.stage().setColor(0x00ff00);
        right->setX(20);
        sprite->addChild(left);
        sprite->addChild(right);
        sprite->setPosition(10, 10);
        engine.stage().addChild(sprite);
        sprite->flatten();
    }
};

TEST_F(FlattenTest, DrawsItsRecordingWithoutWalkingTheSubtreeWhereverTheSpriteGoes) {
    engine.render();
    EXPECT_EQ(framePixel(20, 20), 0xff0000u);
    EXPECT_EQ(framePixel(40, 20), 0x0000ffu);
    // Moved, scaled, turned, faded or blended as a whole: the same recording, drawn anew.
    sprite->setPosition(100, 50);
    sprite->setScale(2);
    engine.render();
    // Local (x, y) now lands at (100 + 2x, 50 + 2y), so this pixel is local (15, 5), inside the
    // red quad.
    EXPECT_EQ(framePixel(130, 60), 0xff0000u);
    EXPECT_EQ(framePixel(170, 60), 0x0000ffu);
    EXPECT_EQ(framePixel(20, 20), 0x00ff00u);
    sprite->setRotation(3.14159265f);  // about its origin: now left of and above (100, 50)
    engine.render();
    // Half a turn gives (100 - 2x, 50 - 2y): local (5, 5) is red here, local (25, 5) blue below.
    EXPECT_EQ(framePixel(90, 40), 0xff0000u);
    EXPECT_EQ(framePixel(50, 40), 0x0000ffu);
    sprite->setRotation(0);
    sprite->setAlpha(0.5f);
    sprite->setBlendMode(BlendMode::Add);  // the children inherit it, recorded or not
    engine.render();
    std::uint32_t added = framePixel(130, 60);  // half red added to green
    EXPECT_NEAR(added >> 16, 0x80, 2);
    EXPECT_EQ((added >> 8) & 0xff, 0xffu);
    // Four frames were rendered, and only the first walked the children.
    EXPECT_EQ(left->renders, 1);
    EXPECT_EQ(right->renders, 1);
    EXPECT_EQ(engine.drawCallsLastFrame(), 1);  // still one batch
}

TEST_F(FlattenTest, AChangeBelowRecordsAgainAndUnflattenGoesBackToTheWalk) {
    engine.render();
    struct Case {
        const char* name;
        std::function<void()> change;
        Point at;
        std::uint32_t expected;
    } cases[] = {
        {"a child moves", [&] { right->setY(20); }, {40, 40}, 0x0000ff},
        {"a child is recoloured", [&] { left->setColor(0xffffff); }, {20, 20}, 0xffffff},
        {"a child is added", [&] { sprite->addChild(std::make_shared<Quad>(10, 10, 0xff00ff)); }, {15, 15}, 0xff00ff},
        {"a child is removed", [&] { sprite->removeChild(right); }, {40, 40}, 0x00ff00},
    };
    // The cases build on one another, so their order matters: the removal looks for green at (40,
    // 40), where the first case had moved the blue quad.
    int walks = left->renders;
    for (auto& c : cases) {
        c.change();
        engine.render();
        EXPECT_EQ(left->renders, ++walks) << c.name;
        EXPECT_EQ(framePixel(int(c.at.x), int(c.at.y)), c.expected) << c.name;
        // Forces a frame with nothing changed, which must replay the new recording and leave the
        // counter alone.
        engine.invalidate();
        engine.render();
        EXPECT_EQ(left->renders, walks) << c.name;
    }
    sprite->flatten();  // asked again: records again
    engine.render();
    EXPECT_EQ(left->renders, ++walks);

    sprite->unflatten();
    engine.render();
    engine.invalidate();
    engine.render();
    // Without a recording both frames walk the children, the unchanged one included.
    EXPECT_EQ(left->renders, walks + 2);
    EXPECT_EQ(framePixel(20, 20), 0xffffffu);
}

TEST_F(FlattenTest, NestedFlattenedSpritesRecordIntoTheirParent) {
    auto inner = std::make_shared<Sprite>();
    auto deep = std::make_shared<CountingQuad>(10, 10, 0xffff00);
    inner->addChild(deep);
    inner->setPosition(0, 30);
    inner->flatten();
    sprite->addChild(inner);
    engine.render();
    engine.render();
    EXPECT_EQ(framePixel(15, 45), 0xffff00u);
    EXPECT_EQ(deep->renders, 1);
    deep->setColor(0xffffff);  // reaches both recordings
    engine.render();
    // Had only the inner recording been renewed, the outer one would still show yellow here.
    EXPECT_EQ(framePixel(15, 45), 0xffffffu);
    EXPECT_EQ(deep->renders, 2);
}

}  // namespace
