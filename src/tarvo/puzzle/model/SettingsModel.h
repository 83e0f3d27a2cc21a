#pragma once

#include <memory>

#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

// The game handed from the library or a challenge to the game screen.
class SettingsModel {
public:
    // Null until the first hand-off; every hand-off replaces it, nothing clears it.
    std::shared_ptr<SelectedPuzzleVO> selectedPuzzleVO;
    // The game screen's grid flag; nothing sets it.
    bool isGridVisible = false;
};

}  // namespace tarvo::puzzle
