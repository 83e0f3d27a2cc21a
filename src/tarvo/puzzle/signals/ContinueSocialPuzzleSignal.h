#pragma once

#include <memory>

#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

// A challenge race in progress goes on: carries the player's own entry of its game.
class ContinueSocialPuzzleSignal : public platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> {};

}  // namespace tarvo::puzzle
