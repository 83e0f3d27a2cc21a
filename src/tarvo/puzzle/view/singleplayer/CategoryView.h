#pragma once

#include "dorn/display/ScreenView.h"

namespace tarvo::puzzle {

// The puzzle library.
class CategoryView : public dorn::display::ScreenView {
public:
    CategoryView();
};

}  // namespace tarvo::puzzle
