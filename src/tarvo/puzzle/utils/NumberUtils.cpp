#include "tarvo/puzzle/utils/NumberUtils.h"

#include <cstdio>

namespace tarvo::puzzle {

std::string NumberUtils::convertToHHMMSS(double seconds) {
    // The upper bound keeps the conversion defined; no clock gets near it.
    if (!(seconds >= 0 && seconds < 1e15)) seconds = 0;
    const auto whole = static_cast<unsigned long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu", whole / 3600, whole % 3600 / 60, whole % 60);
    return text;
}

}  // namespace tarvo::puzzle
