/*
 * Builds a popup's frame on its first arrival on the stage and turns a tap on the close image into
 * closeSignal. The size, title and tab fields are read in load(), so changing them afterwards does
 * not alter a finished frame. Taking the popup down is left to whoever listens to closeSignal.
 */
#include "tarvo/puzzle/view/components/PopupBase.h"

#include <cmath>

#include "platform/display/TouchEvent.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/SoundManager.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
constexpr const char* kCloseName = "closeButtonPressed";
}

PopupBase::PopupBase() {
    // The event comes again whenever the popup is put back on the stage; _built keeps it to one
    // build.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        if (_built || isDisposed()) return;
        _built = true;
        load();
        init();
    }).release();
}

void PopupBase::load() {
    const float w = float(POPUP_WIDTH), h = float(POPUP_HEIGHT);
    _bg = std::make_shared<platform::display::Scale9Image>(Assets::getTexture(AssetNameConstants::GREY_BACKGROUND_9SLICE),
                                                           platform::display::Rect{14, 14, 61, 61});
    _bg->setSize(w, h);
    addChild(_bg);

    _closeButton = std::make_shared<platform::display::Image>(Assets::getTexture(AssetNameConstants::ATLAS_CLOSE_BUTTON));
    _closeButton->setPosition(w - _closeButton->width() - 13, 13);
    _closeButton->setName(kCloseName);
    _closeTouch = _closeButton->addEventListener(TouchEvent::TOUCH, [this](Event& e) { onCloseTouch(e); });
    addChild(_closeButton);

    _tab = std::make_shared<Tab>(titleString, tabType, tabColor);
    // Centred on a whole pixel: a tab 281 wide on a panel of 800 comes to 259.5 and is set at 260.
    _tab->setPosition(std::round(w / 2 - _tab->width() / 2), -8);
    addChild(_tab);
}

void PopupBase::onCloseTouch(Event& event) {
    auto* touch = static_cast<TouchEvent&>(event).getTouch(_closeButton.get(), TouchPhase::ENDED);
    if (!touch) return;
    auto target = touch->target();
    if (!target || target->name() != kCloseName) return;
    // The owner may dispose and drop this popup inside the dispatch.
    auto alive = weak_from_this().lock();
    closeSignal.dispatch();
    SoundManager::playClickSound();
}

// Before the build the text waits in titleString for load(); afterwards it goes straight to the
// tab and titleString keeps its old value.
void PopupBase::setTabText(const std::string& text) {
    if (_tab) _tab->setLabel(text);
    else titleString = text;
}

void PopupBase::dispose() {
    if (isDisposed()) return;
    // Dropping the listeners may release the last outside reference, so one is held until the end.
    auto alive = weak_from_this().lock();
    closeSignal.removeAll();
    _closeTouch.disconnect();
    if (_closeButton) _closeButton->removeFromParent(true);
    if (_bg) _bg->removeFromParent(true);
    if (_tab) _tab->removeFromParent(true);
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
