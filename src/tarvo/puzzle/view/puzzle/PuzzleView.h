#pragma once

#include "dorn/display/ScreenView.h"

namespace tarvo::puzzle {

// The game screen.
class PuzzleView : public dorn::display::ScreenView {
public:
    PuzzleView();
};

}  // namespace tarvo::puzzle
