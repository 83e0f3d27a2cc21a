#pragma once

#include <memory>

#include "dorn/display/ScreenPresenter.h"
#include "platform/controls/TabBar.h"

namespace tarvo::puzzle {

// The app's presenter of its four screens. A tab bar below the visible stage selects
// its first tab when first drawn, which shows the first screen.
class NavigationView : public dorn::display::ScreenPresenter {
public:
    NavigationView();

    void updateScreen(const std::string& id) { showScreen(id); }

private:
    std::shared_ptr<platform::controls::TabBar> _tabBar;
};

}  // namespace tarvo::puzzle
