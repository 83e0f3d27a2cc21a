#pragma once

#include "dorn/display/ScreenView.h"

namespace tarvo::puzzle {

// The settings screen.
class SettingsView : public dorn::display::ScreenView {
public:
    SettingsView();
};

}  // namespace tarvo::puzzle
