/*
 * Checks the patterned panel that GraphicUtils builds: one tiled image as its only child, cut to
 * rounded corners by a nine-part mask of the same size. The table varies the size and covers both
 * the default pattern and a named one.
 */
#include "tarvo/puzzle/view/util/GraphicUtils.h"

#include "platform/display/Scale9Image.h"
#include "platform/display/TiledImage.h"
#include "tarvo/puzzle/view/WidgetFixture.h"

using platform::display::Scale9Image;
using platform::display::TiledImage;
using tarvo::puzzle::GraphicUtils;

namespace {

class GraphicUtilsTest : public widget_test::WidgetTest {};

}  // namespace

TEST_F(GraphicUtilsTest, APatternTiledAtItsOwnSizeInsideARoundedMask) {
    struct Case {
        float w, h;
        // Null selects the call without a pattern name, which has to end up with the white
        // pattern.
        const char* pattern;
    } cases[] = {{632, 304, nullptr}, {632, 414, nullptr}, {524, 240, "brown_diamond_pattern"}, {930, 570, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto panel = c.pattern ? GraphicUtils::createWhiteDiamondPatternedBackground(c.w, c.h, c.pattern)
                               : GraphicUtils::createWhiteDiamondPatternedBackground(c.w, c.h);
        ASSERT_EQ(panel->numChildren(), 1);
        auto pattern = std::dynamic_pointer_cast<TiledImage>(panel->getChildAt(0));
        ASSERT_TRUE(pattern);
        EXPECT_EQ(pattern->texture(), texture(c.pattern ? c.pattern : "white_diamond_pattern"));
        EXPECT_EQ(pattern->width(), c.w);
        EXPECT_EQ(pattern->height(), c.h);
        EXPECT_EQ(pattern->scaleX(), 1);  // repeated, not stretched

        auto mask = std::dynamic_pointer_cast<Scale9Image>(panel->mask());
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->texture(), texture("mask_rounded_corner"));
        // The grid starts 6 in from the left and top, which keeps the rounded corners out of the
        // part that is repeated to fill larger sizes.
        EXPECT_EQ(mask->grid(), (platform::display::Rect{6, 6, 38, 38}));
        EXPECT_EQ(mask->center(), Scale9Image::Center::Tile);
        EXPECT_EQ(mask->width(), c.w);
        EXPECT_EQ(mask->height(), c.h);
        // Measured in the panel's own space, the bounds must be exactly the requested size, so
        // tiles at the edge may not make the panel larger.
        EXPECT_EQ(panel->getBounds(panel.get()), (platform::display::Rect{0, 0, c.w, c.h}));
    }
}
