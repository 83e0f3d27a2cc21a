#pragma once

#include <array>

namespace tarvo::puzzle {

// Screen ids.
struct NavigationConstants {
    static constexpr const char* HOME = "home";
    static constexpr const char* SETTINGS = "setting";
    static constexpr const char* PUZZLE = "puzzle";
    static constexpr const char* CATEGORIE = "categorie";
    // The tabs of the navigation view's hidden tab bar, in this order.
    static constexpr std::array<const char*, 4> ARRAY = {HOME, SETTINGS, PUZZLE, CATEGORIE};
    // No screen has this id.
    static constexpr const char* MULTIPLAYER = "multiplayer";
};

}  // namespace tarvo::puzzle
