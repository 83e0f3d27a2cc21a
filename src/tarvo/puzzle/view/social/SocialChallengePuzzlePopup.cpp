/*
 * Lets the player put together a challenge and hands it out as one SelectedPuzzleVO. The
 * constructor makes the first record, init() builds the parts, and onTriggered() then routes the
 * button presses by name. Browsing replaces both the record and the picture, so whatever must
 * outlast a change of puzzle is kept in the popup or carried over in browse(). The friend and the
 * piece count enter the record only in play().
 */
#include "tarvo/puzzle/view/social/SocialChallengePuzzlePopup.h"

#include <cmath>
#include <numbers>

#include "platform/display/DropShadowFilter.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::motion::Juggler;

namespace {

constexpr float kPictureY = 70;
constexpr float kFadeIn = 1.2f;
constexpr float kArrowInset = 80;
constexpr float kButtonScale = 0.8f;
constexpr float kCountGap = 40;
constexpr float kPlayRight = 95, kPlayBottom = 34;
constexpr float kSwitchAbovePlay = 40, kSwitchOffRight = 168, kSwitchOnRight = 170;
constexpr float kSwitchLabelBelow = 40, kSwitchLabelSize = 16, kSwitchLabelWidth = 200;
constexpr std::uint32_t kSwitchLabelColor = 0x2F2F2F;

}  // namespace

SocialChallengePuzzlePopup::SocialChallengePuzzlePopup(std::vector<std::shared_ptr<PuzzleItemVO>> puzzles,
                                                       std::shared_ptr<FacebookFriendVO> friendVO,
                                                       std::string borderSnappingText, std::string startText)
    : _puzzles(std::move(puzzles)),
      _friend(std::move(friendVO)),
      _borderSnappingText(std::move(borderSnappingText)),
      _startText(std::move(startText)) {
    // Made here rather than in init(), so selectedPuzzleVO() is set before the popup is built.
    // Border snapping starts switched on.
    makeRecord(true);
}

void SocialChallengePuzzlePopup::makeRecord(bool borderSnapping) {
    _selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
    // With no puzzles the record keeps no item; loadPicture() then asks for an empty address and
    // play() does nothing.
    if (_index < _puzzles.size()) _selectedPuzzleVO->puzzleItemVO = _puzzles[_index];
    _selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
    _selectedPuzzleVO->stateVO->borderSnapping = borderSnapping;
}

// The order matters: buildBorderSwitch() places itself by the play button, and showBorderSwitch()
// needs both switch buttons.
void SocialChallengePuzzlePopup::init() {
    loadPicture();
    buildArrows();
    buildDifficultyButtons();
    buildPlayButton();
    buildBorderSwitch();
    _connections += addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
}

void SocialChallengePuzzlePopup::loadPicture() {
    const auto& item = _selectedPuzzleVO->puzzleItemVO;
    _picture = std::make_shared<CacheableImageLoader>();
    // Centred for the full preview width and rounded to a whole coordinate; onPictureLoaded()
    // centres it again for the real width.
    _picture->setPosition(std::round((float(POPUP_WIDTH) - float(PREVIEW_WIDTH)) / 2), kPictureY);
    _picture->setTouchable(false);
    // Under the arrows and buttons made after it.
    addChildAt(_picture, _tab ? getChildIndex(_tab.get()) + 1 : numChildren());
    _pictureConnections += _picture->imageLoadedSignal.add([this] { onPictureLoaded(); });
    // A scale factor of 1 takes the small picture, 1.5 or 2 the large one.
    const bool lores = Assets::getInstance().contentScaleFactor() < 1.5;
    _picture->loadExternalBitmap(item ? (lores ? item->puzzle_lores : item->puzzle_hires) : "", PREVIEW_WIDTH,
                                 PREVIEW_HEIGHT);
    _picture->positionPreloader(float(PREVIEW_WIDTH) / 2);
}

void SocialChallengePuzzlePopup::onPictureLoaded() {
    // A report without an image changes nothing: no centring, shadow or fade.
    if (!_picture || !_picture->image()) return;
    _picture->setX(std::round((float(POPUP_WIDTH) - _picture->getImageWidth()) / 2));
    _picture->setFilter(std::make_shared<platform::display::DropShadowFilter>());
    // The lambdas hold a plain pointer, which is why dropPicture() kills the tween before it
    // releases the picture.
    auto* picture = _picture.get();
    Juggler::main()
        .tween(_picture, kFadeIn)
        .from([picture] { return picture->alpha(); }, [picture](double v) { picture->setAlpha(float(v)); }, 0);
}

void SocialChallengePuzzlePopup::dropPicture() {
    // The listener goes first, so that a picture being dropped can no longer reach
    // onPictureLoaded().
    _pictureConnections.disconnectAll();
    if (!_picture) return;
    Juggler::main().killTweensOf(_picture.get());
    _picture->unloadImage();
    std::exchange(_picture, nullptr)->removeFromParent(true);
}

void SocialChallengePuzzlePopup::buildArrows() {
    const auto texture = Assets::getTexture(AssetNameConstants::ATLAS_BUTTON_ARROW);
    _next = std::make_shared<platform::display::Button>(texture);
    _next->setName(NEXT_BUTTON);
    _next->setPosition(float(POPUP_WIDTH) - kArrowInset, float(POPUP_HEIGHT) / 2 - _next->height());
    addChild(_next);
    _previous = std::make_shared<platform::display::Button>(texture);
    _previous->setName(PREVIOUS_BUTTON);
    _previous->setPosition(kArrowInset, float(POPUP_HEIGHT) / 2);
    // Half a turn about the button's origin puts its body to the left of and above its position.
    // That is why y is half the popup height here while the next arrow subtracts its own height:
    // both end up in the same band.
    _previous->setRotation(std::numbers::pi_v<float>);
    addChild(_previous);
}

void SocialChallengePuzzlePopup::buildDifficultyButtons() {
    const float left = (float(POPUP_WIDTH) - float(PREVIEW_WIDTH)) / 2;
    // Measured from the full preview height, so the row of counts stays put whatever the size of
    // the loaded picture.
    const float top = kPictureY + float(PREVIEW_HEIGHT) + kCountGap;
    _difficultyButtons =
        DifficultyButton::addCountButtons(*this, LevelConstants::possibleDifficultiesSocial, left, top, _difficulty);
}

void SocialChallengePuzzlePopup::buildPlayButton() {
    _playButton = std::make_shared<LabelButton>(Assets::getTexture(AssetNameConstants::ATLAS_BUTTON_BUY));
    _playButton->setName(PLAY_BUTTON);
    _playButton->setScale(kButtonScale);
    _playButton->setLabel(_startText, 18, 16, true, 20);
    // Placed last, because width() and height() are read after the scale and the label are set.
    _playButton->setPosition(float(POPUP_WIDTH) - _playButton->width() - kPlayRight,
                             float(POPUP_HEIGHT) - _playButton->height() - kPlayBottom);
    addChild(_playButton);
}

void SocialChallengePuzzlePopup::buildBorderSwitch() {
    // Both buttons carry the same name, so a press on whichever is visible flips the setting.
    for (auto [button, texture] : {std::pair{&_borderOff, AssetNameConstants::ATLAS_SETTING_BUTTON_OFF},
                                   std::pair{&_borderOn, AssetNameConstants::ATLAS_SETTING_BUTTON_ON}}) {
        *button = std::make_shared<LabelButton>(Assets::getTexture(texture));
        (*button)->setName(BORDER_SNAP_BUTTON);
        (*button)->setScale(kButtonScale);
        (*button)->setPressEffect(platform::display::Button::PressEffect::None);
        addChild(*button);
    }
    const float y = _playButton->y() - _borderOn->height() - kSwitchAbovePlay;
    _borderOff->setPosition(float(POPUP_WIDTH) - _borderOff->width() - kSwitchOffRight, y);
    _borderOn->setPosition(float(POPUP_WIDTH) - _borderOn->width() - kSwitchOnRight, y);
    _borderLabel = TitleUtil::createCustomFontLabel(_borderSnappingText, _borderOn->x(), y + kSwitchLabelBelow, true,
                                                    kSwitchLabelSize, kSwitchLabelWidth);
    // The label may be missing, in which case the switch stands without a text.
    if (_borderLabel) {
        _borderLabel->setColor(kSwitchLabelColor);
        addChild(_borderLabel);
    }
    showBorderSwitch();
}

// Handles presses of the popup's direct children only. A press from deeper inside, or from a child
// that is neither named here nor a count button, is left alone.
void SocialChallengePuzzlePopup::onTriggered(Event& event) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(event.target());
    if (!target || target->parent() != this) return;
    // A copy, since it is passed on by reference while listeners run that may take the popup and
    // its buttons down.
    const std::string name = target->name();
    if (name == PLAY_BUTTON) {
        play();
    } else if (name == BORDER_SNAP_BUTTON) {
        // Flips the flag in the current record itself, so an owner that already holds this record
        // sees the change.
        auto& flag = _selectedPuzzleVO->stateVO->borderSnapping;
        flag = !flag;
        showBorderSwitch();
    } else if (name == NEXT_BUTTON) {
        browse(1);
    } else if (name == PREVIOUS_BUTTON) {
        browse(-1);
    } else {
        // Count buttons are recognised by identity; their name is the count that gets selected.
        for (const auto& button : _difficultyButtons)
            if (button.get() == target) return selectDifficulty(name);
    }
}

void SocialChallengePuzzlePopup::browse(int step) {
    if (_puzzles.empty()) return;
    dropPicture();
    const auto count = _puzzles.size();
    // Adding count before subtracting keeps the unsigned index from wrapping below zero. With 3
    // puzzles, back from 0 gives (0 + 3 - 1) % 3 = 2 and forward from 2 gives 3 % 3 = 0. A single
    // puzzle leads back to itself.
    _index = step > 0 ? (_index + 1) % count : (_index + count - 1) % count;
    // The new record has a fresh state, so the border choice is carried over from the button that
    // is showing. The piece count needs no such step because it lives in _difficulty.
    makeRecord(_borderOn->visible());
    loadPicture();
}

void SocialChallengePuzzlePopup::selectDifficulty(const std::string& count) {
    // A listener may dispose of the popup or drop its last owner during the event. This reference
    // keeps the object valid until the method ends, and the isDisposed() check keeps the buttons
    // from being touched afterwards.
    auto alive = weak_from_this().lock();
    _difficulty = count;
    dispatchEventWith(SettingEventNames::LEVEL, true, count);
    if (isDisposed()) return;
    DifficultyButton::selectOnly(_difficultyButtons, _difficulty);
}

// Brings the two buttons in line with the record; exactly one of them is visible afterwards.
void SocialChallengePuzzlePopup::showBorderSwitch() {
    const bool on = _selectedPuzzleVO->stateVO->borderSnapping;
    _borderOn->setVisible(on);
    _borderOff->setVisible(!on);
}

void SocialChallengePuzzlePopup::play() {
    if (!_selectedPuzzleVO->puzzleItemVO) return;
    // Filled in at each press, so the latest count is used and time and progress are reset even
    // when the same record is handed over again.
    auto& state = *_selectedPuzzleVO->stateVO;
    state.facebookFriendVO = _friend;
    state.difficulty = _difficulty;
    static const std::string kNotStarted = "0";
    state.time = kNotStarted;
    state.percentageComplete = 0;
    state.isRotation = false;
    // The owner may close and drop the popup while it hears the signal.
    auto alive = weak_from_this().lock();
    playButtonClicked.dispatch(_selectedPuzzleVO);
}

void SocialChallengePuzzlePopup::dispose() {
    if (isDisposed()) return;
    // Removing listeners or leaving the parent may release the last outside reference while this
    // method still has work to do.
    auto alive = weak_from_this().lock();
    playButtonClicked.removeAll();
    _connections.disconnectAll();
    dropPicture();
    PopupBase::dispose();
}

}  // namespace tarvo::puzzle
