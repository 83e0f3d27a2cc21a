/*
 * Scales each axis by its own stage-to-canvas ratio; adding 0.5 before floor takes 2.5 to 3 and
 * -2.5 to -2.
 */
#include "tarvo/puzzle/utils/PositionUtil.h"

#include <cmath>

#include "tarvo/puzzle/enum/AppConstants.h"

namespace tarvo::puzzle {

double PositionUtil::x(int v) { return std::floor(v * static_cast<double>(AppConstants::APP_WIDTH) / 1024 + 0.5); }

double PositionUtil::y(int v) { return std::floor(v * static_cast<double>(AppConstants::APP_HEIGHT) / 768 + 0.5); }

}  // namespace tarvo::puzzle
