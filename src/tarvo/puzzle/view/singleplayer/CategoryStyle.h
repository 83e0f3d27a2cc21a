#pragma once

#include <string>

#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

namespace tarvo::puzzle {

// What an item's category gives the library: the popups' tab colour, the tiles' plates
// and the item's title as tiles and popups show it.
struct CategoryStyle {
    // The seasonal pack or one of its puzzles (a deployment setting).
    static bool isSeasonal(const std::string& id);
    // Tab colour code: green for a seasonal corvel item, purple tesmar, blue brisel, else red.
    static unsigned tabColor(const PuzzleItemVO& item);
    // The plate under a puzzle tile, or under a saved-game tile.
    static const char* plate(const PuzzleItemVO& item, bool savedGame);
    // "PelMor <category>:" and, on a second line, the title in `locale`; an item without
    // one there shows its English title, else any it has.
    static std::string title(const PuzzleItemVO& item, const std::string& locale);
};

}  // namespace tarvo::puzzle
