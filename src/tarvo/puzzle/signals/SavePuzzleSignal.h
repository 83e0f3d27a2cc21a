#pragma once

#include <memory>

#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

// Writes this single-player game to its saved-game file.
class SavePuzzleSignal : public platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> {};

}  // namespace tarvo::puzzle
