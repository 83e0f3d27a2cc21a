#include "tarvo/puzzle/utils/PositionUtil.h"

#include <cmath>

#include "tarvo/puzzle/AppConstants.h"

namespace tarvo::puzzle {

double PositionUtil::x(int v) { return std::floor(v / 1024.0 * AppConstants::APP_WIDTH + 0.5); }

double PositionUtil::y(int v) { return std::floor(v / 768.0 * AppConstants::APP_HEIGHT + 0.5); }

}  // namespace tarvo::puzzle
