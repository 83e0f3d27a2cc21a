#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

struct FacebookFriendVO;
class ImageLoader;
class LabelButton;
class SetItemSocialView;
class SocialChallengeVO;

// The upper part of home's content panel: either the connect content (the bonus puzzle's
// picture, locked until the first Facebook login, and the Facebook button) or one social
// content (a friend's challenge, a friend to challenge, or an invitation). Home decides
// which and when; the widget draws them and reports its social buttons on goSocialSignal.
class MultiplayerFacebookWidgetView : public platform::display::Sprite {
public:
    // The connect content's button; its "triggered" event bubbles to home.
    static constexpr const char* FACEBOOK = "facebook";
    // The invite content's button.
    static constexpr const char* FB_POST = "fb_post";

    struct InviteTexts {
        std::string label, body;
    };

    MultiplayerFacebookWidgetView() = default;

    // Filled by the mediator.
    std::string titleFacebook, bodyFacebook, btnTextFacebook;
    std::string socialHeaderText;
    std::string socialChallengeText, socialChallengeBtnText;
    std::string socialTeaserText, socialTeaserBtnText;
    std::string locale;
    bool showFacebookPuzzleLock = false;

    // The name of the social button tapped.
    platform::wiring::Signal<const std::string&> goSocialSignal;

    // Shows the connect content, replacing one that is still shown.
    void createFacebookConnectContent();
    // Drops goSocialSignal's listeners and releases the connect content.
    void hideFacebookConnectContent();
    // Puts the connect texts into a shown connect content; social contents keep theirs.
    void updateText();
    // At most one social content per widget: once one is shown these do nothing.
    void showLastChallenge(const std::shared_ptr<SocialChallengeVO>& challenge);
    void showChallengeTeaser(const std::shared_ptr<FacebookFriendVO>& friendVO);
    void showInviteTeaser();
    void hideLock();
    void dispose() override;

    bool hasSocialContent() const { return _socialShown; }

    // Every "#name#" of `text` replaced by `name`.
    static std::string replaceName(std::string text, const std::string& name);
    // The invite content's own texts: Dutch, German, French, else English.
    static InviteTexts inviteTexts(const std::string& locale);
    // The packaged bonus picture for the current asset scale, PNG before JPEG.
    static std::string lockedPuzzleAddress();

    // The parts shown (null when not).
    const std::shared_ptr<ImageLoader>& connectPicture() const { return _connectPicture; }
    const std::shared_ptr<platform::display::Image>& lock() const { return _lock; }
    const std::shared_ptr<platform::display::TextField>& connectTitle() const { return _connectTitle; }
    const std::shared_ptr<platform::display::TextField>& connectBody() const { return _connectBody; }
    const std::shared_ptr<LabelButton>& facebookButton() const { return _facebookButton; }
    const std::shared_ptr<platform::display::TextField>& socialHeader() const { return _socialHeader; }
    const std::shared_ptr<platform::display::TextField>& socialBody() const { return _socialBody; }
    const std::shared_ptr<ImageLoader>& socialPicture() const { return _socialPicture; }
    const std::shared_ptr<SetItemSocialView>& socialButton() const { return _socialButton; }

private:
    void onConnectPictureLoaded();
    // The connect button's label sits higher when it takes two lines.
    void placeFacebookLabel();
    // Header and body of a social content; false when one is shown already.
    bool beginSocialContent(const std::string& body, float bodyX, float bodyY);
    void addSocialPicture(const std::string& url, std::shared_ptr<platform::display::Sprite> holder);
    void addSocialButton(const std::string& title, const std::string& name);

    std::shared_ptr<ImageLoader> _connectPicture;
    std::shared_ptr<platform::display::Image> _lock;
    std::shared_ptr<platform::display::TextField> _connectTitle, _connectBody;
    std::shared_ptr<LabelButton> _facebookButton;
    platform::wiring::ConnectionSet _connectConnections;

    bool _socialShown = false;
    std::shared_ptr<platform::display::TextField> _socialHeader, _socialBody;
    std::shared_ptr<ImageLoader> _socialPicture;
    std::shared_ptr<SetItemSocialView> _socialButton;
    platform::wiring::ConnectionSet _socialConnections;
};

}  // namespace tarvo::puzzle
