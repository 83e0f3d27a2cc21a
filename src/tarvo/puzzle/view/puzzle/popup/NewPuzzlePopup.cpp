/*
 * Lets the player choose the piece count, border snapping and rotation before starting a puzzle.
 * The owner sets the public texts and the difficulty, then calls init(), which builds the parts
 * and listens for button events. Those events bubble up to onTriggered(), which tells the buttons
 * apart by name or identity. Switches write straight into the shared selection object, which the
 * play signal then hands over, while the piece count goes out as an event of its own. Handlers
 * that call the owner hold a reference to the popup, since the owner may close it in response.
 */
#include "tarvo/puzzle/view/puzzle/popup/NewPuzzlePopup.h"

#include <cmath>

#include "platform/display/Button.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/TextField.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::motion::Juggler;

namespace {

constexpr float kPreviewScale = 0.8f;
constexpr float kPreviewY = 70;
constexpr float kFadeIn = 1.2f;
constexpr float kButtonScale = 0.8f;
constexpr float kSwitchScale = 0.6f;
constexpr std::uint32_t kConceptColor = 0x333333;
constexpr std::uint32_t kSwitchLabelColor = 0x2F2F2F;

}  // namespace

// Missing selection and state objects are replaced by fresh ones, so later code can use both
// without checks. The puzzle item inside may still be null, and buildPreview() allows for that.
NewPuzzlePopup::NewPuzzlePopup(std::shared_ptr<SelectedPuzzleVO> selectedPuzzleVO, std::string borderSnappingText,
                               std::string startText, std::string rotationText, std::string noInternetText)
    : _selectedPuzzleVO(std::move(selectedPuzzleVO)),
      _borderSnappingText(std::move(borderSnappingText)),
      _startText(std::move(startText)),
      _rotationText(std::move(rotationText)),
      _noInternetText(std::move(noInternetText)) {
    if (!_selectedPuzzleVO) _selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
    if (!_selectedPuzzleVO->stateVO) _selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
}

// The play button has to exist before the switches, which are placed relative to it. The gaps of
// 50 and 10 put the border switch above the rotation switch.
void NewPuzzlePopup::init() {
    buildPreview();
    buildDifficultyButtons();
    buildPlayButton();
    _borderSwitch = buildSwitch(BORDER_SNAP_BUTTON, _borderSnappingText, 50);
    _rotationSwitch = buildSwitch(ROTATION_SNAP_BUTTON, _rotationText, 10);
    auto& state = *_selectedPuzzleVO->stateVO;
    // Both options start switched on, whatever the state object held before, and the images are
    // set to match.
    state.borderSnapping = true;
    state.isRotation = true;
    showSwitch(_borderSwitch, true);
    showSwitch(_rotationSwitch, true);
    _connections += addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
}

void NewPuzzlePopup::buildPreview() {
    _preview = std::make_shared<CacheableImageLoader>();
    // Children of the loader shrink with it, so the preloader's place is divided by this scale:
    // for a popup 600 wide, 300 / 0.8 = 375, which is drawn at 300 again.
    _preview->setScale(kPreviewScale);
    _preview->setY(kPreviewY);
    addChild(_preview);
    // Connected before loading starts, so an image that is ready at once is not missed.
    _connections += _preview->imageLoadedSignal.add([this] { onPreviewLoaded(); });
    const auto& item = _selectedPuzzleVO->puzzleItemVO;
    _preview->loadExternalBitmap(item ? item->preview_hint_hires : "", PREVIEW_WIDTH, PREVIEW_HEIGHT);
    // The popup's middle at the preview's scale.
    _preview->positionPreloader(float(POPUP_WIDTH) / 2 / kPreviewScale);

    // Created now but added in onPreviewLoaded(), because its place depends on the height of the
    // loaded image.
    _conceptText = TextUtil::createTextField(conceptExplanationText, 0, 0, float(POPUP_WIDTH) - 100, 100,
                                             AssetNameConstants::FONT_UBUNTUREGULAR, 18, kConceptColor);
    _conceptText->setHAlign(platform::display::HAlign::Center);
    _conceptText->setAutoScale(true);
}

void NewPuzzlePopup::buildDifficultyButtons() {
    const float left = std::round(float(POPUP_WIDTH) / 2 - float(PREVIEW_WIDTH) / 2);
    // Uses the preview's unscaled height, which leaves room for the concept text: with a height of
    // 300 the image drawn at 0.8 ends at 310, the text starts at 330 and the buttons at 410.
    const float top = kPreviewY + float(PREVIEW_HEIGHT) + 40;
    _difficultyButtons = DifficultyButton::addCountButtons(*this, LevelConstants::possibleDifficulties, left, top, difficulty);
}

void NewPuzzlePopup::buildPlayButton() {
    _playButton = std::make_shared<LabelButton>(Assets::getTexture(AssetNameConstants::ATLAS_BUTTON_BUY));
    _playButton->setName(PLAY_BUTTON);
    _playButton->setScale(kButtonScale);
    _playButton->setLabel(_startText, 18, 16, true, 20, 186, 36);
    _playButton->autoScaleLabel();
    // Placed from the lower right corner by its measured size, so scale and label are set
    // beforehand.
    _playButton->setPosition(float(POPUP_WIDTH) - _playButton->width() - 115,
                             float(POPUP_HEIGHT) - _playButton->height() - 34);
    addChild(_playButton);
}

// A switch is two buttons with the same name, so a tap on whichever one shows reaches the same
// branch in onTriggered(). Both are visible at first; init() follows with showSwitch().
NewPuzzlePopup::Switch NewPuzzlePopup::buildSwitch(const char* name, const std::string& text, float gapAbovePlay) {
    Switch control;
    for (auto [button, texture] : {std::pair{&control.on, AssetNameConstants::ATLAS_SETTING_BUTTON_ON},
                                   std::pair{&control.off, AssetNameConstants::ATLAS_SETTING_BUTTON_OFF}}) {
        *button = std::make_shared<LabelButton>(Assets::getTexture(texture));
        (*button)->setName(name);
        (*button)->setScale(kSwitchScale);
        (*button)->setPressEffect(platform::display::Button::PressEffect::None);
        addChild(*button);
    }
    // Both images lie in one place; only one shows at a time.
    const float x = _playButton->x() + 2, y = _playButton->y() - control.on->height() - gapAbovePlay;
    control.on->setPosition(x, y);
    control.off->setPosition(x, y);
    control.label = TitleUtil::createCustomFontLabel(text, x + 110, y + 6, true, 13, 200);
    // Without a label the switch still works, just with no text beside it.
    if (control.label) {
        control.label->setColor(kSwitchLabelColor);
        addChild(control.label);
    }
    return control;
}

void NewPuzzlePopup::onPreviewLoaded() {
    const auto& image = _preview->image();
    if (!image) return;
    // Centres the image at its drawn size: 500 wide in a popup 700 wide gives 350 - 500 * 0.8 / 2
    // = 150.
    _preview->setX(std::round(float(POPUP_WIDTH) / 2 - _preview->getImageWidth() * kPreviewScale / 2));
    _preview->setFilter(std::make_shared<platform::display::DropShadowFilter>());
    auto* preview = _preview.get();
    // Runs from transparent to the alpha the preview has now. The callbacks hold a plain pointer,
    // which is why dispose() kills this tween before letting the preview go.
    Juggler::main()
        .tween(_preview, kFadeIn)
        .from([preview] { return preview->alpha(); }, [preview](double v) { preview->setAlpha(float(v)); }, 0);
    const float bottom = _preview->y() + image->height() * kPreviewScale;
    _conceptText->setPosition(std::round(float(POPUP_WIDTH) / 2 - _conceptText->width() / 2), bottom + 20);
    addChild(_conceptText);
}

void NewPuzzlePopup::onTriggered(Event& event) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(event.target());
    // Takes events from direct children alone; one bubbling up from deeper inside is ignored.
    if (!target || target->parent() != this) return;
    // A copy, so the name remains valid even if the owner's reaction frees the button it came
    // from.
    const std::string name = target->name();
    if (name == PLAY_BUTTON) {
        // The owner may close and drop the popup while it hears the signal.
        auto alive = weak_from_this().lock();
        // With the builder's "buildComplete" line: the wait from Start to a playable board.
        trace("NewPuzzlePopup :: start after " + msSinceProgramStart() + " ms");
        playButtonClicked.dispatch(_selectedPuzzleVO);
    } else if (name == BORDER_SNAP_BUTTON) {
        auto& flag = _selectedPuzzleVO->stateVO->borderSnapping;
        flag = !flag;
        showSwitch(_borderSwitch, flag);
    } else if (name == ROTATION_SNAP_BUTTON) {
        auto& flag = _selectedPuzzleVO->stateVO->isRotation;
        flag = !flag;
        showSwitch(_rotationSwitch, flag);
    } else {
        // Piece count buttons are matched by identity, and their name is the count itself. Other
        // children that trigger have no effect.
        for (const auto& button : _difficultyButtons)
            if (button.get() == target) return selectDifficulty(name);
    }
}

// The new count is stored before the event goes out, so a listener reading the popup's difficulty
// sees it already.
void NewPuzzlePopup::selectDifficulty(const std::string& count) {
    auto alive = weak_from_this().lock();
    difficulty = count;
    // Sent also for the count already selected: the owner keeps whatever was tapped last.
    dispatchEventWith(SettingEventNames::LEVEL, true, count);
    // A listener may have closed the popup, and then there are no buttons left to mark.
    if (isDisposed()) return;
    DifficultyButton::selectOnly(_difficultyButtons, difficulty);
}

void NewPuzzlePopup::showSwitch(const Switch& control, bool on) {
    control.on->setVisible(on);
    control.off->setVisible(!on);
}

void NewPuzzlePopup::dispose() {
    if (isDisposed()) return;
    // Keeps the popup alive until the end of this function even if dropping a connection releases
    // its last owner. Unlike shared_from_this(), lock() gives null instead of throwing when no
    // shared_ptr owns the popup.
    auto alive = weak_from_this().lock();
    _connections.disconnectAll();
    playButtonClicked.removeAll();
    if (_preview) {
        Juggler::main().killTweensOf(_preview.get());
        _preview->removeFromParent(true);
    }
    // Handled separately because the text is not yet a child of the popup if no image ever
    // arrived.
    if (_conceptText) _conceptText->removeFromParent(true);
    PopupBase::dispose();
}

}  // namespace tarvo::puzzle
