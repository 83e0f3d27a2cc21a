/*
 * Puts together the layer over the puzzle board and keeps its parts in step. Children are created
 * on first reaching the stage, so the public calls check for that before touching them, while
 * their analytics events are sent regardless. Hint requests pass through showHint(), which closes
 * the old hint, opens or toggles the new one and then tells the slider which button glows. The
 * timer tab and the completion panel share secondCounter, which slideTab() writes into the label
 * before each move.
 */
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"

#include <cmath>

#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/utils/NumberUtils.h"
#include "tarvo/puzzle/utils/PositionUtil.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePreviewComponent.h"
#include "tarvo/puzzle/view/singleplayer/CategoryStyle.h"
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackView.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/puzzle/popup/PuzzleHintPopup.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::motion::Juggler;

// The texture is made here, ahead of build(). With no picture or an invalid one it stays null and
// is handed on to the preview component as such.
PuzzleMenuView::PuzzleMenuView(const std::shared_ptr<platform::bitmap::Picture>& preview, double initialScale)
    : _initialScale(initialScale) {
    if (preview && preview->valid())
        _previewTexture = platform::display::Texture::fromPixels(preview->rgba.data(), preview->width, preview->height);
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

PuzzleMenuView::~PuzzleMenuView() = default;

// The order of adding is the stacking order, from the tab at the bottom to the overlay on top. The
// added-to-stage event can come again, hence the flag.
void PuzzleMenuView::build() {
    if (_built || isDisposed()) return;
    _built = true;

    _timerTab = std::make_shared<platform::display::Sprite>();
    if (auto texture = Assets::getTexture(AssetNameConstants::ATLAS_TABJE_TEXT)) {
        auto tab = std::make_shared<platform::display::Image>(texture);
        // Its top lies above the tab's origin.
        tab->setY(-10);
        _timerTab->addChild(tab);
    }
    _timerLabel = TitleUtil::createTimerLabel(NumberUtils::convertToHHMMSS(secondCounter));
    _timerLabel->setPosition(0, 2);
    _timerTab->addChild(_timerLabel);
    // Centred from the measured width, so the image and label must already be inside; rounding
    // keeps the tab on whole pixels.
    _timerTab->setPosition(std::round((float(AppConstants::APP_WIDTH) - _timerTab->width()) / 2), 0);
    _timerTab->setTouchable(false);
    addChild(_timerTab);

    _preview = std::make_shared<PuzzlePreviewComponent>();
    _preview->init(_previewTexture, _initialScale);
    addChild(_preview);

    // The slider copies the texts, so changes made to them after this point do not reach its
    // buttons.
    _slider = std::make_shared<PuzzleMenuSlider>(sliderMenuTextObject);
    addChild(_slider);

    // Receives the completion panel.
    _overlay = std::make_shared<platform::display::Sprite>();
    _overlay->setVisible(false);
    addChild(_overlay);
}

void PuzzleMenuView::openPuzzleMenu() {
    if (_slider) _slider->open();
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "open menu");
}

// No counting happens here: the tab shows the value secondCounter has at this moment. Moving up by
// its own height takes it past the top edge.
void PuzzleMenuView::startTimer() {
    if (!_timerTab) return;
    slideTab(-_timerTab->height());
}

void PuzzleMenuView::showHelp() {
    if (_slider) _slider->openMax();
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "show help");
}

// Closing the open popup comes first, so asking again for the same hint from 2 to 4 replaces its
// popup with a new one, while hint 1 works as a switch.
void PuzzleMenuView::showHint(const std::shared_ptr<PuzzleItemVO>& item, int number, const std::string& locale) {
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "show hint", std::to_string(number));
    if (!_built || isDisposed()) return;
    closeHintPopup();
    if (number == 1) {
        if (_preview->isShowing()) {
            _preview->hide();
        } else {
            _preview->show();
            _slider->deactivateHintButtons();
        }
    } else if (number >= 2 && number <= 4) {
        _preview->hide();
        _hintPopup = std::make_shared<PuzzleHintPopup>(item, number, locale);
        _hintPopup->sliderMenuTextObject = sliderMenuTextObject;
        // Without an item the popup still opens, with its title and tab colour left at their
        // defaults.
        if (item) {
            _hintPopup->titleString = CategoryStyle::title(*item, locale);
            _hintPopup->tabColor = CategoryStyle::tabColor(*item);
        }
        // Centres a box 800 wide: on a stage 1024 wide it would start at 112.
        _hintPopup->setPosition((float(AppConstants::APP_WIDTH) - 800) / 2, float(PositionUtil::y(30)));
        _connections += _hintPopup->closeSignal.add([this] {
            closeHintPopup();
            _slider->deactivateHintButtons();
        });
        addChild(_hintPopup);
    }
    // The menu stays above any hint.
    setChildIndex(_slider.get(), numChildren() - 1);
    // Asked after the preview was toggled, so switching hint 1 off also ends its glow.
    _slider->showActiveHint(number, _preview->isShowing());
}

// The member is emptied before the popup is removed, so a call arriving during the removal finds
// nothing left to close.
void PuzzleMenuView::closeHintPopup() {
    if (!_hintPopup) return;
    std::exchange(_hintPopup, nullptr)->removeFromParent(true);
}

void PuzzleMenuView::feedback(int seconds) {
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "Puzzle done", "time " + std::to_string(seconds));
    // Stored before the check below, so a menu not yet built will show this time in its tab once
    // it is.
    secondCounter = seconds;
    if (!_built || isDisposed()) return;
    if (_feedbackView) std::exchange(_feedbackView, nullptr)->removeFromParent(true);
    _feedbackView = std::make_shared<PuzzleFeedbackView>("win", NumberUtils::convertToHHMMSS(seconds));
    _overlay->addChild(_feedbackView);
    _overlay->setVisible(true);
    // Zero is the height at which build() placed the tab.
    slideTab(0);
}

// The overlay stays visible but empty, and the tab stays where it is.
void PuzzleMenuView::closeFeedback() {
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "close puzzle feedback");
    if (_feedbackView) std::exchange(_feedbackView, nullptr)->removeFromParent(true);
}

// Needs the built tab and label; both callers check first. The running tween is killed so that two
// do not pull at the same y.
void PuzzleMenuView::slideTab(float toY) {
    _timerLabel->setText(NumberUtils::convertToHHMMSS(secondCounter));
    // A flattened sprite keeps showing its stored drawing, so it is opened for the new text and
    // flattened again once the slide is over.
    _timerTab->unflatten();
    auto* tab = _timerTab.get();
    Juggler::main().killTweensOf(tab);
    Juggler::main()
        .tween(_timerTab, TAB_SLIDE_SECONDS)
        .to([tab] { return tab->y(); }, [tab](double v) { tab->setY(float(v)); }, toY)
        .onComplete([tab] { tab->flatten(); });
}

// Listeners go first, so that taking the parts down does not call back into the menu. The
// preview's texture goes last, after the component that was given it has been destroyed.
void PuzzleMenuView::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    // No tween outlives the menu, and none starts now.
    if (_timerTab) Juggler::main().killTweensOf(_timerTab.get());
    closeHintPopup();
    if (_feedbackView) std::exchange(_feedbackView, nullptr)->removeFromParent(true);
    if (_slider) _slider->dispose();
    if (_preview) _preview->destroy();
    removeFromParent();
    ScreenView::dispose();
    if (_previewTexture) _previewTexture->dispose();
}

}  // namespace tarvo::puzzle
