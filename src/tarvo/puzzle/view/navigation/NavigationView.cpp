#include "tarvo/puzzle/view/navigation/NavigationView.h"

#include "platform/display/Event.h"
#include "tarvo/puzzle/AppConstants.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"

namespace tarvo::puzzle {

NavigationView::NavigationView() : _tabBar(std::make_shared<platform::controls::TabBar>()) {
    for (const char* id : NavigationConstants::ARRAY) _tabBar->addItem(id, 100);
    _tabBar->setWidth(static_cast<float>(AppConstants::APP_WIDTH));
    _tabBar->setPosition(0, static_cast<float>(AppConstants::APP_HEIGHT + 500));
    _tabBar->addEventListener(platform::display::Event::CHANGE, [this](platform::display::Event&) {
        if (auto label = _tabBar->selectedLabel()) showScreen(*label);
    });
    addChild(_tabBar);
}

}  // namespace tarvo::puzzle
