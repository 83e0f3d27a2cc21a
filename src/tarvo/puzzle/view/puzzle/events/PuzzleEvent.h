#pragma once

#include <any>
#include <string>

#include "platform/display/Event.h"

namespace tarvo::puzzle {

// Events of the board object, the cutter and the game screen.
class PuzzleEvent : public platform::display::Event {
public:
    // Board object: the picture and the preview are in; data: the picture.
    inline static const std::string PUZZLE_IMAGE_LOADED = "puzzleImageLoaded";
    // Board object: the picture or the preview could not be loaded; the game cannot start.
    inline static const std::string PUZZLE_IMAGE_FAILED = "puzzleImageFailed";
    // Cutter: start of pass 1; data: its label.
    inline static const std::string BUILD_INIT = "buildInit";
    // Cutter: before each item; data: the fraction done (double).
    inline static const std::string BUILD_PROGRESS = "buildProgress";
    // Cutter: start of passes 2 and 3; data: the pass's label.
    inline static const std::string BUILD_STEP_COMPLETE = "buildStepComplete";
    inline static const std::string BUILD_COMPLETE = "buildComplete";
    // Cutter: a saved game has board pieces; data: the list of those pieces.
    inline static const std::string RESTORE_SAVED_GAME = "restoreSavedGame";
    // Board object, after a snap.
    inline static const std::string SAVE_PUZZLE_STATE = "savePuzzle";
    // Board object: the puzzle is complete.
    inline static const std::string PUZZLE_GAME_COMPLETE = "puzzleGameComplete";
    // Game screen, when play starts.
    inline static const std::string START_PUZZLE = "startPuzzle";

    explicit PuzzleEvent(std::string type, std::any data = {}, bool bubbles = false)
        : Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace tarvo::puzzle
