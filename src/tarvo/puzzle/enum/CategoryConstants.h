#pragma once

namespace tarvo::puzzle {

// The three category ids a catalogue item's `category` holds (always lower case).
struct CategoryConstants {
    static constexpr const char* CORVEL = "corvel";
    static constexpr const char* TESMAR = "tesmar";
    static constexpr const char* BRISEL = "brisel";
};

}  // namespace tarvo::puzzle
