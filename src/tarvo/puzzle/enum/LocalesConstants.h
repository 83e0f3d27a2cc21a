#pragma once

namespace tarvo::puzzle {

// The language codes of the locales document.
struct LocalesConstants {
    static constexpr const char* NL = "nl";
    static constexpr const char* EN = "en";
    static constexpr const char* DE = "de";
    static constexpr const char* FR = "fr";
};

}  // namespace tarvo::puzzle
