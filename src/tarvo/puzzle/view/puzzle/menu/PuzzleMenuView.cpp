#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"

#include <cmath>

#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/utils/NumberUtils.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::motion::Juggler;

PuzzleMenuView::PuzzleMenuView(const std::shared_ptr<platform::bitmap::Picture>& preview, double initialScale)
    : _initialScale(initialScale) {
    if (preview && preview->valid())
        _previewTexture = platform::display::Texture::fromPixels(preview->rgba.data(), preview->width, preview->height);
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

PuzzleMenuView::~PuzzleMenuView() = default;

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
    _timerTab->setPosition(std::round((float(AppConstants::APP_WIDTH) - _timerTab->width()) / 2), 0);
    _timerTab->setTouchable(false);
    addChild(_timerTab);

    // Where the first hint's preview goes.
    _previewPlace = std::make_shared<platform::display::Sprite>();
    addChild(_previewPlace);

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

void PuzzleMenuView::startTimer() {
    if (!_timerTab) return;
    slideTab(-_timerTab->height());
}

void PuzzleMenuView::showHelp() {
    if (_slider) _slider->openMax();
    GoogleAnalyticsService::TrackEvent("Puzzle/Action", "show help");
}

void PuzzleMenuView::showHint(const std::shared_ptr<PuzzleItemVO>&, int, const std::string&) {
    // The preview and the hint popups are not built yet.
}

void PuzzleMenuView::feedback(int seconds) {
    secondCounter = seconds;
    // The completion panel is not built yet; the tab shows the final time.
    if (_timerTab) slideTab(0);
}

void PuzzleMenuView::closeFeedback() {
    // Nothing shows the completion panel yet.
}

void PuzzleMenuView::slideTab(float toY) {
    _timerLabel->setText(NumberUtils::convertToHHMMSS(secondCounter));
    _timerTab->unflatten();
    auto* tab = _timerTab.get();
    Juggler::main().killTweensOf(tab);
    Juggler::main()
        .tween(_timerTab, TAB_SLIDE_SECONDS)
        .to([tab] { return tab->y(); }, [tab](double v) { tab->setY(float(v)); }, toY)
        .onComplete([tab] { tab->flatten(); });
}

void PuzzleMenuView::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    // No tween outlives the menu, and none starts now.
    if (_timerTab) Juggler::main().killTweensOf(_timerTab.get());
    if (_slider) _slider->dispose();
    removeFromParent();
    ScreenView::dispose();
    if (_previewTexture) _previewTexture->dispose();
}

}  // namespace tarvo::puzzle
