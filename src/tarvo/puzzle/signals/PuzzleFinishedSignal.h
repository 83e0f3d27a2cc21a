#pragma once

#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// Sent by the game screen once per finished game, right after the completion sound and
// before the completion panel.
class PuzzleFinishedSignal : public platform::wiring::Signal<> {};

}  // namespace tarvo::puzzle
