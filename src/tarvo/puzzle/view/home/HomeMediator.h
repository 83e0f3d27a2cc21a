#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/wiring/Injector.h"
#include "platform/runtime/Json.h"
#include "platform/wiring/Mediator.h"
#include "platform/wiring/ScopedConnection.h"
#include "tarvo/puzzle/view/home/HomeView.h"

namespace platform::display {
class Event;
}
namespace platform::runtime {
class HttpTransport;
class LoaderQueue;
class MainQueue;
}  // namespace platform::runtime

namespace tarvo::puzzle {

class Config;
class ConfigChangedSignal;
class ConfigLoadSignal;
class CrosssellService;
class DialogService;
class FacebookService;
class NavigationSignal;
class SocialModel;
class TarvoApplicationRater;
class TarvoPushNotificationService;
class SocialChallengeVO;
class UserVO;

// The start-up seam of the app: it starts Config's load chain when home registers and,
// once the chain reports "configLoadComplete" (at once on every later visit), fills the
// view's texts and has it build its content. It then keeps the texts in the current
// language, acts on the home buttons and shows the cross-sell banners.
class HomeMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<HomeView> view;

    HomeMediator();
    ~HomeMediator() override;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;
    void onRemove() override;

private:
    void onConfigLoad(const std::string& stage);
    void onConfigLoadComplete();
    void refreshTexts();
    void onTriggered(platform::display::Event& event);
    // Asks for the banners in the current language; the reply and the taps are heard
    // afresh and the pictures of an earlier reply are no longer waited for.
    void requestBanners();
    void onCrossSell(const platform::runtime::Json::Value& reply);
    void onBannerTapped(platform::display::Event& event);
    void listenToSocialSignIn();
    void onAuthenticationCompleted(const std::shared_ptr<UserVO>& user);
    // A friend's challenge waiting for the player's answer, else a friend or an invitation.
    void onChallengeList(const std::shared_ptr<UserVO>& user, const std::vector<std::shared_ptr<SocialChallengeVO>>& list);
    void onFriendsLoaded();
    // A social content is up: the spinner goes and its button is heard.
    void socialContentShown();
    void onGoSocial(const std::string& name);
    // The social panel gives up waiting: its spinner goes and the connect content comes
    // back, unless a social content already shows.
    void showConnectContent();
    // The push token goes to the backend once registration hands it out, also after home
    // was left: the hand-off holds only long-lived singletons.
    void handOffPushToken(bool signedIn);

    std::shared_ptr<Config> _config;
    std::shared_ptr<ConfigLoadSignal> _configLoadSignal;
    std::shared_ptr<ConfigChangedSignal> _configChangedSignal;
    std::shared_ptr<NavigationSignal> _navigationSignal;
    std::shared_ptr<CrosssellService> _crosssellService;
    std::shared_ptr<SocialModel> _socialModel;
    std::shared_ptr<FacebookService> _facebookService;
    std::shared_ptr<TarvoPushNotificationService> _pushService;
    std::shared_ptr<TarvoApplicationRater> _rater;
    std::shared_ptr<DialogService> _dialogService;
    std::shared_ptr<platform::runtime::HttpTransport> _transport;
    std::shared_ptr<platform::runtime::MainQueue> _mainQueue;
    std::shared_ptr<platform::services::WebViewFactory> _webViews;
    platform::wiring::ScopedConnection _configLoadConnection;
    platform::wiring::ScopedConnection _crossSellConnection, _bannerTapConnection;
    // The pictures of the current reply: dropped (and their loading stopped) when the
    // banners are asked for again or home is left.
    std::unique_ptr<platform::runtime::LoaderQueue> _pictureQueue;
};

}  // namespace tarvo::puzzle
