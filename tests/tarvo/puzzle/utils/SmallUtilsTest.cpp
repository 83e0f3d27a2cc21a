/*
 * Checks five small helpers on their own: the lists of piece counts, the canvas-to-stage mapping,
 * clamping, the Android check and the game clock. Most tests walk a table of inputs and expected
 * results. The position and device tests work through static state that they set before each call,
 * so the value has to be written before the helper is asked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/DeviceInfo.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/LevelConstants.h"
#include "tarvo/puzzle/utils/DeviceUtil.h"
#include "tarvo/puzzle/utils/MathUtil.h"
#include "tarvo/puzzle/utils/NumberUtils.h"
#include "tarvo/puzzle/utils/PositionUtil.h"

namespace tarvo::puzzle {
namespace {

TEST(LevelConstants, ChoiceListsOfferTheNormalAndTheSpeedPieceCounts) {
    std::vector<std::string> normal, social;
    for (const auto& c : LevelConstants::possibleDifficulties) {
        // The text shown for a level has to be the same as its piece count, so the one list of
        // texts compared below covers both.
        EXPECT_EQ(c.level, c.pieces);
        normal.push_back(c.level);
    }
    for (const auto& c : LevelConstants::possibleDifficultiesSocial) social.push_back(c.level);
    EXPECT_EQ(normal, (std::vector<std::string>{"54", "70", "96", "150", "240", "504", "756", "1000"}));
    EXPECT_EQ(social, (std::vector<std::string>{"15", "40"}));
}

// The canvas is 1024 x 768: x scales by width / 1024 and y by height / 768. For 1366 x 1024 and v
// = 3 that is 3 * 1366 / 1024 = 4.002 and 3 * 1024 / 768 = 4.
TEST(PositionUtil, MapsTheDesignCanvasOntoTheStageRoundingHalvesUp) {
    struct Case {
        int width, height, v;
        double x, y;
    };
    const Case cases[] = {
        {1280, 768, 512, 640, 512},  // 768 high: y unchanged
        {1024, 768, 100, 100, 100},
        {1366, 1024, 3, 4, 4},       // 4.002 and 4
        {1000, 750, 1, 1, 1},        // 0.977 and 0.977
        {1536, 1152, 1, 2, 2},       // exactly 1.5 goes up
        {1000, 700, -3, -3, -3},     // -2.93 and -2.73
    };
    // The stage size is shared by the whole process, so it is put back after the loop. The checks
    // are EXPECT, which carry on after a failure, so the restoring lines are still reached.
    const int w = AppConstants::APP_WIDTH, h = AppConstants::APP_HEIGHT;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " v=" + std::to_string(c.v));
        AppConstants::APP_WIDTH = c.width;
        AppConstants::APP_HEIGHT = c.height;
        EXPECT_EQ(PositionUtil::x(c.v), c.x);
        EXPECT_EQ(PositionUtil::y(c.v), c.y);
    }
    AppConstants::APP_WIDTH = w;
    AppConstants::APP_HEIGHT = h;
}

TEST(MathUtil, ClampKeepsWithinBoundsAndMinWinsWhenTheyCross) {
    const std::array<std::array<double, 4>, 6> cases{{
        {1.5, 0, 1, 1}, {-0.2, 0, 1, 0}, {0.4, 0, 1, 0.4}, {5, 2, 3, 3}, {0, 2, 3, 2}, {0.5, 3, 1, 3},
    }};
    for (const auto& [v, min, max, expected] : cases) EXPECT_EQ(MathUtil::clamp(v, min, max), expected) << v;
    // With the bounds left out the upper one is 1, so 7 comes back as 1.
    EXPECT_EQ(MathUtil::clamp(7), 1);
}

TEST(DeviceUtil, AndroidIsFoundInTheManufacturerTextInAnyCase) {
    const std::pair<const char*, bool> cases[] = {
        {"Android Linux", true}, {"ANDROID", true}, {"Samsung android", true}, {"Apple", false}, {"", false}};
    for (const auto& [text, expected] : cases) {
        platform::runtime::DeviceInfo::setManufacturer(text);
        EXPECT_EQ(DeviceUtil::isAndroid(), expected) << text;
    }
}

// Fractions of a second are dropped, so 59.9 stays at 59, and the hours grow past two digits
// instead of rolling over. NaN, infinity and negative times give the zero clock.
TEST(NumberUtils, FormatsTheGameClock) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},        {61, "00:01:01"},
        {3600, "01:00:00"},     {59.9, "00:00:59"},
        {100 * 3600, "100:00:00"}, {36000 + 600 + 10, "10:10:10"},
        {std::nan(""), "00:00:00"}, {std::numeric_limits<double>::infinity(), "00:00:00"},
        {-5, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NumberUtils::convertToHHMMSS(seconds), text) << seconds;
}

}  // namespace
}  // namespace tarvo::puzzle
