/*
 * Shows one running or finished challenge as a row, in two stages. contentOf() turns the challenge
 * into plain values (texts, colour, buttons) without touching the display, and commitData()
 * removes the old parts and builds new ones from those values. Background, frame and title last as
 * long as the row; everything else goes through clear(). Button presses are caught in the row and
 * sent on as one SELECT event with the button's name and the row's index.
 */
#include "tarvo/puzzle/view/social/SocialCurrentChallengeItemRenderer.h"

#include <utility>

#include "platform/display/Event.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/utils/NumberUtils.h"
#include "tarvo/puzzle/view/components/ImageLoader.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengesTextClass.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::motion::Juggler;
using C = TarvoWebServiceConstants;
using Texts = SocialCurrentChallengesTextClass;

namespace {

constexpr float kBackgroundWidth = 808, kBackgroundHeight = 114;
constexpr std::uint32_t kWhite = 0xFFFFFF, kGrey = 0xCCCCCC, kFrameColor = 0xEEEEEE;
// The picture starts 3 inside the frame's corner in both directions: 10 - 7 and 30 - 27.
constexpr float kFrameSize = 56, kFrameX = 7, kFrameY = 27, kPictureX = 10, kPictureY = 30;
constexpr float kTitleX = 70, kTitleY = 20, kResultTitleY = 10, kTitleWidth = 700, kTitleSize = 20;
constexpr std::uint32_t kTitleColor = 0x2E4471;
constexpr float kIconX = 70, kPieceY = 56, kLineOffset = 36, kPieceWidth = 300, kTimeWidth = 500;
constexpr float kTimeGap = 50, kWinnerY = 41, kLoserY = 77, kLineSize = 18, kLineHeight = 30;
constexpr std::uint32_t kLineColor = 0x717171;
constexpr float kDeclineX = 550, kAcceptX = 670, kButtonY = 30, kButtonLabelSize = 16;

// A challenge without a status matches nothing, so it ends up in the plain branches of
// contentOf().
bool hasStatus(const SocialChallengeVO& c, const char* status) { return c.status && *c.status == status; }

// The name for the one locale in use; names that are no object, lack that locale or hold something
// other than a string there give an empty text.
std::string puzzleName(const SocialChallengeTO& data) {
    const auto& names = data.puzzleNames;
    if (!names.is_object()) return "";
    const auto it = names.find(Texts::LOCALE);
    return it != names.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

// Decides in a fixed order: a finished challenge first, whoever started it, then the player's own,
// then one received. Missing game data or people turn into empty texts and zeros, so the row can
// still be built.
SocialCurrentChallengeItemRenderer::Content SocialCurrentChallengeItemRenderer::contentOf(
    const SocialChallengeVO& challenge) {
    Content content;
    const auto& data = challenge.gameData;
    const bool own = challenge.isOwn();
    const auto opponent = data ? data->facebookOpponent() : nullptr;
    const auto initiator = data ? data->facebookinitiatedBy() : nullptr;
    const std::string opponentName = opponent ? opponent->name : "";
    const std::string initiatorName = initiator ? initiator->name : "";
    // The person on the other side: the opponent of an own challenge, otherwise the one who
    // started it.
    const std::string& otherName = own ? opponentName : initiatorName;
    // The two kinds of person keep their picture under different fields. An empty address means
    // that commitData() makes no picture.
    content.pictureUrl = own ? (opponent ? opponent->imageUrl : "") : (initiator ? initiator->avatarUrl : "");
    if (data) {
        content.pieceLine = puzzleName(*data) + ", " + std::to_string(data->piecesCount) + " " + Texts::PIECES;
    }

    // Finished and finished-and-seen look the same here.
    content.result = hasStatus(challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED) ||
                     hasStatus(challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED_SEEN);
    if (content.result) {
        const std::int32_t winner = data ? data->winnerTarvoUserId : 0;
        const std::int32_t winnerSeconds = data ? data->winnerTimeInSeconds : 0;
        const std::int32_t loserSeconds = data ? data->loserTimeInSeconds : 0;
        // Winner id 0 stands for a tie, so it must never be compared with a user's id as if it
        // were a player.
        const bool won = challenge.user && winner != 0 && winner == challenge.user->tarvoUserId;
        const std::string& text = winner == 0 ? Texts::SOCIAL_EQUALIZED : won ? Texts::YOU_WON_FROM : Texts::YOU_LOST_FROM;
        content.title = TextUtil::replaceFirst(text, "#name#", otherName);
        // The lead in seconds: a winner at 185 and a loser at 200 give 15. A tie has no lead to
        // fill in.
        if (winner != 0)
            content.title = TextUtil::replaceFirst(content.title, "#num#", std::to_string(loserSeconds - winnerSeconds));
        // A tie names the opponent first.
        const bool initiatorWon = initiator && winner != 0 && winner == initiator->tarvoUserId;
        content.winnerLine = (initiatorWon ? initiatorName : opponentName) + " - " +
                             NumberUtils::convertToHHMMSS(winnerSeconds);
        content.loserLine = (initiatorWon ? opponentName : initiatorName) + " - " +
                            NumberUtils::convertToHHMMSS(loserSeconds);
    } else if (own) {
        // An own challenge can be continued only while the initiator is still playing; in any
        // other unfinished state the row is grey and has no button.
        const bool playing = hasStatus(challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING);
        content.white = playing;
        content.buttons = playing ? Buttons::Continue : Buttons::None;
        content.title =
            TextUtil::replaceFirst(playing ? Texts::YOU_ARE_CHALLENGING : Texts::YOU_CHALLENGED, "#name#", otherName);
    } else {
        content.title = TextUtil::replaceFirst(Texts::CHALLENGED_YOU, "#name#", otherName);
        // A received challenge is first answered, then continued once accepted or being played.
        // Other statuses keep the defaults of Content.
        if (hasStatus(challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED)) {
            content.white = true;
            content.buttons = Buttons::DeclineAccept;
        } else if (hasStatus(challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED) ||
                   hasStatus(challenge, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING)) {
            content.white = true;
            content.buttons = Buttons::Continue;
        }
    }
    return content;
}

SocialCurrentChallengeItemRenderer::SocialCurrentChallengeItemRenderer() {
    _background = std::make_shared<platform::display::Quad>(kBackgroundWidth, kBackgroundHeight, kGrey);
    addChild(_background);
    _frame = std::make_shared<platform::display::Quad>(kFrameSize, kFrameSize, kFrameColor);
    _frame->setPosition(kFrameX, kFrameY);
    addChild(_frame);
    _title = TitleUtil::createCustomFontLabel("", kTitleX, kTitleY, true, kTitleSize, kTitleWidth);
    _title->setColor(kTitleColor);
    addChild(_title);
    // The buttons' own "triggered" ends here: the row speaks for them.
    _connections += addEventListener(Event::TRIGGERED, [this](Event& e) {
        const auto* button = dynamic_cast<platform::display::DisplayObject*>(e.target());
        // An event raised by the row itself passes on untouched; only those from its children are
        // stopped.
        if (!button || button == this) return;
        e.stopPropagation();
        const std::string name = button->name();
        // A press from a child with another name is stopped as well, but not reported.
        if (name != ACCEPT && name != DECLINE && name != CONTINUE) return;
        // A listener may rebuild the list and drop this row while the event is still being sent.
        auto alive = shared_from_this();
        dispatchEventWith(SELECT, true, Selection{name, index()});
    });
}

std::shared_ptr<SocialChallengeVO> SocialCurrentChallengeItemRenderer::challenge() const {
    const auto* held = std::any_cast<std::shared_ptr<SocialChallengeVO>>(&data());
    return held ? *held : nullptr;
}

// Removes all that commitData() built and may be called when there is nothing to remove. Each
// member is null before its part is disposed. The fade is killed first because its lambdas hold a
// plain pointer to the picture.
void SocialCurrentChallengeItemRenderer::clear() {
    _partConnections.disconnectAll();
    if (_picture) {
        Juggler::main().killTweensOf(_picture.get());
        std::exchange(_picture, nullptr)->removeFromParent(true);
    }
    for (auto* part : {&_pieceLine, &_winnerLine, &_loserLine})
        if (*part) std::exchange(*part, nullptr)->removeFromParent(true);
    for (auto* icon : {&_pieceIcon, &_winnerIcon, &_loserIcon})
        if (*icon) std::exchange(*icon, nullptr)->removeFromParent(true);
    for (auto* button : {&_accept, &_decline, &_continue})
        if (*button) std::exchange(*button, nullptr)->removeFromParent(true);
}

std::shared_ptr<platform::display::TextField> SocialCurrentChallengeItemRenderer::addLine(const std::string& text,
                                                                                           float x, float y,
                                                                                           float width) {
    auto line = TitleUtil::makeField(text, "UbuntuRegular", kLineSize, kLineColor, width, kLineHeight, true);
    line->setPosition(x, y);
    // The text does not take touches itself.
    line->setTouchable(false);
    addChild(line);
    return line;
}

std::shared_ptr<LabelButton> SocialCurrentChallengeItemRenderer::addButton(const char* texture, const char* name,
                                                                           const std::string& label, float x) {
    auto button = std::make_shared<LabelButton>(Assets::getTexture(texture));
    // The label gets the button's own size as its area, so it is set while the button has its
    // texture's dimensions.
    button->setLabel(label, 0, 0, false, kButtonLabelSize, button->width(), button->height());
    button->setVAlign();
    // The name is what the listener in the constructor checks and sends on, so it must be ACCEPT,
    // DECLINE or CONTINUE.
    button->setName(name);
    button->setPosition(x, kButtonY);
    addChild(button);
    return button;
}

void SocialCurrentChallengeItemRenderer::commitData() {
    // Rows are filled more than once; without this the parts of the previous challenge would stay
    // underneath the new ones.
    clear();
    const auto challenge = this->challenge();
    // Without a challenge the empty content still resets colour and title, so nothing of the
    // earlier row remains.
    _content = challenge ? contentOf(*challenge) : Content{};
    _background->setColor(_content.white ? kWhite : kGrey);
    _title->setText(_content.title);
    // A result moves the title up from 20 to 10, away from the first time line at 41.
    _title->setY(_content.result ? kResultTitleY : kTitleY);
    if (!challenge) return;

    if (!_content.pictureUrl.empty()) {
        _picture = std::make_shared<ImageLoader>();
        _picture->setPosition(kPictureX, kPictureY);
        _picture->setTouchable(false);
        // Above the frame but below the title, which was added later.
        addChildAt(_picture, getChildIndex(_frame.get()) + 1);
        _partConnections += _picture->imageLoadedSignal.add([this] { onPictureLoaded(); });
        _picture->loadExternalBitmap(_content.pictureUrl, static_cast<std::uint32_t>(PICTURE_SIZE),
                                     static_cast<std::uint32_t>(PICTURE_SIZE));
    }

    _pieceIcon = std::make_shared<platform::display::Image>(
        Assets::getTexture(AssetNameConstants::ATLAS_SAVE_GAME_INFO_ICON_PIECE));
    _pieceIcon->setPosition(kIconX, kPieceY);
    addChild(_pieceIcon);
    _pieceLine = addLine(_content.pieceLine, kIconX + kLineOffset, kPieceY, kPieceWidth);

    if (_content.result) {
        // The clocks follow the measured text, not the 300 wide field. The piece line starts at 70
        // + 36 = 106; if its text is 120 wide, the clocks stand at 106 + 120 + 50 = 276 and their
        // texts at 276 + 36 = 312.
        const float clockX = _pieceLine->x() + _pieceLine->textBounds().width + kTimeGap;
        addTimeLine(_winnerIcon, _winnerLine, _content.winnerLine, clockX, kWinnerY);
        addTimeLine(_loserIcon, _loserLine, _content.loserLine, clockX, kLoserY);
    }

    if (_content.buttons == Buttons::DeclineAccept) {
        _decline = addButton(AssetNameConstants::ATLAS_BUTTON_BROWN_SMALL, DECLINE, Texts::DECLINE, kDeclineX);
        _accept = addButton(AssetNameConstants::ATLAS_BUTTON_BLUE_SMALL, ACCEPT, Texts::ACCEPT, kAcceptX);
    } else if (_content.buttons == Buttons::Continue) {
        // Takes the place of Accept, so the main action is at the same spot in both cases.
        _continue = addButton(AssetNameConstants::ATLAS_BUTTON_BLUE_SMALL, CONTINUE, Texts::CONTINUE, kAcceptX);
        _continue->autoScaleLabel();
    }
}

// Stores icon and text in the members passed in, which is how clear() finds them again.
void SocialCurrentChallengeItemRenderer::addTimeLine(std::shared_ptr<platform::display::Image>& icon,
                                                     std::shared_ptr<platform::display::TextField>& line,
                                                     const std::string& text, float x, float y) {
    icon = std::make_shared<platform::display::Image>(
        Assets::getTexture(AssetNameConstants::ATLAS_SAVE_GAME_INFO_ICON_TIME));
    icon->setPosition(x, y);
    addChild(icon);
    line = addLine(text, x + kLineOffset, y, kTimeWidth);
}

void SocialCurrentChallengeItemRenderer::onPictureLoaded() {
    if (!_picture) return;
    auto* picture = _picture.get();
    // Runs from transparent to the picture's present alpha.
    Juggler::main()
        .tween(_picture, FADE_SECONDS)
        .from([picture] { return picture->alpha(); }, [picture](double v) { picture->setAlpha(float(v)); }, 0)
        .ease(platform::motion::Easing::easeOut);
}

void SocialCurrentChallengeItemRenderer::dispose() {
    if (isDisposed()) return;
    // The row's own listener goes first, then the parts, and the base class last, while frame and
    // title still exist.
    _connections.disconnectAll();
    clear();
    ListItemRenderer::dispose();
}

}  // namespace tarvo::puzzle
