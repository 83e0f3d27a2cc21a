#pragma once

#include <string>
#include <vector>

namespace tarvo::puzzle {

// Piece counts travel everywhere as these texts (settings, saved games, Config.difficulty).
struct LevelConstants {
    static constexpr const char* LEVEL_004 = "4";
    static constexpr const char* LEVEL_015 = "15";
    static constexpr const char* LEVEL_024 = "24";
    static constexpr const char* LEVEL_040 = "40";
    static constexpr const char* LEVEL_054 = "54";
    static constexpr const char* LEVEL_070 = "70";
    static constexpr const char* LEVEL_096 = "96";
    static constexpr const char* LEVEL_150 = "150";
    static constexpr const char* LEVEL_240 = "240";
    static constexpr const char* LEVEL_504 = "504";
    static constexpr const char* LEVEL_756 = "756";
    static constexpr const char* LEVEL_1000 = "1000";

    // One piece-count choice: `level` names its button, `pieces` is its label.
    struct Choice {
        std::string level;
        std::string pieces;
        bool operator==(const Choice&) const = default;
    };

    // Const, so a screen that wants to change a list works on its own copy.
    static inline const std::vector<Choice> possibleDifficulties = {
        {LEVEL_054, LEVEL_054}, {LEVEL_070, LEVEL_070}, {LEVEL_096, LEVEL_096},   {LEVEL_150, LEVEL_150},
        {LEVEL_240, LEVEL_240}, {LEVEL_504, LEVEL_504}, {LEVEL_756, LEVEL_756}, {LEVEL_1000, LEVEL_1000},
    };
    // Speed-puzzle challenges.
    static inline const std::vector<Choice> possibleDifficultiesSocial = {
        {LEVEL_015, LEVEL_015},
        {LEVEL_040, LEVEL_040},
    };
};

}  // namespace tarvo::puzzle
