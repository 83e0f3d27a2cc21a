/*
 * Checks that Vignettes builds its four corners from one picture, mirrored to face each corner,
 * and that destroy() undoes the flattening and empties it. The corners are placed on construction
 * from the application size, so the size is set first.
 */
#include "tarvo/puzzle/view/components/Vignettes.h"

#include "tarvo/puzzle/view/WidgetFixture.h"

using tarvo::puzzle::Vignettes;

namespace {

class VignettesTest : public widget_test::WidgetTest {};

}  // namespace

TEST_F(VignettesTest, OneMirroredCornerPictureInEachStageCorner) {
    tarvo::puzzle::AppConstants::APP_WIDTH = 1280;
    tarvo::puzzle::AppConstants::APP_HEIGHT = 800;
    auto shade = std::make_shared<Vignettes>();
    EXPECT_FALSE(shade->touchable());
    EXPECT_TRUE(shade->isFlattened());
    ASSERT_EQ(shade->numChildren(), 4);
    const float side = texture("vignette_tl")->width();
    // Each corner picture covers the stage corner it belongs to, its dark corner outwards.
    const platform::display::Rect expected[] = {
        {0, 0, side, side}, {1280 - side, 0, side, side}, {0, 800 - side, side, side}, {1280 - side, 800 - side, side, side}};
    const float scales[][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& corner = shade->corners()[std::size_t(i)];
        EXPECT_EQ(corner->texture(), texture("vignette_tl"));
        // Bounds are compared rather than positions, because they give the covered area whatever
        // the mirroring: the top right picture must span 1280 - side to 1280.
        EXPECT_EQ(corner->getBounds(shade.get()), expected[i]);
        EXPECT_EQ(corner->scaleX(), scales[i][0]);
        EXPECT_EQ(corner->scaleY(), scales[i][1]);
    }
    shade->destroy();
    EXPECT_FALSE(shade->isFlattened());
    EXPECT_EQ(shade->numChildren(), 0);
}
