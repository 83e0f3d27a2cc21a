#pragma once

#include <memory>

#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

// Hands the chosen game to the game screen, through SettingsModel, before the dispatch returns.
class SettingsUpdateSignal : public platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> {};

}  // namespace tarvo::puzzle
