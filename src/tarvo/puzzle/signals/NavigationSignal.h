#pragma once

#include <string>

#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// The one way to change screens: carries the id of the requested screen.
class NavigationSignal : public platform::wiring::Signal<std::string> {};

}  // namespace tarvo::puzzle
