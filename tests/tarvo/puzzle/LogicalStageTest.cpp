/*
 * Pins down how a physical screen size is turned into a logical stage, a scale factor and a
 * viewport. The screen's ratio selects the rule, and the tests cover typical sizes, the ratios at
 * which one rule gives way to the next, and a portrait screen.
 */
#include "tarvo/puzzle/LogicalStage.h"

#include <gtest/gtest.h>

using tarvo::puzzle::LogicalStage;

// fw and fh are the screen in pixels, the rest is the expected result. In all the rows below
// viewportWidth / width equals factor, which is a quick check for a new row.
struct StageCase {
    int fw, fh;
    int width, height;
    double factor;
    int viewportX, viewportWidth;
};

TEST(LogicalStage, DeviceScreensMapToTheirLogicalSize) {
    // The row for 1024x600 has the same ratio as 2048x1200 but is the one with side bars: 600 /
    // 768 = 0.78125, 1024 * 0.78125 = 800, and (1024 - 800) / 2 = 112 is left on either side.
    const StageCase cases[] = {
        {1024, 768, 1024, 768, 1.0, 0, 1024},
        {1000, 760, 1024, 778, 1000.0 / 1024, 0, 1000},   // 778.24 is cut
        {1024, 600, 1024, 768, 0.78125, 112, 800},        // letterboxed 4:3
        {1280, 800, 1280, 800, 1.0, 0, 1280},             // ratio exactly 1.6
        {2048, 1200, 1280, 750, 1.6, 0, 2048},
        {1000, 610, 1280, 780, 0.78125, 0, 1000},         // 780.8 is cut
        {800, 480, 1280, 768, 0.625, 0, 800},
        {1200, 800, 1200, 800, 1.0, 0, 1200},             // half steps, scale 1
        {960, 640, 960, 640, 1.0, 0, 960},                // scale 0.5 raised to 1
        {2048, 1536, 1024, 768, 2.0, 0, 2048},
        {1536, 1024, 1024, 682, 1.5, 0, 1536},            // ratio 1.5: scale 1.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fw) + "x" + std::to_string(c.fh));
        const auto s = LogicalStage::forScreen(c.fw, c.fh);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_NEAR(s.contentScaleFactor(), c.factor, 1e-4);
        EXPECT_EQ(s.viewportX, c.viewportX);
        EXPECT_EQ(s.viewportWidth, c.viewportWidth);
    }
}

TEST(LogicalStage, RatioBoundaries) {
    // 1.3333 takes the 1024-wide rule, 1.34 the half-step rule.
    EXPECT_EQ(LogicalStage::forScreen(1333, 1000).width, 1024);
    // At scale 1 the half-step rule keeps the screen size as it is; the 1024-wide rule would have
    // changed the width.
    const auto halfStep = LogicalStage::forScreen(1340, 1000);
    EXPECT_EQ(halfStep.width, 1340);
    EXPECT_EQ(halfStep.height, 1000);
    EXPECT_EQ(LogicalStage::forScreen(1599, 1000).width, 1066);  // half-step scale 1.5
    // At exactly 1.6 the 1280-wide rule takes over from the half steps: one pixel less above gives
    // 1599 / 1.5 = 1066.
    EXPECT_EQ(LogicalStage::forScreen(1600, 1000).width, 1280);
}

TEST(LogicalStage, PortraitScreenStillGetsALandscapeStage) {
    const auto s = LogicalStage::forScreen(768, 1024);
    EXPECT_EQ(s.width, 1024);
    EXPECT_EQ(s.height, 768);
    // The viewport keeps the reported size.
    EXPECT_EQ(s.viewportWidth, 768);
    EXPECT_EQ(s.viewportHeight, 1024);
}
