#pragma once

#include <string>

namespace tarvo::puzzle {

struct NumberUtils {
    // The game-clock text "HH:MM:SS", each part two digits at least ("100:00:00" is fine).
    // Anything that is not a count of seconds (NaN, infinite, negative, absurdly large) gives "00:00:00".
    static std::string convertToHHMMSS(double seconds);
};

}  // namespace tarvo::puzzle
