#pragma once

#include <algorithm>

namespace tarvo::puzzle {

struct MathUtil {
    // min wins when min > max.
    static double clamp(double v, double min = 0, double max = 1) { return std::max(min, std::min(max, v)); }
};

}  // namespace tarvo::puzzle
