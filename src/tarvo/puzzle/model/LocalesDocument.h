#pragma once

#include <string_view>

namespace tarvo::puzzle {

// The locales document (src/tarvo/puzzle/locales.json), embedded in the program by the build.
struct LocalesDocument {
    static std::string_view text();
};

}  // namespace tarvo::puzzle
