/*
 * Builds the tab bar that switches screens, and puts up and takes down the overlay shown during a
 * catalogue reload. A tab change hands the selected label to showScreen, so the ids in
 * NavigationConstants::ARRAY serve as tab labels and screen ids alike. The overlay's three parts
 * are made and dropped together, and _overlayQuad alone tells whether it is up.
 */
#include "tarvo/puzzle/view/navigation/NavigationView.h"

#include "platform/display/Event.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/util/TextUtil.h"

namespace tarvo::puzzle {

NavigationView::NavigationView() : _tabBar(std::make_shared<platform::controls::TabBar>()) {
    for (const char* id : NavigationConstants::ARRAY) _tabBar->addItem(id, 100);
    _tabBar->setWidth(static_cast<float>(AppConstants::APP_WIDTH));
    _tabBar->setPosition(0, static_cast<float>(AppConstants::APP_HEIGHT + 500));
    _tabBar->addEventListener(platform::display::Event::CHANGE, [this](platform::display::Event&) {
        if (auto label = _tabBar->selectedLabel()) showScreen(*label);
    }).release();
    addChild(_tabBar);
}

NavigationView::~NavigationView() = default;

void NavigationView::showLoadingOverlay() {
    if (_overlayQuad) return;
    const auto width = static_cast<float>(AppConstants::APP_WIDTH);
    const auto height = static_cast<float>(AppConstants::APP_HEIGHT);
    // Touchable, so every touch ends on it and none reaches the screen beneath.
    _overlayQuad = std::make_shared<platform::display::Quad>(width, height, 0x000000);
    _overlayQuad->setAlpha(0.5f);
    addChild(_overlayQuad);

    // The field is 300 by 60 and its lower edge meets the middle of the stage: at a height of 600
    // it spans 240 to 300, with the spinner placed at 300.
    _overlayText = TextUtil::createTextField(textUpdatingPuzzles, width / 2 - 150, height / 2 - 30 - 30, 300, 60,
                                             "UbuntuBold", 20, 0xFFFFFF);
    _overlayText->setHAlign(platform::display::HAlign::Center);
    addChild(_overlayText);

    _overlayIndicator = std::make_shared<LoadIndicator>();
    _overlayIndicator->setPosition(width / 2, height / 2);
    addChild(_overlayIndicator);
    _overlayIndicator->show();
}

void NavigationView::hideLoadingOverlay() {
    if (_overlayQuad) _overlayQuad->removeFromParent(true);
    if (_overlayText) _overlayText->removeFromParent(true);
    if (_overlayIndicator) _overlayIndicator->removeFromParent(true);
    // The emptied quad pointer is what lets showLoadingOverlay build a new overlay next time.
    _overlayQuad.reset();
    _overlayText.reset();
    _overlayIndicator.reset();
}

}  // namespace tarvo::puzzle
