/*
 * Builds a yes-or-no question entirely in its constructor and reports the answer through one
 * callback. Positions inside the popup are measured from the background image, which is therefore
 * created first. A finished touch on either button calls onAnswer with that button's value; the
 * popup does not close itself.
 */
#include "tarvo/puzzle/view/puzzle/popup/GatherConfirmationPopup.h"

#include <cmath>

#include "platform/display/TouchEvent.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/util/TextUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
// The buttons' bottoms lie this far above the block's bottom; "yes" ends this far left of
// the middle and "no" starts this far right of "yes".
constexpr float kButtonsBottomMargin = 30, kYesGap = 10, kNoGap = 20;
}  // namespace

GatherConfirmationPopup::GatherConfirmationPopup(const GatherConfirmationPopupText& texts) {
    setName("GatherConfirmationPopup");
    _background = std::make_shared<platform::display::Image>(Assets::getTexture(AssetNameConstants::ATLAS_PUZZEL_BLOCK_BG));
    addChild(_background);
    const float width = _background->width(), height = _background->height();

    _header = TextUtil::createTextField(texts.header, 140, 30, 240, 30, AssetNameConstants::FONT_GEORGIABOLD, 32, 0xFFFFFF);
    _header->setHAlign(platform::display::HAlign::Center);
    _header->setTouchable(false);
    addChild(_header);
    _body = TextUtil::createBodyText(texts.body, 90, 80, 340, 100, AssetNameConstants::FONT_GEORGIAREGULAR, false, 22);
    _body->setTouchable(false);
    addChild(_body);

    // Creates, names and adds one answer button; its place is set afterwards, when the size can be
    // read.
    auto answer = [this](const std::string& label, const char* name) {
        auto button = std::make_shared<DifficultyButton>();
        button->setLabel(label);
        button->setName(name);
        addChild(button);
        return button;
    };
    _yes = answer(texts.yes, "yes");
    _no = answer(texts.no, "no");
    // On a block 520 wide with a "yes" 150 wide, "yes" starts at 260 - 10 - 150 = 100 and "no" at
    // 100 + 150 + 20 = 270, so the gap lies evenly around the middle.
    _yes->setPosition(std::round(width / 2 - kYesGap - _yes->width()), height - kButtonsBottomMargin - _yes->height());
    _no->setPosition(_yes->x() + _yes->width() + kNoGap, height - kButtonsBottomMargin - _no->height());

    for (auto* button : {_yes.get(), _no.get()}) {
        const bool yes = button == _yes.get();
        // The listener holds plain pointers, as the members own the buttons and shared ones would
        // tie a button to its own listener. Without a callback set, the touch is ignored.
        _connections += button->addEventListener(TouchEvent::TOUCH, [this, button, yes](Event& e) {
            if (!static_cast<TouchEvent&>(e).getTouch(button, TouchPhase::ENDED) || !onAnswer) return;
            // The owner closes the popup: the answer may be the last thing it hears.
            auto keep = shared_from_this();
            onAnswer(yes);
        });
    }

    setPosition(std::round((float(AppConstants::APP_WIDTH) - width) / 2),
                std::round((float(AppConstants::APP_HEIGHT) - height) / 2));
}

GatherConfirmationPopup::~GatherConfirmationPopup() = default;

void GatherConfirmationPopup::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    // Lets go of whatever the owner's callback had captured, and leaves a later touch with nothing
    // to call.
    onAnswer = nullptr;
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
