/*
 * Runs the bevel and drop shadow filters in place on small bitmaps and checks the pixels they
 * leave. Two tests use a hand-filled buffer with a grey square and read pixels at known places
 * around its edges. The third paints shapes with cairo and compares whole buffers byte for byte,
 * taking the two separate passes over the whole bitmap as the reference for the rim-only and the
 * combined walk.
 */
#include "platform/bitmap/PixelFilters.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::bitmap {
namespace {

// A 40 x 40 bitmap: a grey square from (10, 10) to (30, 30) with hard edges, clear around.
struct Square {
    // Rows are packed without padding, 160 bytes each, which is what lets at() index by y * kSize
    // + x instead of going through the stride.
    static constexpr int kSize = 40, kStride = kSize * 4;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kSize * kStride, 0);
    Square() {
        // The ranges are half open: 29 is the last grey row and column, 30 the first clear one.
        // The rim checks below depend on this.
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x) at(x, y) = 0xFF808080u;
    }
    std::uint32_t& at(int x, int y) { return reinterpret_cast<std::uint32_t*>(pixels.data())[y * kSize + x]; }
    static int red(std::uint32_t px) { return px >> 16 & 0xFF; }
    static int alpha(std::uint32_t px) { return px >> 24; }
};

TEST(PixelFiltersTest, TheBevelLightensTheTopLeftRimDarkensTheBottomRightAndKeepsTheRest) {
    Square s;
    applyBevel(s.pixels.data(), Square::kSize, Square::kSize, Square::kStride, BevelFilter{});
    // The square starts at 0x80 in each colour channel, so both limits ask for a change of more
    // than 16 levels, not just a rounding difference.
    EXPECT_GT(Square::red(s.at(10, 20)), 0x90) << "left rim";
    EXPECT_GT(Square::red(s.at(20, 10)), 0x90) << "top rim";
    EXPECT_LT(Square::red(s.at(29, 20)), 0x70) << "right rim";
    EXPECT_LT(Square::red(s.at(20, 29)), 0x70) << "bottom rim";
    // Starts three pixels in from each edge, so the bevel may alter columns and rows 10 to 12 and
    // 27 to 29 but nothing deeper.
    for (int y = 13; y < 27; ++y)
        for (int x = 13; x < 27; ++x) ASSERT_EQ(s.at(x, y), 0xFF808080u) << "interior " << x << ", " << y;
    for (int y = 0; y < Square::kSize; ++y)
        for (int x = 0; x < Square::kSize; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            ASSERT_EQ(Square::alpha(s.at(x, y)), inside ? 255 : 0) << "the bevel keeps alpha at " << x << ", " << y;
        }
}

TEST(PixelFiltersTest, TheDropShadowFallsOutsideTowardsTheBottomRightOnly) {
    Square s;
    applyDropShadow(s.pixels.data(), Square::kSize, Square::kSize, Square::kStride, DropShadowFilter{});
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) ASSERT_EQ(s.at(x, y), 0xFF808080u) << "the shape itself at " << x << ", " << y;
    EXPECT_GT(Square::alpha(s.at(30, 20)), 40) << "right of the square";
    EXPECT_GT(Square::alpha(s.at(20, 30)), 40) << "below it";
    // 0.4 * 255 = 102, the most that a fully covered shadow pixel can reach.
    EXPECT_LE(Square::alpha(s.at(30, 20)), 102) << "at most the shadow's alpha of 0.4";
    EXPECT_EQ(Square::red(s.at(30, 20)), 0) << "black";
    EXPECT_EQ(s.at(8, 20), 0u) << "nothing two pixels left of it";
    EXPECT_EQ(s.at(20, 8), 0u) << "nor above it";
    EXPECT_EQ(s.at(34, 20), 0u) << "nor far right";
}

// The rim-only walk visits fewer pixels but must leave every pixel as the whole walk does,
// and so must the two filters in one walk:
// a soft-edged disc, a shape touching the bitmap's edges, and a bitmap of one colour.
TEST(PixelFiltersTest, FilteringOnlyTheRimOrBothInOneWalkGivesTheSamePixelsAsFilteringTheWhole) {
    auto paint = [](int kind) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 67, 53);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgba(cr, 0.8, 0.4, 0.2, 1);
        // The end angle of 7 is past a full turn (about 6.283), so the arc closes on itself and
        // the fill is a complete disc.
        if (kind == 0) cairo_arc(cr, 30.3, 25.7, 19.6, 0, 7);
        // Spans x -3 to 47.25 and y 4.5 to 64.5, so the left and bottom edges are cut off by the
        // bitmap while the top and right ones fall inside a pixel and come out partly covered.
        if (kind == 1) cairo_rectangle(cr, -3, 4.5, 50.25, 60);
        if (kind == 2) cairo_rectangle(cr, 0, 0, 67, 53);
        cairo_fill(cr);
        cairo_destroy(cr);
        // Pending drawing has to be finished before the filters touch the surface's memory
        // directly.
        cairo_surface_flush(s);
        return s;
    };
    for (int kind : {0, 1, 2}) {
        cairo_surface_t* rim = paint(kind);
        cairo_surface_t* whole = paint(kind);
        cairo_surface_t* oneWalk = paint(kind);
        for (auto [surface, extent] : {std::pair{rim, FilterExtent::Rim}, std::pair{whole, FilterExtent::Whole}}) {
            std::uint8_t* data = cairo_image_surface_get_data(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            // The bevel goes first for both extents, since the shadow then works on the bevelled
            // pixels; the comparison only means something if the order is the same.
            applyBevel(data, 67, 53, stride, BevelFilter{}, extent);
            applyDropShadow(data, 67, 53, stride, DropShadowFilter{}, extent);
        }
        applyBevelAndDropShadow(cairo_image_surface_get_data(oneWalk), 67, 53, cairo_image_surface_get_stride(oneWalk),
                                BevelFilter{}, DropShadowFilter{});
        const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(rim)) * 53;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(rim), cairo_image_surface_get_data(whole), bytes), 0)
            << "shape " << kind;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(oneWalk), cairo_image_surface_get_data(whole), bytes), 0)
            << "both filters in one walk, shape " << kind;
        for (cairo_surface_t* s : {rim, whole, oneWalk}) cairo_surface_destroy(s);
    }
}

}  // namespace
}  // namespace platform::bitmap
