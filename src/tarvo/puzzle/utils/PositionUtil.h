#pragma once

namespace tarvo::puzzle {

// Maps a position on the 1024 x 768 design canvas onto the logical stage
// (AppConstants::APP_WIDTH x APP_HEIGHT), to whole pixels, halves upward.
struct PositionUtil {
    static double x(int v);
    static double y(int v);
};

}  // namespace tarvo::puzzle
