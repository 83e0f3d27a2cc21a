#pragma once

#include <memory>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

namespace tarvo::puzzle {

// One saved game as the save-folder scan found it.
struct SaveFileEntry {
    // The file's object as read ("id", "puzzleItemVO", "stateVO").
    platform::runtime::Json::Value object;
    // The catalogue's own record of the game's puzzle (re-linked); null when the catalogue
    // has none, and then the item data in `object` is all there is.
    std::shared_ptr<PuzzleItemVO> puzzleItemVO;
};

}  // namespace tarvo::puzzle
