/*
 * Keeps two groups of parts, connect and social, each with its own connection set. The connect
 * group can be built, refreshed and torn down repeatedly, and _facebookButton stands for the whole
 * group in the null checks. A social group is made once: beginSocialContent() claims the widget
 * and adds the texts, then come a picture if there is a person to show and a button whose tap goes
 * out on goSocialSignal. Pictures report through ImageLoader signals, and the lock and the final x
 * of the social body are settled in those callbacks.
 */
#include "tarvo/puzzle/view/home/MultiplayerFacebookWidgetView.h"

#include <cmath>
#include <filesystem>

#include "platform/display/DropShadowFilter.h"
#include "platform/display/PixelMaskSprite.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/SoundManager.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/enum/FileConstants.h"
#include "tarvo/puzzle/enum/SocialConstants.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/view/components/ImageLoader.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/singleplayer/SetItemSocialView.h"
#include "tarvo/puzzle/view/util/TextUtil.h"

namespace tarvo::puzzle {

using platform::display::TextField;

namespace {

constexpr std::uint32_t kHeaderColour = 0xBD1335;
constexpr float kPictureX = 30;
constexpr float kPictureGap = 20;
constexpr float kConnectPictureY = 60, kConnectPictureWidth = 258, kConnectPictureHeight = 183;
constexpr double kFadeSeconds = 0.6;
constexpr float kConnectBodyY = 100, kFacebookButtonY = 175;
constexpr float kSocialButtonX = 340, kSocialButtonY = 210;
constexpr std::uint32_t kSocialPictureWidth = 150;

std::shared_ptr<TextField> header(const std::string& text, float x, float y, float width, float height) {
    return TextUtil::createTextField(text, x, y, width, height, AssetNameConstants::FONT_UBUNTUBOLD, 24, kHeaderColour);
}

std::shared_ptr<TextField> body(const std::string& text, float x, float y, float width, float size,
                                float height = 300) {
    auto field = TextUtil::createTextField(text, x, y, width, height, AssetNameConstants::FONT_UBUNTUREGULAR, size,
                                           AppConstants::TEXT_BODY_COLOUR);
    field->setLeading(6);
    // Plain text must not catch touches meant for what lies around or under its tall default box.
    field->setTouchable(false);
    return field;
}

// Detaches a part and empties the caller's field, which is why it takes a reference. Null is
// accepted, so a group that was only partly built, such as one whose picture never loaded and has
// no lock, can be released the same way.
template <class Part>
void release(std::shared_ptr<Part>& part) {
    if (part) part->removeFromParent(true);
    part.reset();
}

}  // namespace

std::string MultiplayerFacebookWidgetView::replaceName(std::string text, const std::string& name) {
    static constexpr std::string_view kPlaceholder = "#name#";
    // The search goes on behind the inserted name, so a name that itself contains the placeholder
    // cannot loop for ever. With "Jo", "#name# vs #name#" is changed at 0, searched again from 2,
    // changed at 6 and ends as "Jo vs Jo". An empty name simply removes the placeholders.
    for (auto at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + name.size()))
        text.replace(at, kPlaceholder.size(), name);
    return text;
}

// The locale is compared whole, so a longer form such as "de_AT" gets the English texts.
MultiplayerFacebookWidgetView::InviteTexts MultiplayerFacebookWidgetView::inviteTexts(const std::string& locale) {
    if (locale == "nl")
        return {"Daag je vrienden uit!",
                "Helaas, geen van je Facebook vrienden puzzelt met deze app. Nodig ze zelf uit via een berichtje op "
                "Facebook!"};
    if (locale == "de")
        return {"Fordere deine Freunde heraus!",
                "Leider puzzelt noch keiner Ihrer Facebook-Freunde mit dieser App. Sie können sie durch eine Nachricht "
                "auf Facebook selbst dazu einladen!"};
    if (locale == "fr")
        return {"Défiez vos amis!",
                "Hélas, aucun de vos amis sur Facebook ne joue aux puzzles avec cette application. Invitez-les "
                "vous-même à vous rejoindre en leur envoyant un message sur Facebook !"};
    return {"Challenge your friends!",
            "Unfortunately, none of your Facebook friends use this puzzle app. You can send them an invitation in a "
            "Facebook message!"};
}

std::string MultiplayerFacebookWidgetView::lockedPuzzleAddress() {
    // The 1x folder serves scales below 1.5; 1.5 itself already takes 2x.
    const char* density = Assets::getInstance().contentScaleFactor() < 1.5 ? "1x/" : "2x/";
    const std::string stem = std::string(FileConstants::PUZZEL_HOMEPAGE_ASSETS_FOLDER) + density + "locked_puzzle";
    const auto png = Assets::appPath(stem + ".png");
    // With an error code exists() does not throw: a failed lookup counts as no PNG and falls to
    // the JPEG path, which is returned without a check of its own.
    std::error_code ec;
    return (std::filesystem::exists(png, ec) ? png : Assets::appPath(stem + ".jpg")).string();
}

void MultiplayerFacebookWidgetView::createFacebookConnectContent() {
    if (isDisposed()) return;
    // Replacing goes through the full teardown, which also drops the listeners of goSocialSignal,
    // so an owner has to add its listeners after this call.
    if (_facebookButton) hideFacebookConnectContent();

    _connectPicture = std::make_shared<ImageLoader>();
    _connectPicture->setPosition(kPictureX, kConnectPictureY);
    addChild(_connectPicture);
    // Connected before the load starts, so a picture that is ready at once is heard too.
    _connectConnections += _connectPicture->imageLoadedSignal.add([this] { onConnectPictureLoaded(); });
    _connectPicture->loadExternalBitmap(lockedPuzzleAddress(), static_cast<std::uint32_t>(kConnectPictureWidth),
                                        static_cast<std::uint32_t>(kConnectPictureHeight));

    _connectTitle = header(titleFacebook, 330, 60, 300, 50);
    addChild(_connectTitle);
    // Three lines of the shipped font reach below the button's top: the text shrinks to
    // end above it.
    _connectBody = body(bodyFacebook, 330, kConnectBodyY, 260, 16, kFacebookButtonY - kConnectBodyY);
    _connectBody->setAutoScale(true);
    addChild(_connectBody);

    _facebookButton = std::make_shared<LabelButton>(Assets::getTexture(AssetNameConstants::ATLAS_BUTTON_FACEBOOK));
    _facebookButton->setName(FACEBOOK);
    _facebookButton->setLabel(btnTextFacebook, 60, 12, true, 12, 192);
    _facebookButton->setPosition(330, kFacebookButtonY);
    addChild(_facebookButton);
    // Placed for its line count from the start, not only after the next text refresh.
    placeFacebookLabel();
}

// Runs when the picture is in: fades it up from nothing and puts the lock over its middle. The
// lock waits until now because its place depends on the size of the loaded image. Without an image
// there is neither fade nor lock.
void MultiplayerFacebookWidgetView::onConnectPictureLoaded() {
    const auto& image = _connectPicture->image();
    if (!image) return;
    image->setFilter(std::make_shared<platform::display::DropShadowFilter>());
    // The tween's callbacks hold this bare pointer, so hideFacebookConnectContent() kills the
    // tween before it releases the picture.
    auto* picture = _connectPicture.get();
    picture->setAlpha(0);
    platform::motion::Juggler::main()
        .tween(_connectPicture, kFadeSeconds)
        .to([picture] { return picture->alpha(); }, [picture](double v) { picture->setAlpha(float(v)); }, 1);

    _lock = SetItemSocialView::picture(AssetNameConstants::ATLAS_BIG_ICON_WHITE_LOCK);
    if (!_lock) return;
    // Centred on the image and rounded to whole pixels: an image of 258 x 183 and a lock of 58 x
    // 83 give 30 + 100 = 130 and 60 + 50 = 110.
    _lock->setPosition(kPictureX + std::round((image->width() - _lock->width()) / 2),
                       kConnectPictureY + std::round((image->height() - _lock->height()) / 2));
    _lock->setTouchable(false);
    // The field is read only here, so an unlock that came before the picture loaded still counts.
    _lock->setVisible(showFacebookPuzzleLock);
    addChild(_lock);
}

void MultiplayerFacebookWidgetView::hideFacebookConnectContent() {
    goSocialSignal.removeAll();
    // Listeners and tween go before the parts they work on, so that no late load or fade step
    // touches a released picture.
    _connectConnections.disconnectAll();
    if (_connectPicture) platform::motion::Juggler::main().killTweensOf(_connectPicture.get());
    release(_connectPicture);
    release(_lock);
    release(_connectTitle);
    release(_connectBody);
    release(_facebookButton);
}

void MultiplayerFacebookWidgetView::placeFacebookLabel() {
    if (!_facebookButton) return;
    // The measured height stands in for the line count: a text 30 high goes to y 12, one 15 high
    // to y 22.
    _facebookButton->setLabelYpos(_facebookButton->getTextHeight() > 25 ? 12 : 22);
}

void MultiplayerFacebookWidgetView::updateText() {
    // The title and body are created and released together with the button, so this one test
    // covers all three.
    if (!_facebookButton) return;
    _facebookButton->setLabelText(btnTextFacebook);
    // Has to follow the new text, since the position comes from its height.
    placeFacebookLabel();
    _connectTitle->setText(titleFacebook);
    _connectBody->setText(bodyFacebook);
}

// Reaches only a lock that already exists. The caller must clear showFacebookPuzzleLock as well,
// or a picture that loads later brings a visible lock.
void MultiplayerFacebookWidgetView::hideLock() {
    if (_lock) _lock->setVisible(false);
}

bool MultiplayerFacebookWidgetView::beginSocialContent(const std::string& text, float bodyX, float bodyY) {
    if (_socialShown || isDisposed()) return false;
    // Nothing clears this again, so the first social content stays the only one for the life of
    // the widget. Callers stop on false, before they add a picture or a button to it.
    _socialShown = true;
    _socialHeader = header(socialHeaderText, 20, 20, 450, 50);
    addChild(_socialHeader);
    _socialBody = body(text, bodyX, bodyY, 360, 18);
    addChild(_socialBody);
    return true;
}

// The holder carries the position, and any clipping, chosen by the caller; the loader sits at its
// origin. Without a call to this the holder never joins the widget.
void MultiplayerFacebookWidgetView::addSocialPicture(const std::string& url,
                                                     std::shared_ptr<platform::display::Sprite> holder) {
    _socialPicture = std::make_shared<ImageLoader>();
    holder->addChild(_socialPicture);
    addChild(holder);
    // The body starts beside the picture once its width is known; a failed load leaves it.
    _socialConnections += _socialPicture->imageLoadedSignal.add([this] {
        // A picture 150 wide moves the body to 30 + 150 + 20 = 200, in place of the x the caller
        // guessed. Only x changes; the width stays.
        if (_socialBody) _socialBody->setX(kPictureX + _socialPicture->getImageWidth() + kPictureGap);
    });
    _socialPicture->loadExternalBitmap(url, kSocialPictureWidth);
}

void MultiplayerFacebookWidgetView::addSocialButton(const std::string& title, const std::string& name) {
    _socialButton = std::make_shared<SetItemSocialView>(nullptr, title, AssetNameConstants::ATLAS_SOCIAL_BUTTON_ICON_TROPHY);
    _socialButton->setName(name);
    _socialButton->setPosition(kSocialButtonX, kSocialButtonY);
    // A bare pointer, because a shared one inside the button's own listener would make the button
    // hold itself.
    auto* button = _socialButton.get();
    _socialConnections += _socialButton->addEventListener(
        platform::display::TouchEvent::TOUCH, [this, button](platform::display::Event& e) {
            if (!static_cast<platform::display::TouchEvent&>(e).getTouch(button, platform::display::TouchPhase::ENDED))
                return;
            SoundManager::playClickSound();
            // Copied first, so the name stays valid if a listener takes the widget away during the
            // dispatch. Nothing after the dispatch touches the widget, for the same reason.
            const std::string tapped = button->name();
            goSocialSignal.dispatch(tapped);
        });
    addChild(_socialButton);
    // The tile builds as it joins the stage; a long label ("Fordere deine Freunde heraus!")
    // would run past its right edge.
    const auto& label = _socialButton->titleLabel();
    // The label gets what the tile leaves from its x, less a margin of 20: a face 300 wide with
    // the label at 60 leaves 220.
    if (label && _socialButton->face()) {
        // One line, shrunk to fit.
        label->setWidth(_socialButton->face()->width() - label->x() - 20);
        label->setHeight(24);
        label->setAutoScale(true);
    }
}

void MultiplayerFacebookWidgetView::showLastChallenge(const std::shared_ptr<SocialChallengeVO>& challenge) {
    const auto initiator =
        challenge && challenge->gameData ? challenge->gameData->facebookinitiatedBy() : std::shared_ptr<UserVO>();
    // A challenge without game data or initiator still shows: the name becomes empty and the
    // picture is left out, but the button is there.
    if (!beginSocialContent(replaceName(socialChallengeText, initiator ? initiator->name : ""), 214, 84)) return;
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->setPosition(kPictureX, 90);
    if (initiator) addSocialPicture(initiator->bigImageUrl, holder);
    addSocialButton(socialChallengeBtnText, SocialConstants::SOCIAL_DEEPLINK_TYPE_CHALLENGE);
}

void MultiplayerFacebookWidgetView::showChallengeTeaser(const std::shared_ptr<FacebookFriendVO>& friendVO) {
    if (!beginSocialContent(replaceName(socialTeaserText, friendVO ? friendVO->name : ""), 164, 74)) return;
    // A tall picture shows no more than 150 x 200 of itself.
    auto clip = std::make_shared<platform::display::PixelMaskSprite>(
        std::make_shared<platform::display::Quad>(static_cast<float>(kSocialPictureWidth), 200, 0xFFFFFF));
    clip->setPosition(kPictureX, 80);
    // Asks for the picture at the width of the clip.
    if (friendVO) addSocialPicture(friendVO->imageUrl + "?width=150", clip);
    addSocialButton(socialTeaserBtnText, SocialConstants::SOCIAL_DEEPLINK_TYPE_TEASER);
}

void MultiplayerFacebookWidgetView::showInviteTeaser() {
    const InviteTexts texts = inviteTexts(locale);
    // No picture here, so the body starts at x 20, in line with the header. Only the header comes
    // from the mediator's texts.
    if (!beginSocialContent(texts.body, 20, 74)) return;
    addSocialButton(texts.label, FB_POST);
}

// The connect teardown is run even when that content is not shown, as it also drops the listeners
// of goSocialSignal. The social connections go before the base class disposes of the sprite, so a
// late picture cannot move a body that is gone.
void MultiplayerFacebookWidgetView::dispose() {
    if (isDisposed()) return;
    hideFacebookConnectContent();
    _socialConnections.disconnectAll();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
