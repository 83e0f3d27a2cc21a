/*
 * Checks how a set of vector shapes is stored, measured and scaled. The storage tests turn one
 * two-piece sprite into bytes or a file and back, then feed in shortened or patched copies and
 * look for the reason in the error text. The remaining tests use the same sprite to pin down the
 * union of the bounds and the link between size and scale, including for copies and an empty set.
 */
#include "platform/bitmap/VectorSprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>


#include "TempFolder.h"

namespace platform::bitmap {
namespace {

using Segment = VectorShape::Segment;
using ::testing::HasSubstr;

// Two side-by-side pieces; the second bulges right with a cubic.
VectorSprite twoPieces() {
    return VectorSprite({
        VectorShape(0, 0, {0, 0}, {Segment::line({100, 0}), Segment::line({100, 80}), Segment::line({0, 80})}),
        VectorShape(100, 0, {0, 0},
                    {Segment::line({100, 0}), Segment::cubic({140, 20}, {140, 60}, {100, 80}), Segment::line({0, 80})}),
    });
}

// Gives the loader's message, or an empty string when the bytes load. Only runtime_error is
// caught, so a refusal by any other exception type makes the calling test fail.
std::string loadError(const std::vector<std::uint8_t>& bytes) {
    try {
        VectorSprite::fromBytes(bytes);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(VectorSpriteTest, BytesRoundTripKeepsEveryChildExactly) {
    const VectorSprite original = twoPieces();
    const VectorSprite loaded = VectorSprite::fromBytes(original.toBytes());
    ASSERT_EQ(loaded.numChildren(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Exact comparison works here because the sprite's coordinates are small whole numbers,
        // which the format's four-byte floats hold without rounding.
        EXPECT_EQ(loaded.childAt(i).x(), original.childAt(i).x());
        EXPECT_EQ(loaded.childAt(i).y(), original.childAt(i).y());
        EXPECT_EQ(loaded.childAt(i).start(), original.childAt(i).start());
        EXPECT_EQ(loaded.childAt(i).segments(), original.childAt(i).segments());
    }
    EXPECT_THROW(loaded.childAt(2), std::out_of_range);
}

TEST(VectorSpriteTest, FileRoundTripAndMissingFile) {
    const testutil::TempFolder dir("vector-sprite-test");
    twoPieces().saveToFile(dir / "set.pvec");
    EXPECT_EQ(VectorSprite::fromFile(dir / "set.pvec").numChildren(), 2u);

    try {
        VectorSprite::fromFile(dir / "absent.pvec");
        // Reached only if the load succeeds; without it the test would pass while skipping the
        // message check in the handler.
        ADD_FAILURE() << "a missing file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("absent.pvec"));
    }
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(dir / "junk.pvec") << "{\"not\": \"a sprite\"}";
    try {
        VectorSprite::fromFile(dir / "junk.pvec");
        ADD_FAILURE() << "a text file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("junk.pvec"));
        EXPECT_THAT(e.what(), HasSubstr("magic"));
    }
}

TEST(VectorSpriteTest, EveryTruncationIsRefused) {
    const std::vector<std::uint8_t> bytes = twoPieces().toBytes();
    // Begins with the empty input and stops one byte short of the full data. A prefix that loaded
    // would yield an empty message and fail the match as well.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THAT(loadError(prefix), HasSubstr("VectorSprite")) << "prefix of " << n << " bytes";
    }
}

TEST(VectorSpriteTest, DamagedFilesNameTheFault) {
    const std::vector<std::uint8_t> good = twoPieces().toBytes();
    // Header: magic 0..3, version 4..7, child count 8..11; child 0: x, y, start 12..27,
    // segment count 28..31, first segment kind at 32, its x at 33.
    auto patched = [&](std::size_t at, const void* value, std::size_t n) {
        // Each case patches its own copy of the good bytes, so it carries a single fault and the
        // message can be tied to it.
        std::vector<std::uint8_t> b = good;
        // Copied bytewise because some fields are unaligned, such as the float at offset 33 that
        // follows a one-byte kind.
        std::memcpy(b.data() + at, value, n);
        return b;
    };
    const std::uint32_t version2 = 2;
    // The largest 32-bit count, far more children than the few bytes behind it could describe; the
    // loader has to report the count itself.
    const std::uint32_t manyChildren = 0xFFFFFFFFu;
    const std::uint32_t manySegments = 1000000;
    const std::uint8_t badKind = 7;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"magic", patched(0, "PNG!", 4), "magic"},
        {"version", patched(4, &version2, 4), "version 2"},
        {"child count", patched(8, &manyChildren, 4), "child count"},
        {"segment count", patched(28, &manySegments, 4), "child 0: segment count"},
        {"segment kind", patched(32, &badKind, 1), "child 0: unknown segment kind 7"},
        {"not a number", patched(33, &nan, 4), "child 0: non-finite"},
        {"trailing", trailing, "trailing"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(loadError(c.bytes), HasSubstr(c.message)) << c.name;
    }
    // The control case: the unpatched bytes load, so the refusals above come from the patches.
    EXPECT_EQ(loadError(good), "");
}

TEST(VectorSpriteTest, BoundsAreTheUnionOfTheChildren) {
    const VectorShape::Bounds b = twoPieces().bounds();
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, 0);
    // At t = 0.5 the inner control points weigh 3/8 each, so the curve reaches 100 + 0.75 * 40 =
    // 130 in the child's units, and the child's offset of 100 makes 230.
    EXPECT_DOUBLE_EQ(b.width, 230); // the bulge peaks at 3/4 of 40 past x = 200
    EXPECT_DOUBLE_EQ(b.height, 80);
}

TEST(VectorSpriteTest, WidthAndHeightScaleTheSetOnTwoIndependentAxes) {
    VectorSprite sprite = twoPieces();
    EXPECT_DOUBLE_EQ(sprite.width(), 230);
    // Setting a size solves for the scale from the unscaled bounds: 460 / 230 = 2 here, and 20 /
    // 80 = 0.25 for the height below. The other axis keeps its scale.
    sprite.setWidth(460);
    EXPECT_DOUBLE_EQ(sprite.scaleX(), 2);
    EXPECT_DOUBLE_EQ(sprite.scaleY(), 1);
    EXPECT_DOUBLE_EQ(sprite.height(), 80);
    sprite.setHeight(20);
    EXPECT_DOUBLE_EQ(sprite.scaleY(), 0.25);
    EXPECT_DOUBLE_EQ(sprite.width(), 460);
    sprite.setScaleX(0.5);
    EXPECT_DOUBLE_EQ(sprite.width(), 115);
    // Children keep the set's own units; the scale belongs to the set.
    EXPECT_DOUBLE_EQ(sprite.childAt(1).x(), 100);
    EXPECT_DOUBLE_EQ(sprite.childAt(1).width(), 130);

    // A copy shares the outlines and scales on its own.
    VectorSprite copy = sprite;
    copy.setWidth(230);
    EXPECT_DOUBLE_EQ(copy.scaleX(), 1);
    EXPECT_DOUBLE_EQ(sprite.scaleX(), 0.5);
    // Compares addresses, not values: both sprites must refer to the very same child object.
    EXPECT_EQ(&copy.childAt(1), &sprite.childAt(1));

    VectorSprite empty;
    // An empty set has no width to divide by, so the request leaves the scale at 1 and the width
    // at 0.
    empty.setWidth(100);
    EXPECT_DOUBLE_EQ(empty.scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty.width(), 0);
}

} // namespace
} // namespace platform::bitmap
