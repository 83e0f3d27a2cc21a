/*
 * Builds the win panel once, on its first arrival on the stage, from texts and a challenge set
 * beforehand. build() puts the parts into one container, whose position is fixed partway through,
 * so the order in which parts are added affects the layout. challengeLine() picks the sentence
 * about the challenge from the stored data. dispose() takes down the carrousel and positioners
 * before the base class frees the rest.
 */
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackView.h"

#include <cmath>

#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"
#include "tarvo/puzzle/view/util/DisplayObjectPositioner.h"
#include "tarvo/puzzle/view/util/GraphicUtils.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Touch is turned off so that a text field never becomes the target of a touch meant for something
// else.
std::shared_ptr<platform::display::TextField> text(const std::string& content, const char* font, float size, float x,
                                                   float y, float width = 240, float height = 50) {
    auto field = TitleUtil::makeField(content, font, size, kWhite, width, height, false);
    field->setPosition(x, y);
    field->setTouchable(false);
    return field;
}

}  // namespace

PuzzleFeedbackView::PuzzleFeedbackView(std::string type, std::string timeText)
    : _type(std::move(type)), _timeText(std::move(timeText)) {
    // The listener is not tied to a stored connection, and build() itself guards against a later
    // return to the stage.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); }).release();
}

// Defined here, where DisplayObjectPositioner is a complete type; the unique_ptr members could not
// delete it from the header's forward declaration.
PuzzleFeedbackView::~PuzzleFeedbackView() = default;

void PuzzleFeedbackView::build() {
    // Texts changed after the first build do not reach the fields, because a second call ends
    // here.
    if (_built || isDisposed()) return;
    _built = true;
    _container = std::make_shared<platform::display::Sprite>();
    addChild(_container);

    _block = std::make_shared<platform::display::Image>(Assets::getTexture(AssetNameConstants::ATLAS_PUZZEL_BLOCK_BG));
    _container->addChild(_block);
    _title = text(congratsTitleTxt, AssetNameConstants::FONT_GEORGIABOLD, 18, 139, 34);
    _body = text(congratsBodyTxt, AssetNameConstants::FONT_UBUNTUREGULAR, 14, 139, 70);
    _time = text(_timeText, AssetNameConstants::FONT_GEORGIABOLD, 28, 129, 108);
    for (const auto& field : {_title, _body, _time}) _container->addChild(field);
    // The field is made for any challenge, even when challengeLine() returns an empty string.
    if (socialChallenge) {
        _challenge = text(challengeLine(), AssetNameConstants::FONT_UBUNTUREGULAR, 14, 139, 150);
        _container->addChild(_challenge);
    }
    _newGameButton = std::make_shared<LabelButton>(Assets::getTexture(AssetNameConstants::ATLAS_BUTTON_BUY));
    _newGameButton->setName(NEW_GAME_BUTTON);
    _newGameButton->setLabel(congratsBtnTxt, 29, 20, true, 17);
    _newGameButton->setPosition(129, 211);
    _container->addChild(_newGameButton);

    // Centred on what has come so far, and raised.
    _container->setPosition(std::round((float(AppConstants::APP_WIDTH) - _container->width()) / 2),
                            std::round((float(AppConstants::APP_HEIGHT) - _container->height()) / 2 - RAISE));

    // The parts from here on are added after the centring, so their sizes do not shift the panel.
    // Adding one of them earlier could change the container's width or height and move everything.
    _picture = std::make_shared<platform::display::Image>(Assets::getTexture(AssetNameConstants::ATLAS_WINPAGE_GIRL));
    _picture->setPosition(5, 40);
    _picture->setTouchable(false);
    _container->addChild(_picture);

    _closeButton =
        std::make_shared<platform::display::Button>(Assets::getTexture(AssetNameConstants::ATLAS_CLOSE_BUTTON));
    _closeButton->setName(CLOSE_BUTTON);
    _closeButton->setPosition(464, 18);
    _container->addChild(_closeButton);

    // Measured in the container's space, so the lower parts follow the block's height: a block at
    // 0 that is 300 high puts the lower background at 310 and the carrousel at 330.
    const float blockBottom = _block->y() + _block->height();
    _lowerBlock = GraphicUtils::createWhiteDiamondPatternedBackground(524, 240,
                                                                      AssetNameConstants::ATLAS_BROWN_DIAMOND_PATTERN);
    _lowerBlock->setPosition(0, blockBottom + 10);
    _container->addChild(_lowerBlock);

    // One banner place, given no banners and never started: it shows nothing.
    _carroussel = std::make_shared<HomeCarrousselView>(1);
    _carroussel->setPosition(260, blockBottom + 30);
    _container->addChild(_carroussel);
    // Shares the carrousel's top edge. Starting at 20 and 200 wide, it ends at 220, which leaves
    // 40 before the carrousel at 260.
    _bannerText = text(txtWinscreenBanner, AssetNameConstants::FONT_UBUNTUREGULAR, 16, 20, _carroussel->y(), 200, 200);
    _container->addChild(_bannerText);

    _carrousselPositioner = DisplayObjectPositioner::init(_carroussel, "_carroussel");
    _bannerTextPositioner = DisplayObjectPositioner::init(_bannerText, "_crossSellText");
}

std::string PuzzleFeedbackView::challengeLine() const {
    const auto& challenge = socialChallenge;
    if (!challenge) return {};
    if (challenge->isOwn()) {
        // The conditional makes a temporary, and binding it to a const reference keeps it alive to
        // the end of this block. Without game data or an opponent, the name is replaced by
        // nothing.
        const auto& opponent = challenge->gameData ? challenge->gameData->facebookOpponent() : nullptr;
        return TextUtil::replaceFirst(txtWinscreenChallenged, "#name#", opponent ? opponent->name : "");
    }
    if (challenge->status != TarvoWebServiceConstants::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED) return {};
    const std::int32_t winner = challenge->winnerTarvoUserId;
    // Past the isOwn() branch the reader is the challenged player, so a winner other than the
    // initiator means the reader won. With initiatedBy 7, winner 12 gives the won text, 7 the lost
    // text and 0 the tie.
    const std::string& line = winner == 0                       ? txtWinscreenEqualized
                              : winner != challenge->initiatedBy ? txtWinscreenWonFrom
                                                                 : txtWinscreenLostFrom;
    const auto& initiator = challenge->facebookinitiatedBy;
    return TextUtil::replaceFirst(line, "#name#", initiator ? initiator->name : "");
}

void PuzzleFeedbackView::dispose() {
    if (isDisposed()) return;
    // Holds a reference until the function returns, in case the teardown below releases the last
    // other owner. Unlike shared_from_this(), lock() gives null rather than throwing when no
    // shared_ptr owns the panel.
    auto alive = weak_from_this().lock();
    _carrousselPositioner.reset();
    _bannerTextPositioner.reset();
    // Null if the panel was never built. The carrousel is killed before it is removed and
    // disposed, and all of this comes before the base class disposes the panel.
    if (_carroussel) {
        _carroussel->kill();
        _carroussel->removeFromParent(true);
    }
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
