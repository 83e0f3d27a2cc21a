#pragma once

#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SettingsVO.h"

namespace tarvo::puzzle {

// Writes the settings file with these values.
class SettingsWriteSignal : public platform::wiring::Signal<SettingsVO> {};

}  // namespace tarvo::puzzle
