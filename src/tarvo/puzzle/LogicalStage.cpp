/*
 * Turns the screen size a device reports into a logical stage, choosing by aspect ratio between a
 * 1280-wide stage, a 1024-wide one and one scaled in half steps.
 */
#include "tarvo/puzzle/LogicalStage.h"

#include <algorithm>
#include <cmath>

namespace tarvo::puzzle {

LogicalStage LogicalStage::forScreen(int fullWidth, int fullHeight) {
    LogicalStage s;
    s.viewportWidth = fullWidth;
    s.viewportHeight = fullHeight;

    // The one 16:9-ish tablet that gets a letterboxed 4:3 stage.
    if (fullWidth == 1024 && fullHeight == 600) {
        s.viewportX = 112;
        s.viewportWidth = 800;
        s.viewportHeight = 600;
        s.width = 1024;
        s.height = 768;
        return s;
    }

    // Sorting the sides makes the logical stage landscape either way: 768 x 1024 and 1024 x 768
    // both give 1024 x 768.
    const double longer = std::max(fullWidth, fullHeight);
    const double shorter = std::min(fullWidth, fullHeight);
    const double ratio = longer / shorter;
    double width = 0;
    double height = 0;
    if (ratio >= 1.6) {
        const double scale = longer / 1280.0;
        width = 1280;
        height = shorter / scale;
    } else if (ratio < 1.34) {
        const double scale = longer / 1024.0;
        width = 1024;
        height = shorter / scale;
    } else {
        // Rounded down to a half step, at least 1: 1920 x 1280 gives floor(3.75) / 2 = 1.5, so
        // 1280 x 853.
        const double scale = std::max(1.0, std::floor(2.0 * longer / 1024.0) / 2.0);
        width = longer / scale;
        height = shorter / scale;
    }
    s.width = static_cast<int>(width);
    s.height = static_cast<int>(height);
    return s;
}

}  // namespace tarvo::puzzle
