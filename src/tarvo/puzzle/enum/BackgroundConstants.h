/*
 * AppConstants::background holds the same text as WOOD; compare these C strings by text, not by
 * address.
 */
#pragma once

namespace tarvo::puzzle {

// Board background ids.
struct BackgroundConstants {
    static constexpr const char* WOOD = "wood";
    static constexpr const char* BLACK = "black";
    static constexpr const char* WHITE = "white";
    static constexpr const char* PATTERN = "pattern";
};

}  // namespace tarvo::puzzle
