#include "platform/bitmap/VectorMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace platform::bitmap {
namespace {

using Segment = VectorShape::Segment;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// A 40 x 30 picture, red left of x = 20 and blue from there on.
class VectorMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
        cairo_t* cr = cairo_create(picture_);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, 0, 0, 20, 30);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_rectangle(cr, 20, 0, 20, 30);
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    void TearDown() override { cairo_surface_destroy(picture_); }

    static std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
        cairo_surface_flush(s);
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    static int alpha(cairo_surface_t* s, int x, int y) { return static_cast<int>(pixel(s, x, y) >> 24); }

    cairo_surface_t* picture_ = nullptr;
};

// A 5 x 10 unit square at (5, 5): with scale (2, 1.5) it covers x 10..20 and y 7.5..22.5 of the picture.
const VectorShape kSquare(5, 5, {0, 0}, {Segment::line({5, 0}), Segment::line({5, 10}), Segment::line({0, 10})});

TEST_F(VectorMaskTest, PictureShowsOnlyInsideTheScaledOutline) {
    const VectorSurface out = drawThroughMask(kSquare, picture_, 2, 1.5, 8, 6, 16, 20);
    ASSERT_EQ(cairo_image_surface_get_format(out.get()), CAIRO_FORMAT_ARGB32);
    ASSERT_EQ(cairo_image_surface_get_width(out.get()), 16);
    ASSERT_EQ(cairo_image_surface_get_height(out.get()), 20);
    // Output pixel (u, v) shows picture point (u + 8, v + 6).
    EXPECT_EQ(pixel(out.get(), 5, 5), kRed);   // picture (13, 11): inside
    EXPECT_EQ(pixel(out.get(), 11, 15), kRed); // picture (19, 21): inside, last column
    EXPECT_EQ(pixel(out.get(), 1, 5), 0u);     // left of the outline
    EXPECT_EQ(pixel(out.get(), 12, 5), 0u);    // right of it, where the picture is blue
    EXPECT_EQ(pixel(out.get(), 5, 0), 0u);     // above
    EXPECT_EQ(pixel(out.get(), 5, 17), 0u);    // below
    // Edges at y 1.5 and 16.5 of the output are antialiased, half covered.
    EXPECT_NEAR(alpha(out.get(), 5, 1), 128, 8);
    EXPECT_NEAR(alpha(out.get(), 5, 16), 128, 8);
    EXPECT_EQ(alpha(out.get(), 5, 2), 255);
}

TEST_F(VectorMaskTest, PictureIsNotScaledWithTheOutline) {
    // Scale 4 puts the square over x 20..40: only the blue half must show, at its own place.
    const VectorSurface out = drawThroughMask(kSquare, picture_, 4, 1, 16, 0, 24, 30);
    EXPECT_EQ(pixel(out.get(), 3, 8), 0u);     // picture x 19: left of the outline
    EXPECT_EQ(pixel(out.get(), 4, 8), kBlue);  // picture x 20
    EXPECT_EQ(pixel(out.get(), 23, 14), kBlue);
    EXPECT_EQ(pixel(out.get(), 10, 4), 0u);    // above y 5
}

TEST_F(VectorMaskTest, CurvedOutlineIsAntialiasedAndOutsideStaysTransparent) {
    // A disc of radius 10 from four quarter arcs, centred at (20, 15).
    constexpr double k = 5.523;
    const VectorShape disc(20, 15, {10, 0},
                           {Segment::cubic({10, k}, {k, 10}, {0, 10}), Segment::cubic({-k, 10}, {-10, k}, {-10, 0}),
                            Segment::cubic({-10, -k}, {-k, -10}, {0, -10}), Segment::cubic({k, -10}, {10, -k}, {10, 0})});
    const VectorSurface out = drawThroughMask(disc, picture_, 1, 1, 0, 0, 40, 30);
    int partial = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const double d = std::hypot(x + 0.5 - 20, y + 0.5 - 15);
            const int a = alpha(out.get(), x, y);
            if (d < 9.2) {
                EXPECT_EQ(a, 255) << x << "," << y;
            }
            if (d > 10.8) {
                EXPECT_EQ(pixel(out.get(), x, y), 0u) << x << "," << y;
            }
            if (a > 0 && a < 255) ++partial;
        }
    }
    EXPECT_GT(partial, 40); // the rim is smoothed, not stair-stepped
}

TEST_F(VectorMaskTest, RefusesMissingPictureAndNegativeSize) {
    EXPECT_THROW(drawThroughMask(kSquare, nullptr, 1, 1, 0, 0, 10, 10), std::invalid_argument);
    EXPECT_THROW(drawThroughMask(kSquare, picture_, 1, 1, 0, 0, -1, 10), std::invalid_argument);
}

} // namespace
} // namespace platform::bitmap
