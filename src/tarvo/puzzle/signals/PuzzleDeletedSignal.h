#pragma once

#include <string>

#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// The saved game of this id has been deleted and the saved-game list rebuilt.
class PuzzleDeletedSignal : public platform::wiring::Signal<std::string> {};

}  // namespace tarvo::puzzle
