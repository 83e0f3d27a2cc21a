#pragma once

#include "dorn/display/ScreenView.h"

namespace tarvo::puzzle {

// The home screen.
class HomeView : public dorn::display::ScreenView {
public:
    HomeView();
};

}  // namespace tarvo::puzzle
