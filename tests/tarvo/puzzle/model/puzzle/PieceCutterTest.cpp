/*
 * Checks the way from a vector mask set and a picture to finished piece images, comparing single
 * pixels and whole buffers. PieceLayout measures the set against the picture size, PieceCutter
 * cuts one piece by index from that layout, and PieceWorkers cuts the same pieces on several
 * threads. The layout has to be measured before a cutter is built, because the cutter takes it as
 * input and measuring also stretches the set.
 */
#include "tarvo/puzzle/model/puzzle/PieceCutter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "tarvo/puzzle/model/puzzle/PieceWorkers.h"
#include "tarvo/puzzle/utils/CropUtil.h"

namespace tarvo::puzzle::test {
namespace {

using platform::bitmap::FilterExtent;
using platform::bitmap::Picture;
using platform::bitmap::VectorSprite;

// Loads a new sprite on each call, so a test that stretches its set through PieceLayout::measure
// leaves the sets of the other tests as they were.
std::shared_ptr<VectorSprite> packagedSet(const std::string& name) {
    return std::make_shared<VectorSprite>(
        VectorSprite::fromFile(std::filesystem::path(PELMOR_APP_DIR) / "assets" / "masks" / (name + ".pvec")));
}

// Opaque, with colours that change along both axes so that shifted crops differ.
std::shared_ptr<Picture> gradient(int w, int h) {
    auto p = std::make_shared<Picture>();
    p->width = w;
    p->height = h;
    p->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* px = &p->rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // Red rises with x and green with y, from 40 to at most 189, so no byte wraps: with w
            // = 1003 the last column gives 40 + 1002 * 150 / 1003 = 40 + 149.
            px[0] = static_cast<std::uint8_t>(40 + x * 150 / w);
            px[1] = static_cast<std::uint8_t>(40 + y * 150 / h);
            px[2] = 120;
            px[3] = 255;
        }
    return p;
}

std::uint32_t pixel(const cairo_surface_t* s, int x, int y) {
    auto* surface = const_cast<cairo_surface_t*>(s);
    // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
    // pixels. Alpha is the top byte of a pixel, then red, green and blue.
    const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::uint32_t pixel(const PieceBitmap& b, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(b.argb.data() + static_cast<std::size_t>(y) * b.stride)[x];
}

// A red square of 10 x 10 at the drawable's origin.
class RedSquare : public CropUtil::Drawable {
public:
    void draw(cairo_t* cr) const override {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, 0, 0, 10, 10);
        cairo_fill(cr);
    }
};

TEST(CropUtilTest, CutsAClearBitmapOfTheWholeSizeShiftedAndScaled) {
    const RedSquare square;
    auto plain = CropUtil::crop(&square);
    EXPECT_EQ(cairo_image_surface_get_width(plain.get()), 550);
    EXPECT_EQ(cairo_image_surface_get_height(plain.get()), 400);
    EXPECT_EQ(pixel(plain.get(), 11, 0), 0u) << "clear outside the drawing";

    // The offset is the point of the drawable that lands at the bitmap's origin: -5, 4 moves the
    // square to columns 5 to 14 and rows -4 to 5, so its top four rows are lost and row 6 is clear
    // again.
    auto shifted = CropUtil::crop(&square, 20.9, 12.99, -5, 4, 1);
    EXPECT_EQ(cairo_image_surface_get_width(shifted.get()), 20) << "fractions cut off";
    EXPECT_EQ(cairo_image_surface_get_height(shifted.get()), 12);
    EXPECT_EQ(pixel(shifted.get(), 4, 0), 0u);
    EXPECT_EQ(pixel(shifted.get(), 5, 0), 0xFFFF0000u) << "drawn 5 to the right and 4 up";
    EXPECT_EQ(pixel(shifted.get(), 14, 5), 0xFFFF0000u);
    EXPECT_EQ(pixel(shifted.get(), 15, 5), 0u);
    EXPECT_EQ(pixel(shifted.get(), 5, 6), 0u);

    auto scaled = CropUtil::crop(&square, 30, 30, 0, 0, 2);
    EXPECT_EQ(pixel(scaled.get(), 19, 19), 0xFFFF0000u) << "scaled by 2";
    EXPECT_EQ(pixel(scaled.get(), 20, 19), 0u);
}

TEST(CropUtilTest, WithoutADrawableItRaisesItsError) {
    try {
        CropUtil::crop(nullptr, 10, 10);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "CropUtil.crop > needs a something on the display list");
    }
}

TEST(PieceLayoutTest, CountsRowsAndColumnsFromTheSetAndDerivesCellsAndPadding) {
    auto set = packagedSet("NewPuzzleMask40x25");
    const PieceLayout l = PieceLayout::measure(*set, 2048, 1536);
    EXPECT_EQ(l.cells.size(), 1000u);
    EXPECT_EQ(l.columns, 40);
    EXPECT_EQ(l.rows, 25);
    // 2048 / 40 = 51.2 and 1536 / 25 = 61.44: cells may be fractional, and only the image size is
    // cut to whole pixels, here 51 and 61 plus twice the padding.
    EXPECT_DOUBLE_EQ(l.cellWidth, 51.2);
    EXPECT_DOUBLE_EQ(l.cellHeight, 61.44);
    EXPECT_DOUBLE_EQ(set->width(), 2048) << "the set is stretched over the picture";
    EXPECT_DOUBLE_EQ(set->height(), 1536);
    EXPECT_EQ(l.padding, static_cast<int>(std::ceil((l.largestExtent - 51.2) / 2))) << "from the smaller cell side";
    EXPECT_EQ(l.imageWidth, static_cast<int>(51.2 + 2 * l.padding));
    EXPECT_EQ(l.imageHeight, static_cast<int>(61.44 + 2 * l.padding));
    std::vector<int> seen(1000, 0);
    for (const auto& c : l.cells) ++seen.at(static_cast<std::size_t>(c.rowId * 40 + c.columnId));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 1000) << "every cell once";
}

TEST(PieceCutterTest, FractionalCellsStillGiveEqualImagesWithTheCellCentred) {
    auto set = packagedSet("NewPuzzleMask09x06");
    const auto layout = PieceLayout::measure(*set, 1003, 611);
    PieceCutter cutter(gradient(1003, 611), set, layout);
    for (std::size_t i = 0; i < cutter.count(); ++i) {
        const PieceBitmap b = cutter.cut(i);
        ASSERT_EQ(b.width, layout.imageWidth) << i;
        ASSERT_EQ(b.height, layout.imageHeight) << i;
    }
    // The cell's centre shows the picture at the cell's centre (the bevel leaves it alone).
    const auto& cell = layout.cells[10];
    const PieceBitmap b = cutter.cut(10);
    const int cx = layout.imageWidth / 2, cy = layout.imageHeight / 2;
    const std::uint32_t centre = pixel(b, cx, cy);
    // Maps the image's middle pixel back to the picture. cx holds half the cell plus the padding,
    // so the padding cancels out. The tolerance of 1.5 allows for the fraction that gradient()
    // drops and for rounding in the cut.
    const double px = cell.columnId * layout.cellWidth - layout.padding + cx + 0.5;
    EXPECT_NEAR(static_cast<int>(centre >> 16 & 0xFF), 40 + px * 150 / 1003, 1.5);
    EXPECT_EQ(centre >> 24, 255u);
    EXPECT_EQ(pixel(b, 0, 0) >> 24, 0u) << "a corner of the padding is clear";
}

TEST(PieceCutterTest, RimOnlyFilteringGivesTheSamePiecesAsWholeBitmapFiltering) {
    auto set = packagedSet("NewPuzzleMask09x06");
    const auto layout = PieceLayout::measure(*set, 900, 600);
    PieceCutter cutter(gradient(900, 600), set, layout);
    for (std::size_t i : {0u, 4u, 22u, 53u}) {
        const PieceBitmap rim = cutter.cut(i, FilterExtent::Rim);
        const PieceBitmap whole = cutter.cut(i, FilterExtent::Whole);
        // memcmp reads rim.argb.size() bytes from both buffers, so their sizes have to match
        // first.
        ASSERT_EQ(rim.argb.size(), whole.argb.size());
        EXPECT_EQ(std::memcmp(rim.argb.data(), whole.argb.data(), rim.argb.size()), 0) << "piece " << i;
    }
}

// The workers hand over exactly what one thread cutting piece after piece makes, however
// small the budget that holds them back.
TEST(PieceWorkersTest, TheWorkersGiveEveryPieceAsOneThreadWouldInPieceOrder) {
    auto set = packagedSet("NewPuzzleMask12x08");
    const auto layout = PieceLayout::measure(*set, 480, 320);
    auto picture = gradient(480, 320);
    PieceCutter plain(picture, set, layout);
    // A budget of 1 byte is less than any piece needs, so it shows that the workers still deliver
    // each piece in turn instead of waiting for room that never comes.
    for (std::size_t budget : {std::size_t{1}, PieceWorkers::kAheadBytes}) {
        PieceWorkers workers(std::make_shared<PieceCutter>(picture, set, layout), 3, budget);
        for (std::size_t i = 0; i < plain.count(); ++i) {
            const PieceBitmap expected = plain.cut(i);
            const PieceBitmap got = workers.take(i);
            ASSERT_EQ(got.argb, expected.argb) << "piece " << i << " budget " << budget;
        }
        EXPECT_TRUE(workers.take(plain.count()).argb.empty()) << "past the last piece";
    }
}

// Leaving mid-build: the pool goes while its workers cut or wait on the budget.
TEST(PieceWorkersTest, CancellingStopsAndJoinsTheWorkersWhateverTheyAreDoing) {
    auto set = packagedSet("NewPuzzleMask40x25");
    const auto layout = PieceLayout::measure(*set, 1024, 768);
    auto picture = gradient(1024, 768);
    // Stops the pool before the first piece, after one and partway through the 1000. The budget is
    // 65536 bytes and a cell is 25.6 x 30.72 pixels at 4 bytes each, so cancel() can meet workers
    // that wait as well as workers that cut.
    for (int taken : {0, 1, 30, 200}) {
        auto workers = std::make_unique<PieceWorkers>(std::make_shared<PieceCutter>(picture, set, layout), 4, 1u << 16);
        for (int i = 0; i < taken; ++i) ASSERT_FALSE(workers->take(static_cast<std::size_t>(i)).argb.empty());
        workers->cancel();
        // take() has to return an empty bitmap here and not block, and the second cancel() and the
        // destructor after it must cope with a pool that has already stopped.
        EXPECT_TRUE(workers->take(static_cast<std::size_t>(taken)).argb.empty()) << "nothing after cancel";
        workers->cancel();
        workers.reset();
    }
    // Destroyed without cancel, at once.
    for (int i = 0; i < 5; ++i) PieceWorkers(std::make_shared<PieceCutter>(picture, set, layout), 4);
}

}  // namespace
}  // namespace tarvo::puzzle::test
