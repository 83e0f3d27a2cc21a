/*
 * Builds the popup for one hint and tells its owner when it should close. load() fixes the size
 * and swaps the base's background for a dark one, and init() places everything by that size. The
 * hint number picks the text and decides whether there is a picture, which is centred and faded in
 * once its loader signals. dispose() cuts the listeners and a running fade before the base tears
 * down the rest.
 */
#include "tarvo/puzzle/view/puzzle/popup/PuzzleHintPopup.h"

#include <cmath>

#include "platform/display/DropShadowFilter.h"
#include "platform/display/TextField.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/util/TextUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::motion::Juggler;

namespace {

constexpr float kEdge = 13;
constexpr float kButtonScale = 0.8f;
constexpr float kPictureAt = 70;
constexpr double kFadeIn = 1.2;
constexpr float kTextX = 100, kTextWidth = 550;
constexpr float kTextSize = 20;

// The hint's text in that locale; empty for a locale it has no text for.
const std::string& textIn(const PuzzleHintVO& hint, const std::string& locale) {
    // The result is a reference, so the fallback has to outlive the call; the other results point
    // into the hint. Codes must match exactly: "en" is found, "EN" is not.
    static const std::string none;
    if (locale == "en") return hint.en;
    if (locale == "nl") return hint.nl;
    if (locale == "fr") return hint.fr;
    if (locale == "de") return hint.de;
    return none;
}

}  // namespace

PuzzleHintPopup::PuzzleHintPopup(std::shared_ptr<PuzzleItemVO> item, int hintNumber, std::string locale)
    : _item(item ? std::move(item) : std::make_shared<PuzzleItemVO>()),
      _hintNumber(hintNumber),
      _locale(std::move(locale)) {}

std::string PuzzleHintPopup::hintText(const PuzzleItemVO& item, int hintNumber, const std::string& locale,
                                      const SliderMenuText& texts) {
    switch (hintNumber) {
        case 2: {
            // A category other than the two named ones gets the third concept text. The blank line
            // is added even without a text for the locale: "es" yields the concept and two line
            // breaks.
            const std::string& categoryText = item.category == "tesmar"   ? texts.conceptTesmar
                                         : item.category == "brisel" ? texts.conceptBrisel
                                                                     : texts.conceptCorvel;
            return categoryText + "\n\n" + textIn(item.hint2, locale);
        }
        case 3: return textIn(item.hint3, locale);
        case 4: return textIn(item.hint4, locale);
        default: return {};
    }
}

void PuzzleHintPopup::load() {
    // Sized before the base builds, so its close image and tab sit on this popup's edges.
    POPUP_WIDTH = HINT_POPUP_WIDTH;
    POPUP_HEIGHT = HINT_POPUP_HEIGHT;
    PopupBase::load();
    auto dark = std::make_shared<platform::display::Scale9Image>(
        Assets::getTexture(AssetNameConstants::BLACK_BACKGROUND_9SLICE), platform::display::Rect{14, 14, 61, 61},
        platform::display::Scale9Image::Center::Tile);
    dark->setSize(float(POPUP_WIDTH), float(POPUP_HEIGHT));
    // Done after the base's load(), so that a background made there does not stay under the dark
    // one. Index 0 puts the new one behind the other children.
    if (_bg) _bg->removeFromParent(true);
    _bg = dark;
    addChildAt(_bg, 0);
}

void PuzzleHintPopup::init() {
    const float w = float(POPUP_WIDTH), h = float(POPUP_HEIGHT);
    _closeLabelButton = std::make_shared<LabelButton>(Assets::getTexture(AssetNameConstants::ATLAS_BUTTON_BUY));
    _closeLabelButton->setName(CLOSE_BUTTON);
    _closeLabelButton->setScale(kButtonScale);
    _closeLabelButton->setLabel("close", 18, 16, true, 20, 186, 36);
    _closeLabelButton->autoScaleLabel();
    // Measured after scaling and labelling, since both can change the size. A button 200 by 50
    // lands at 750 - 200 - 13 = 537 and 650 - 50 - 13 = 587.
    _closeLabelButton->setPosition(w - _closeLabelButton->width() - kEdge, h - _closeLabelButton->height() - kEdge);
    addChild(_closeLabelButton);
    _connections += _closeLabelButton->addEventListener(Event::TRIGGERED, [this](Event&) {
        // The owner disposes and drops the popup while it hears the signal.
        auto alive = weak_from_this().lock();
        closeSignal.dispatch();
    });

    const bool withPicture = _hintNumber == 3 || _hintNumber == 4;
    // Under a picture the text runs from 500 to 600; alone it may fill 100 to 550.
    _text = TextUtil::createBodyText(hintText(*_item, _hintNumber, _locale, sliderMenuTextObject), kTextX,
                                     withPicture ? 500 : 100, kTextWidth, withPicture ? 100 : 450,
                                     AssetNameConstants::FONT_UBUNTUREGULAR, false, kTextSize);
    addChild(_text);

    if (withPicture) {
        const auto& hint = _hintNumber == 3 ? _item->hint3 : _item->hint4;
        _picture = std::make_shared<CacheableImageLoader>();
        // The x is provisional until the picture's width is known; the y stays. The spinner is
        // placed relative to this point: 375 - 70 = 305 across.
        _picture->setPosition(kPictureAt, kPictureAt);
        addChild(_picture);
        _connections += _picture->imageLoadedSignal.add([this] { onPictureLoaded(); });
        _picture->loadExternalBitmap(hint.puzzle_hint_hires);
        // The spinner turns in the middle of the picture's place.
        _picture->positionPreloader(w / 2 - kPictureAt, 210);
    }
}

void PuzzleHintPopup::onPictureLoaded() {
    // A picture 500 wide goes to 375 - 250 = 125; rounding keeps x whole for odd widths.
    _picture->setX(std::round(float(POPUP_WIDTH) / 2 - _picture->getImageWidth() / 2));
    _picture->setFilter(std::make_shared<platform::display::DropShadowFilter>());
    auto* picture = _picture.get();
    Juggler::main()
        .tween(_picture, kFadeIn)
        .from([picture] { return picture->alpha(); }, [picture](double v) { picture->setAlpha(float(v)); }, 0);
}

void PuzzleHintPopup::dispose() {
    if (isDisposed()) return;
    auto alive = weak_from_this().lock();
    _connections.disconnectAll();
    if (_picture) {
        // The fade's callbacks hold a bare pointer to the picture, so the tween must end before
        // the picture goes.
        Juggler::main().killTweensOf(_picture.get());
        _picture->removeFromParent(true);
    }
    PopupBase::dispose();
}

}  // namespace tarvo::puzzle
