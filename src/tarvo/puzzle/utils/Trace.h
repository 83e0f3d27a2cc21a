#pragma once

#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>

namespace tarvo::puzzle {

// A plain developer trace line: ":: KRT :: " + the class, the method and the message.
// Debug output only: never pass a token, a request envelope or a reply body.
inline void trace(std::string_view text) { std::clog << ":: KRT :: " << text << '\n'; }

// Set while the program starts, before main.
inline const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();
// Whole milliseconds since the program started, for trace lines that let the game be timed
// from the outside.
inline std::string msSinceProgramStart() {
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart);
    return std::to_string(std::lround(ms.count()));
}

}  // namespace tarvo::puzzle
