// The contract the piece cutter relies on, checked on the generated mask sets.
#include "platform/bitmap/VectorMask.h"
#include "platform/bitmap/VectorSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace platform::bitmap {
namespace {

// The name is both the file's stem in the masks directory and the suffix of the test's name.
// Columns and rows are what the file is expected to hold.
struct MaskSetCase {
    const char* name;
    int columns;
    int rows;
};

// Lets gtest print the name in its messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const MaskSetCase& c) { return os << c.name; }

// Sums every outline's antialiased coverage over a w x h raster of the stretched set and
// returns the pixels whose sum is not one full coverage (0..255 per outline).
struct Coverage {
    // The count decides the result; the text is kept only for the first wrong pixel, in row order,
    // to make a failure easy to find.
    int wrongPixels = 0;
    std::string firstWrong;
};

// Each outline is drawn into a mask of its own and the masks are added as integers. Drawn on one
// shared surface, coverage would stop at 255 and an overlap would look like a single full cover.
Coverage coverage(const VectorSprite& set, int w, int h) {
    const double sx = w / set.bounds().width;
    const double sy = h / set.bounds().height;
    std::vector<int> sum(static_cast<std::size_t>(w) * h, 0);
    for (std::size_t i = 0; i < set.numChildren(); ++i) {
        const VectorShape::Bounds b = set.childAt(i).bounds();
        // The outline's box is widened to whole pixels and then cut to the raster, so a mask needs
        // only the area its piece can touch.
        const int x0 = std::max(0, static_cast<int>(std::floor(b.x * sx)));
        const int y0 = std::max(0, static_cast<int>(std::floor(b.y * sy)));
        const int x1 = std::min(w, static_cast<int>(std::ceil(b.right() * sx)));
        const int y1 = std::min(h, static_cast<int>(std::ceil(b.bottom() * sy)));
        // Nothing of this outline lies in the raster, so there is no mask to draw.
        if (x1 <= x0 || y1 <= y0) continue;
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, x1 - x0, y1 - y0);
        cairo_t* cr = cairo_create(mask);
        // Fine flattening: a shared edge is flattened once per direction, and at the default
        // 0.1 px tolerance the two polylines leave slivers that look like gaps.
        cairo_set_tolerance(cr, 0.002);
        // The shift is set before the scale, so it counts in pixels: a point p of the set lands at
        // p * sx - x0.
        cairo_translate(cr, -x0, -y0);
        cairo_scale(cr, sx, sy);
        traceOutline(cr, set.childAt(i));
        // The path was already turned into pixel coordinates while it was traced, so resetting the
        // matrix does not move it.
        cairo_identity_matrix(cr);
        cairo_fill(cr);
        cairo_destroy(cr);
        // Cairo requires a flush before the pixels are read directly.
        cairo_surface_flush(mask);
        const unsigned char* data = cairo_image_surface_get_data(mask);
        // Rows may be padded, so the distance between them is the stride and not the width of the
        // mask.
        const int stride = cairo_image_surface_get_stride(mask);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) sum[static_cast<std::size_t>(y) * w + x] += data[(y - y0) * stride + (x - x0)];
        }
        cairo_surface_destroy(mask);
    }
    // Complementary antialiased edges add up to one full coverage give or take the rasteriser's
    // rounding (seen up to 10); a sliver of 1/8 pixel or more still shows.
    constexpr int kTolerance = 32;
    Coverage result;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int s = sum[static_cast<std::size_t>(y) * w + x];
            // Sums from 223 to 287 pass. The increment stands behind the &&, so only wrong pixels
            // are counted, and the first of them finds the count at 0 and is described.
            if (std::abs(s - 255) > kTolerance && result.wrongPixels++ == 0) {
                std::ostringstream os;
                os << "(" << x << ", " << y << ") sums " << s;
                result.firstWrong = os.str();
            }
        }
    }
    return result;
}

TEST(PieceMaskCoverageTest, FindsOverlapsAndGaps) {
    using Segment = VectorShape::Segment;
    // Points are relative to the piece's own origin, so both the box and its outline shift with x.
    // The fourth side is left to the fill, which closes the path.
    auto box = [](double x, double w) {
        return VectorShape(x, 0, {0, 0}, {Segment::line({w, 0}), Segment::line({w, 100}), Segment::line({0, 100})});
    };
    // All three sets are 100 wide in total, so one unit is one pixel. Boxes 0 to 52 and 50 to 100
    // share columns 50 and 51, giving 2 x 100 wrong pixels; boxes 0 to 49 and 50 to 100 leave
    // column 49 bare, giving 100.
    EXPECT_EQ(coverage(VectorSprite({box(0, 50), box(50, 50)}), 100, 100).wrongPixels, 0);
    EXPECT_EQ(coverage(VectorSprite({box(0, 52), box(50, 50)}), 100, 100).wrongPixels, 200);  // 2 columns twice
    EXPECT_EQ(coverage(VectorSprite({box(0, 49), box(50, 50)}), 100, 100).wrongPixels, 100);  // 1 column bare
}

class PieceMaskSetTest : public ::testing::TestWithParam<MaskSetCase> {
protected:
    static VectorSprite load(const MaskSetCase& c) {
        // PELMOR_APP_DIR has to be defined by the build as a path string; the masks are read from
        // the assets below it.
        return VectorSprite::fromFile(std::filesystem::path(PELMOR_APP_DIR) / "assets" / "masks" / (std::string(c.name) + ".pvec"));
    }
};

TEST_P(PieceMaskSetTest, ChildrenAreTheCellsInRowMajorOrder) {
    const MaskSetCase c = GetParam();
    const VectorSprite set = load(c);
    // Stops here on a wrong count, because the loop below indexes one child for every cell.
    ASSERT_EQ(set.numChildren(), static_cast<std::size_t>(c.columns * c.rows));
    const double cellW = set.bounds().width / c.columns;
    const double cellH = set.bounds().height / c.rows;
    EXPECT_EQ(set.bounds().x, 0);
    EXPECT_EQ(set.bounds().y, 0);
    for (int row = 0; row < c.rows; ++row) {
        for (int col = 0; col < c.columns; ++col) {
            SCOPED_TRACE(testing::Message() << "column " << col << " row " << row);
            // In a set of 5 x 3, column 2 of row 1 is child 1 * 5 + 2 = 7.
            const VectorShape& piece = set.childAt(static_cast<std::size_t>(row * c.columns + col));
            // Exactly zero on the first column and row, never anywhere else.
            EXPECT_EQ(piece.x() == 0, col == 0);
            EXPECT_EQ(piece.y() == 0, row == 0);
            // Less than half a cell off means that rounding the position to whole cells gives the
            // right column and row, which the padding test below relies on.
            EXPECT_LT(std::abs(piece.x() - col * cellW), cellW / 2);
            EXPECT_LT(std::abs(piece.y() - row * cellH), cellH / 2);
            // Straight outer edges: nothing outside the rectangle, border sides on its edge.
            const VectorShape::Bounds b = piece.bounds();
            EXPECT_GE(b.x, 0);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(b.right(), set.bounds().width);
            EXPECT_LE(b.bottom(), set.bounds().height);
            if (col == 0) {
                EXPECT_EQ(b.x, 0);
            }
            if (row == 0) {
                EXPECT_EQ(b.y, 0);
            }
        }
    }
}

// Each curve of the cut is one piece's edge forwards and its neighbour's backwards, to the bit;
// only the straight border appears once.
TEST_P(PieceMaskSetTest, NeighboursShareEachEdgeExactly) {
    const VectorSprite set = load(GetParam());
    const double w = set.bounds().width;
    const double h = set.bounds().height;
    using Key = std::array<double, 8>;
    // Counts how often each segment occurs, whichever way it is traced. The key holds the start,
    // both control points and the end, compared without tolerance.
    std::map<Key, int> uses;
    for (std::size_t i = 0; i < set.numChildren(); ++i) {
        const VectorShape& piece = set.childAt(i);
        // Moves a point from the piece's coordinates to those of the set, where neighbours can be
        // compared. Offset plus point must come to the same double for both pieces.
        auto abs = [&](VectorShape::Point p) { return VectorShape::Point{piece.x() + p.x, piece.y() + p.y}; };
        VectorShape::Point from = abs(piece.start());
        for (const VectorShape::Segment& s : piece.segments()) {
            const bool cubic = s.kind == VectorShape::Segment::Kind::Cubic;
            const VectorShape::Point to = abs(s.to);
            // A straight line gets its own ends as control points, so it fits the same key and can
            // be reversed in the same way.
            const VectorShape::Point c1 = cubic ? abs(s.c1) : from;
            const VectorShape::Point c2 = cubic ? abs(s.c2) : to;
            const Key forwards{from.x, from.y, c1.x, c1.y, c2.x, c2.y, to.x, to.y};
            const Key backwards{to.x, to.y, c2.x, c2.y, c1.x, c1.y, from.x, from.y};
            // Of the two directions the smaller key is used, so the same curve traced forwards by
            // one piece and backwards by another lands in one entry.
            ++uses[std::min(forwards, backwards)];
            from = to;
        }
        // The outline has to return to its start in its listed segments; a side closed only by the
        // fill would be missing from the counts.
        ASSERT_EQ(from, abs(piece.start())) << "piece " << i << " does not close";
    }
    for (const auto& [k, n] : uses) {
        // A border segment has both ends on the same outer side: equal x at 0 or w, or equal y at
        // 0 or h. It belongs to one piece, any other segment to two.
        const bool border = (k[0] == k[6] && (k[0] == 0 || k[0] == w)) || (k[1] == k[7] && (k[1] == 0 || k[1] == h));
        EXPECT_EQ(n, border ? 1 : 2) << "segment from (" << k[0] << ", " << k[1] << ") to (" << k[6] << ", " << k[7] << ")";
    }
}

TEST_P(PieceMaskSetTest, OutlinesTileThePictureOnceOver) {
    const MaskSetCase c = GetParam();
    const VectorSprite set = load(c);
    // The set is stretched to each size inside coverage(), so the same loaded set serves both.
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{2048, 1536}}) {
        const Coverage cov = coverage(set, w, h);
        EXPECT_EQ(cov.wrongPixels, 0) << w << "x" << h << ": first at " << cov.firstWrong;
    }
}

// What the cutter derives after stretching the set over a picture, and what it needs of it.
TEST_P(PieceMaskSetTest, PaddingFitsEveryOutlineAndTheSnapWindow) {
    const MaskSetCase c = GetParam();
    VectorSprite set = load(c);
    // Read before the first stretch, so that the first round of the loop uses the size the file
    // was made with.
    const double nativeW = set.bounds().width;
    const double nativeH = set.bounds().height;
    for (const auto& [picW, picH] : {std::pair{nativeW, nativeH}, std::pair{2048.0, 1536.0}, std::pair{1024.0, 768.0}}) {
        SCOPED_TRACE(testing::Message() << "picture " << picW << "x" << picH);
        set.setWidth(picW);
        set.setHeight(picH);
        // The pieces keep reporting unstretched coordinates, so every position and size below is
        // multiplied by these factors.
        const double sx = set.scaleX();
        const double sy = set.scaleY();
        int columns = 0;
        int rows = 0;
        double largest = 0;
        for (std::size_t i = 0; i < set.numChildren(); ++i) {
            const VectorShape& piece = set.childAt(i);
            // The grid is found by counting: a piece at x = 0 starts a row and one at y = 0 starts
            // a column. This works only because those positions are exactly 0 and no others are.
            if (piece.x() * sx == 0) ++rows;
            if (piece.y() * sy == 0) ++columns;
            // The longest side of any piece, taken over widths and heights together, as one
            // padding serves both directions.
            largest = std::max({largest, piece.width() * sx, piece.height() * sy});
        }
        ASSERT_EQ(columns, c.columns);
        ASSERT_EQ(rows, c.rows);
        const double cellW = picW / columns;
        const double cellH = picH / rows;
        // Half of what the largest piece has beyond the shorter cell side, rounded up to whole
        // pixels. For 5 x 3 pieces on 1024 x 768 the cell is 204.8 x 256; if the largest side were
        // 300, the padding would be 95.2 / 2 = 47.6, so 48.
        const double padding = std::ceil((largest - std::min(cellW, cellH)) / 2);
        // The padding must be at least an eighth and at most three quarters of the cell, in both
        // directions. In the example above that means from 32 to 153.6.
        EXPECT_GE(padding, cellW / 8);
        EXPECT_GE(padding, cellH / 8);
        EXPECT_LE(padding, cellW * 3 / 4);
        EXPECT_LE(padding, cellH * 3 / 4);
        for (std::size_t i = 0; i < set.numChildren(); ++i) {
            const VectorShape& piece = set.childAt(i);
            // Finds the cell from the position alone and then checks that it leads back to the
            // child's index.
            const int col = static_cast<int>(std::lround(piece.x() * sx / cellW));
            const int row = static_cast<int>(std::lround(piece.y() * sy / cellH));
            ASSERT_EQ(static_cast<std::size_t>(row * columns + col), i);
            const VectorShape::Bounds b = piece.bounds();
            // Absorbs the rounding of the stretched coordinates; it is far too small to hide a
            // real overhang.
            const double slack = 1e-9;
            // Each outline must stay within its own cell widened by the padding on all four sides.
            EXPECT_GE(b.x * sx, col * cellW - padding - slack) << "piece " << i;
            EXPECT_GE(b.y * sy, row * cellH - padding - slack) << "piece " << i;
            EXPECT_LE(b.right() * sx, (col + 1) * cellW + padding + slack) << "piece " << i;
            EXPECT_LE(b.bottom() * sy, (row + 1) * cellH + padding + slack) << "piece " << i;
        }
    }
}

// The digits in each name repeat the columns and rows beside it and have to be kept in step. The
// names become part of the test names, where gtest needs them unique and made of plain letters and
// digits.
INSTANTIATE_TEST_SUITE_P(AllSets, PieceMaskSetTest,
                         ::testing::Values(MaskSetCase{"NewPuzzleMask02x02", 2, 2}, MaskSetCase{"NewPuzzleMask05x03", 5, 3},
                                           MaskSetCase{"NewPuzzleMask06x04", 6, 4}, MaskSetCase{"NewPuzzleMask08x05", 8, 5},
                                           MaskSetCase{"NewPuzzleMask09x06", 9, 6}, MaskSetCase{"NewPuzzleMask10x07", 10, 7},
                                           MaskSetCase{"NewPuzzleMask12x08", 12, 8}, MaskSetCase{"NewPuzzleMask15x10", 15, 10},
                                           MaskSetCase{"NewPuzzleMask20x12", 20, 12}, MaskSetCase{"NewPuzzleMask28x18", 28, 18},
                                           MaskSetCase{"NewPuzzleMask36x21", 36, 21}, MaskSetCase{"NewPuzzleMask40x25", 40, 25}),
                         [](const testing::TestParamInfo<MaskSetCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace platform::bitmap
