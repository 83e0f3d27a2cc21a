#pragma once

#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// Config's language, piece count or catalogue changed: screens fetch their texts and contents again.
class ConfigChangedSignal : public platform::wiring::Signal<> {};

}  // namespace tarvo::puzzle
