#pragma once

#include <string>

namespace tarvo::puzzle {

// View events whose data is one text value: a language code, a piece count, a board
// background.
struct SettingEventNames {
    static constexpr const char* LOCALES = "onLocalesEvent";
    static inline std::string LEVEL = "onLevelEvent";
    // No control sends it.
    static inline std::string BACKGROUND = "onBackgroundEvent";
};

}  // namespace tarvo::puzzle
