#pragma once

namespace tarvo::puzzle {

// Keys of the two game sounds in the asset registry.
struct AudioNames {
    static constexpr const char* PUZZLE_COMPLETED = "puzzleCompleted";
    static constexpr const char* PUZZLE_PIECE_SNAP = "puzzlePieceSnap";
};

}  // namespace tarvo::puzzle
