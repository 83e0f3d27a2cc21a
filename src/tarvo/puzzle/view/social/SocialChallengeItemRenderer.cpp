/*
 * Shows one friend in a row that is used again for other data: the frame, name and touch area are
 * built once in the constructor, while commitData() replaces the picture and the name. A tap is
 * followed by its touch id from BEGAN to ENDED, and cancelTap() ends it early by clearing that id.
 * The listeners sit in three sets because they end at different times: with the row, with the
 * picture, or with the next commitData().
 */
#include "tarvo/puzzle/view/social/SocialChallengeItemRenderer.h"

#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/SoundManager.h"
#include "tarvo/puzzle/view/components/ImageLoader.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::motion::Juggler;

namespace {

// The picture sits 3 inside the frame on each side: the frame is 56 wide and the picture 50, so
// (56 - 50) / 2 = 3 and 7 + 3 = 10.
constexpr float kFrameSize = 56, kFrameAt = 7, kPictureAt = 10;
constexpr float kNameX = 70, kNameY = 20, kNameSize = 20, kNameWidth = 280;
constexpr std::uint32_t kNameColor = 0x2E4471;

}  // namespace

SocialChallengeItemRenderer::SocialChallengeItemRenderer() {
    // Transparent, but it gives the row its full 360 x 70 extent where neither frame nor name
    // covers it.
    _area = std::make_shared<platform::display::Quad>(WIDTH, HEIGHT, 0xFFFFFF);
    _area->setAlpha(0);
    addChild(_area);
    _frame = std::make_shared<platform::display::Quad>(kFrameSize, kFrameSize, 0xFFFFFF);
    _frame->setPosition(kFrameAt, kFrameAt);
    addChild(_frame);
    _name = TitleUtil::createCustomFontLabel("", kNameX, kNameY, true, kNameSize, kNameWidth);
    _name->setColor(kNameColor);
    addChild(_name);
    _connections += addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); });
    _connections += addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { cancelTap(); });
}

std::shared_ptr<FacebookFriendVO> SocialChallengeItemRenderer::friendVO() const {
    // The pointer form of any_cast yields null instead of throwing when the row holds no data or
    // data of another type.
    const auto* held = std::any_cast<std::shared_ptr<FacebookFriendVO>>(&data());
    return held ? *held : nullptr;
}

void SocialChallengeItemRenderer::commitData() {
    // A scroll of the owner cancels a tap in progress.
    _ownerConnections.disconnectAll();
    if (owner())
        _ownerConnections += owner()->addEventListener(platform::controls::ScrollContainer::SCROLL_START,
                                                       [this](Event&) { cancelTap(); });
    dropPicture();
    const auto friendVO = this->friendVO();
    _name->setText(friendVO ? friendVO->name : "");
    if (!friendVO) return;
    _picture = std::make_shared<ImageLoader>();
    _picture->setPosition(kPictureAt, kPictureAt);
    _picture->setTouchable(false);
    // Directly above the frame, so the frame shows only as a border around the picture.
    addChildAt(_picture, getChildIndex(_frame.get()) + 1);
    // Connected before the load starts, so a picture that is ready at once is still reported.
    _pictureConnections += _picture->imageLoadedSignal.add([this] { onPictureLoaded(); });
    _picture->loadExternalBitmap(friendVO->imageUrl, static_cast<std::uint32_t>(PICTURE_SIZE),
                                 static_cast<std::uint32_t>(PICTURE_SIZE));
}

// Also serves a row without a picture, so commitData() and dispose() may both call it at any time.
// The tween is stopped before the picture is released because its lambdas hold a plain pointer.
void SocialChallengeItemRenderer::dropPicture() {
    _pictureConnections.disconnectAll();
    if (!_picture) return;
    // A fade still running ends at once.
    Juggler::main().killTweensOf(_picture.get());
    _picture->setAlpha(1);
    std::exchange(_picture, nullptr)->removeFromParent(true);
}

void SocialChallengeItemRenderer::onPictureLoaded() {
    if (_faded || !_picture) return;
    _faded = true;
    auto* picture = _picture.get();
    Juggler::main()
        .tween(_picture, FADE_SECONDS)
        .from([picture] { return picture->alpha(); }, [picture](double v) { picture->setAlpha(float(v)); }, 0)
        .ease(platform::motion::Easing::easeOut);
}

void SocialChallengeItemRenderer::onTouch(Event& event) {
    auto& touchEvent = static_cast<TouchEvent&>(event);
    if (_touchId < 0) {
        // Only a touch that begins on the row is taken up. After cancelTap() the rest of the old
        // touch finds no BEGAN here and is ignored.
        if (auto* began = touchEvent.getTouch(this, TouchPhase::BEGAN)) _touchId = began->id();
        return;
    }
    auto* touch = touchEvent.getTouch(this, std::nullopt, _touchId);
    if (!touch || touch->phase() != TouchPhase::ENDED) return;
    _touchId = -1;
    const auto at = globalToLocal(touch->globalLocation());
    // The right and bottom edges are outside: x = 359.5 counts as inside, x = 360 does not.
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < WIDTH && at.y < HEIGHT;
    if (!inside || isSelected()) return;
    SoundManager::playClickSound();
    // The list hears the change and may rebuild itself in the middle of it.
    auto alive = weak_from_this().lock();
    setSelected(true);
}

void SocialChallengeItemRenderer::cancelTap() { _touchId = -1; }

void SocialChallengeItemRenderer::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    _ownerConnections.disconnectAll();
    dropPicture();
    ListItemRenderer::dispose();
}

}  // namespace tarvo::puzzle
