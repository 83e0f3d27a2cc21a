/*
 * Checks how piece images of one size are packed into texture pages: a region is asked for by
 * index, then its pixels are written once, whole or in strips. The regions keep their pages alive,
 * so the tests hold the textures for as long as they look at the pages.
 */
#include "tarvo/puzzle/view/puzzle/components/PieceTexturePages.h"

#include <gtest/gtest.h>

namespace tarvo::puzzle::test {
namespace {

PieceBitmap image(int w, int h) {
    PieceBitmap b;
    b.width = w;
    b.height = h;
    b.stride = w * 4;
    // Sized by the stride, four bytes to a pixel, with no padding between rows.
    b.argb.assign(static_cast<std::size_t>(b.stride) * h, 0xFF);
    return b;
}

// Slots of 5 x 4 with a gutter of 2 on pages of at most 16 x 16: two across, two down.
TEST(PieceTexturePagesTest, EveryImageGetsItsRegionOfASharedPageWithAGutterBetweenSlots) {
    // With its gutter a slot takes 7 x 6, so 16 / 7 and 16 / 6 both give 2; ten images fill pages
    // of 4, 4 and 2.
    PieceTexturePages pages(5, 4, 10, 16);
    EXPECT_EQ(pages.slotsPerPage(), 4);
    std::vector<std::shared_ptr<platform::display::Texture>> textures;
    for (std::size_t i = 0; i < 10; ++i) {
        textures.push_back(pages.region(i));
        EXPECT_TRUE(pages.write(i, image(5, 4))) << i;
    }
    EXPECT_FALSE(pages.write(3, image(5, 4))) << "written once";
    EXPECT_EQ(pages.pageCount(), 3u);
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_NE(textures[i], nullptr);
        // Rounds down to the first image of the same page: 7 / 4 * 4 is 4.
        EXPECT_EQ(textures[i]->parent(), textures[i / 4 * 4]->parent()) << i;
        EXPECT_EQ(textures[i]->width(), 5);
        EXPECT_EQ(textures[i]->height(), 4);
    }
    EXPECT_NE(textures[3]->parent(), textures[4]->parent());
    // Image 7 is the last slot of the second page: column 1, row 1.
    const auto& r = textures[7]->region();
    EXPECT_EQ(r.x, 7);
    EXPECT_EQ(r.y, 6);
    EXPECT_EQ(textures[9]->parent()->height(), 6) << "the last page holds only the rows it needs";
    textures.resize(4);
    EXPECT_EQ(pages.pageCount(), 1u) << "a page goes with its last region";
}

TEST(PieceTexturePagesTest, AnImageLargerThanAPageGetsAPageOfItsOwn) {
    PieceTexturePages pages(20, 4, 3, 16);
    const auto texture = pages.region(0);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(pages.write(0, image(20, 4)));
    EXPECT_EQ(texture->parent(), nullptr);
    EXPECT_EQ(texture->width(), 20);
}

// Both kinds of region, written a strip of rows at a time; the last strip finishes the image.
TEST(PieceTexturePagesTest, AnImageGoesInByStripsOfRowsAndIsDoneWithItsLast) {
    // Width 5 shares a page; 20 exceeds the limit of 16 and gets its own.
    for (const int width : {5, 20}) {
        SCOPED_TRACE(width);
        PieceTexturePages pages(width, 4, 3, 16);
        ASSERT_NE(pages.region(1), nullptr);
        const PieceBitmap pixels = image(width, 4);
        EXPECT_FALSE(pages.write(1, pixels, 4, 1)) << "past the last row";
        EXPECT_FALSE(pages.write(1, image(width, 3), 0, 1)) << "another size";
        EXPECT_TRUE(pages.write(1, pixels, 0, 3));
        // Only one row is left, so the count of 100 is cut to fit.
        EXPECT_TRUE(pages.write(1, pixels, 3, 100)) << "the rest";
        EXPECT_FALSE(pages.write(1, pixels, 0, 1)) << "done";
        EXPECT_FALSE(pages.write(0, pixels)) << "no region asked";
    }
}

}  // namespace
}  // namespace tarvo::puzzle::test
