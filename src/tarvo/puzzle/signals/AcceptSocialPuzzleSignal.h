#pragma once

#include <memory>

#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

// A challenge was accepted: carries the player's own entry of its game, ready to play.
class AcceptSocialPuzzleSignal : public platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> {};

}  // namespace tarvo::puzzle
