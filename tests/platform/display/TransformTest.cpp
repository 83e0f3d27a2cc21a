/*
 * Checks how position, pivot, rotation and scale combine into bounds and coordinate conversions,
 * for single objects and through nested containers. Bounds are axis-aligned rectangles in the
 * space of the object passed in, and null here gives the space outside the topmost object. Width
 * and height are derived values: reading them measures the extent, and setting them changes the
 * scale.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Rotations by a float pi leave small rounding errors, so each side is compared with a tolerance.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

TEST(Transform, RotationIsNormalisedIntoMinusPiToPi) {
    Quad q(1, 1);
    struct Case { float in, out; } cases[] = {
        {0, 0}, {pi / 2, pi / 2}, {3 * pi / 2, -pi / 2}, {-3 * pi / 2, pi / 2}, {5 * pi, pi}, {2 * pi, 0}};
    // Pi and -pi are the same rotation, so 5 * pi may end up as either. Comparing absolute values
    // catches an angle left outside the range, and the sine and cosine catch a wrong sign such as
    // pi / 2 for -pi / 2.
    for (auto c : cases) {
        q.setRotation(c.in);
        EXPECT_NEAR(std::abs(q.rotation()), std::abs(c.out), 1e-4) << c.in;
        EXPECT_NEAR(std::cos(q.rotation()), std::cos(c.out), 1e-4) << c.in;
        EXPECT_NEAR(std::sin(q.rotation()), std::sin(c.out), 1e-4) << c.in;
    }
}

TEST(Transform, PivotRotationAndScaleShapeTheBounds) {
    auto q = std::make_shared<Quad>(100, 50);
    q->setPivotX(50);
    q->setPivotY(25);
    q->setPosition(200, 100);
    // The pivot lands on the position, so the left edge is 200 - 50 = 150 and the top is 100 - 25
    // = 75.
    expectRect(q->getBounds(nullptr), 150, 75, 100, 50);

    q->setRotation(pi / 2);  // about the pivot: now 50 wide, 100 high around (200, 100)
    expectRect(q->getBounds(nullptr), 175, 50, 50, 100);
    EXPECT_NEAR(q->width(), 50, 1e-3);

    q->setRotation(0);
    q->setScaleX(2);
    // Scaling also works from the pivot: the 50 units left of it become 100, moving the left edge
    // to 200 - 100 = 100.
    expectRect(q->getBounds(nullptr), 100, 75, 200, 50);
}

TEST(Transform, NestedScaleAndLocalGlobalRoundTrip) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(10, 10);
    outer->addChild(inner);
    inner->addChild(q);
    outer->setPosition(100, 0);
    outer->setScale(2);
    inner->setPosition(5, 5);
    inner->setRotation(pi / 2);
    q->setPosition(1, 0);

    // q's origin: inner-space (1,0) -> rotated (0,1) -> +(5,5) -> (5,6) -> *2 +100 -> (110,12)
    Point g = q->localToGlobal({0, 0});
    EXPECT_NEAR(g.x, 110, 1e-3);
    EXPECT_NEAR(g.y, 12, 1e-3);
    Point back = q->globalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    // In `inner`, q spans (1,0) to (11,10). The quarter turn maps (x,y) to (-y,x), giving x -10..0
    // and y 1..11, and adding (5,5) gives -5..5 and 6..16.
    expectRect(q->getBounds(outer.get()), -5, 6, 10, 10);
    expectRect(q->getBounds(q.get()), 0, 0, 10, 10);
    // The same rectangle doubled and moved by 100: x runs from -10 + 100 = 90 and y from 12, each
    // 20 long.
    expectRect(outer->getBounds(nullptr), 90, 12, 20, 20);
    // From one sibling branch into another: inner space of `q` seen from `inner`.
    Point inInner = q->getTransformationMatrix(inner.get()).transform({2, 3});
    // Only q's own offset applies on the way into `inner`: (2,3) + (1,0) = (3,3).
    EXPECT_NEAR(inInner.x, 3, 1e-3);
    EXPECT_NEAR(inInner.y, 3, 1e-3);
}

TEST(Transform, SettingWidthAndHeightScales) {
    auto parent = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(40, 20);
    parent->addChild(q);
    q->setWidth(100);
    q->setHeight(10);
    EXPECT_FLOAT_EQ(q->scaleX(), 2.5f);
    EXPECT_FLOAT_EQ(q->scaleY(), 0.5f);

    // A container's width is its children's extent; a zero scale can be left again.
    parent->setScaleX(0);
    EXPECT_FLOAT_EQ(parent->width(), 0);
    // At scale 0 the current width is 0, so the new scale can't be found from a ratio to it. The
    // unscaled extent is 40 * 2.5 = 100, and 50 / 100 gives 0.5.
    parent->setWidth(50);
    EXPECT_FLOAT_EQ(parent->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(parent->width(), 50);
}

// With no children there is nothing to measure, yet the empty rectangle still follows the
// container's position instead of falling back to (0,0).
TEST(Transform, EmptyContainerBoundsSitAtItsOrigin) {
    auto s = std::make_shared<Sprite>();
    s->setPosition(7, 9);
    expectRect(s->getBounds(nullptr), 7, 9, 0, 0);
}

}  // namespace
