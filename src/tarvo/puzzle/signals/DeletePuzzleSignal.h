#pragma once

#include <string>

#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// Deletes the saved game of this id.
class DeletePuzzleSignal : public platform::wiring::Signal<std::string> {};

}  // namespace tarvo::puzzle
