/*
 * Runs the home screen once the configuration is loaded: it connects the services to the view,
 * fills in the texts, and reacts to taps. After a sign-in it asks for the challenges, then if none
 * suits for the friends, and shows one result in the Facebook widget; failures lead to the connect
 * content instead. Banners take a separate path, from the service's reply through a picture queue
 * to the carrousel. Throughout, listeners are connected before the call that may answer them, an
 * order to keep when adding steps.
 */
#include "tarvo/puzzle/view/home/HomeMediator.h"

#include <any>
#include <random>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/LoaderQueue.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/UrlOpener.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/CrosssellService.h"
#include "tarvo/puzzle/model/services/DialogService.h"
#include "tarvo/puzzle/model/services/TarvoPushNotificationService.h"
#include "tarvo/puzzle/model/services/rateapplication/TarvoApplicationRater.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/model/vo/crosssell/CrossSellVO.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/home/BrandSite.h"
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"
#include "tarvo/puzzle/view/home/MenuView.h"
#include "tarvo/puzzle/view/home/MultiplayerFacebookWidgetView.h"

namespace tarvo::puzzle {

using platform::display::Event;

HomeMediator::HomeMediator() = default;

HomeMediator::~HomeMediator() = default;

void HomeMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _configLoadSignal = injector.getInstance<ConfigLoadSignal>();
    _configChangedSignal = injector.getInstance<ConfigChangedSignal>();
    _navigationSignal = injector.getInstance<NavigationSignal>();
    _crosssellService = injector.getInstance<CrosssellService>();
    _socialModel = injector.getInstance<SocialModel>();
    _facebookService = injector.getInstance<FacebookService>();
    _pushService = injector.getInstance<TarvoPushNotificationService>();
    _rater = injector.getInstance<TarvoApplicationRater>();
    _dialogService = injector.getInstance<DialogService>();
    // The transport, the main queue and the web views are optional: without a mapping the member
    // stays null. A missing main queue means that no banner pictures are loaded.
    if (injector.hasMapping<platform::runtime::HttpTransport>())
        _transport = injector.getInstance<platform::runtime::HttpTransport>();
    if (injector.hasMapping<platform::runtime::MainQueue>())
        _mainQueue = injector.getInstance<platform::runtime::MainQueue>();
    if (injector.hasMapping<platform::services::WebViewFactory>())
        _webViews = injector.getInstance<platform::services::WebViewFactory>();
}

void HomeMediator::onRegister() {
    // Connected before init(), because an answer given inside that call would otherwise be missed
    // and home would never be built.
    _configLoadConnection = _configLoadSignal->add([this](const std::string& stage) { onConfigLoad(stage); });
    // The first call runs the load chain; a later one answers before it returns.
    _config->init();
}

void HomeMediator::onRemove() {
    _configLoadConnection.disconnect();
    _crossSellConnection.disconnect();
    _bannerTapConnection.disconnect();
    // The queue's completion handler holds a bare pointer to this mediator, so the queue must not
    // outlast the visit.
    _pictureQueue.reset();
}

void HomeMediator::onConfigLoad(const std::string& stage) {
    // Other stages of the load chain are ignored; only the final one builds home.
    if (stage != ConfigLoadSignal::CONFIG_LOAD_COMPLETE) return;
    // A catalogue reloaded later completes the chain again: home builds only once.
    _configLoadConnection.disconnect();
    trace("HomeMediator.onConfigLoaded()");

    // Must come before authenticate(), so that a quick result finds its listeners.
    listenToSocialSignIn();
    if (_facebookService->checkLoggedInFacebook()) _socialModel->authenticate();
    view->userLoggedInFacebook = _facebookService->checkLoggedInFacebook();
    connections += view->addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
    // Connected ahead of view->init(), which may send this signal while it builds. The token is
    // handed off as anonymous here; a completed sign-in makes its own hand-off.
    connections += view->signalBuildingUIelementsDone.add([this] { handOffPushToken(false); });
    connections += _configChangedSignal->add([this] { refreshTexts(); });
    _rater->init(*_config);
    // The view needs its texts and locale before init(). This also sets the rater's messages,
    // hence after the rater's own init().
    refreshTexts();
    // A failed, refused or cancelled Facebook step all end the same way: the loader goes and the
    // connect content may come back.
    connections += _facebookService->facebookLoginFailedSignal.add([this] { showConnectContent(); });
    connections += _facebookService->facebookErrorCodeSignal.add([this](const auto&) { showConnectContent(); });
    connections += _facebookService->facebookDialogCancelledSignal.add([this](const auto&) { showConnectContent(); });
    view->webViews = _webViews;
    view->init();
    // Comes last, as the reply is given to the carrousel that the view holds at that time.
    requestBanners();
}

void HomeMediator::listenToSocialSignIn() {
    connections += _socialModel->authenticationDidFailedSignal.add([this](const auto&) {
        GoogleAnalyticsService::TrackEvent("Home", "Authentication failed");
        showConnectContent();
    });
    connections += _socialModel->authenticationDidCompletedForUser.add(
        [this](const std::shared_ptr<UserVO>& user) { onAuthenticationCompleted(user); });
    connections += _socialModel->authenticationUpdatedForUser.add(
        [](const auto&) { trace("HomeMediator :: onAuthenticationUpdated :: the backend id is known"); });
    // The first failure of the visit only: at most one no-connection alert.
    connections += _socialModel->facebookFailedError.addOnce([this](const platform::services::SocialNetworkEvent& e) {
        // Only a missing connection raises the alert; every kind of error still falls through to
        // the connect content.
        if (e.errorCode == platform::services::SocialNetworkEvent::NO_CONNECTION) {
            GoogleAnalyticsService::TrackEvent("Home", "Facebook login failed");
            _dialogService->showAlert(_config->getTextById(TextIDConstants::ERROR_NO_INTERNET), "", "OK");
        }
        showConnectContent();
    });
}

// Starts the chain that fills the widget: challenges first, then friends only if no challenge is
// found. A missing user is tracked as id 0.
void HomeMediator::onAuthenticationCompleted(const std::shared_ptr<UserVO>& user) {
    GoogleAnalyticsService::TrackEvent("Home", "Authentication complete for user ",
                                       std::to_string(user ? user->tarvoUserId : 0));
    // Heard once, so a later refresh of the list does not replace what the widget shows. The user
    // is captured to tell own challenges from received ones.
    connections += _socialModel->challengeListUpdatedSignal.addOnce(
        [this, user](const SocialModel::ChallengeList& list) { onChallengeList(user, list); });
    _socialModel->listChallenges();
    handOffPushToken(true);
}

// Shows the first challenge in the list that someone else started and that still has the
// challenged status. With own id 7, one started by 7 is skipped, one by 9 with that status is
// shown, and the friends are then not requested.
void HomeMediator::onChallengeList(const std::shared_ptr<UserVO>& user, const SocialModel::ChallengeList& list) {
    const std::int32_t own = user ? user->tarvoUserId : 0;
    for (const auto& challenge : list) {
        if (!challenge || challenge->initiatedBy == own ||
            challenge->status != TarvoWebServiceConstants::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED)
            continue;
        view->multiplayerFacebookWidgetView()->showLastChallenge(challenge);
        socialContentShown();
        return;
    }
    connections += _socialModel->friendsLoadedResultSignal.addOnce([this] { onFriendsLoaded(); });
    _socialModel->getFriends();
}

void HomeMediator::onFriendsLoaded() {
    const auto& friends = _socialModel->friends;
    auto widget = view->multiplayerFacebookWidgetView();
    // Has to be tested before the draw: with no friends, size() - 1 would wrap round to a huge
    // index.
    if (friends.empty()) {
        widget->showInviteTeaser();
    } else {
        // Every friend may be offered, whether or not the friend uses the app.
        std::uniform_int_distribution<std::size_t> pick(0, friends.size() - 1);
        // Both ends of the distribution are included, so five friends give an index from 0 to 4.
        widget->showChallengeTeaser(friends[pick(RandomSource::engine())]);
    }
    socialContentShown();
}

// Both outcomes of the sign-in chain, a challenge or a teaser, end here. The widget's buttons are
// connected only now that it has social content.
void HomeMediator::socialContentShown() {
    view->hideLoaderIndicator();
    connections += view->multiplayerFacebookWidgetView()->goSocialSignal.add(
        [this](const std::string& name) { onGoSocial(name); });
}

// An invitation post is made without leaving home. Any other name is taken as the type of
// challenge to open in the library.
void HomeMediator::onGoSocial(const std::string& name) {
    if (name == MultiplayerFacebookWidgetView::FB_POST) {
        _facebookService->postInviteToFacebook();
        return;
    }
    // Both fields are set before the navigation is dispatched, so the next screen can read them
    // even if it opens within that call.
    _socialModel->deeplinkToSocialChallenges = true;
    _socialModel->deeplinkToSocialChallengeType = name;
    _navigationSignal->dispatch(NavigationConstants::CATEGORIE);
}

void HomeMediator::showConnectContent() {
    view->hideLoaderIndicator();
    // A failure after the sign-in went through (a feed post, say) leaves the social content.
    auto widget = view->multiplayerFacebookWidgetView();
    // The widget may still be null, since the failure listeners are connected before the view is
    // built.
    if (widget && !widget->hasSocialContent()) widget->createFacebookConnectContent();
}

// Sends the device token to the backend, now or after registration. Already registered and signed
// in: sent at once. Already registered but anonymous: nothing to do. Not registered: a one-time
// listener waits for the token and registration starts. If an anonymous and a signed-in call both
// come before the token does, each has its own listener and both hand-offs are made.
void HomeMediator::handOffPushToken(bool signedIn) {
    if (_pushService->pushRegistered()) {
        // Registered on an earlier visit: the anonymous hand-off went out then.
        if (signedIn) _socialModel->setDeviceToken(_pushService->getDeviceToken(), _config->locale());
        return;
    }
    // The listener may outlive this mediator, so it captures shared references to the models and
    // not this. The locale is read when the token arrives, not now.
    auto socialModel = _socialModel;
    auto config = _config;
    // Released: it runs once, on the next registration, whether or not home is still shown.
    _pushService->registeredSuccessfully
        .addOnce([socialModel, config, signedIn](const std::string& token) {
            if (signedIn)
                socialModel->setDeviceToken(token, config->locale());
            else
                socialModel->setAnonymousDeviceToken(token, config->locale());
        })
        .release();
    // Started after the listener is in place, so a token that comes straight away is not lost.
    _pushService->init();
}

// Runs for the first build and again each time the settings panel closes. The earlier reply
// listener, tap listener and picture queue are dropped first, so an old request cannot feed the
// new carrousel and a tap is not handled twice.
void HomeMediator::requestBanners() {
    _crossSellConnection.disconnect();
    _bannerTapConnection.disconnect();
    _pictureQueue.reset();
    _crossSellConnection = _crosssellService->signalComplete.addOnce(
        [this](const platform::runtime::Json::Value& reply) { onCrossSell(reply); });
    _crosssellService->loadAndParse(_config->getTextById(TextIDConstants::ERROR_NO_INTERNET), _config->locale());
    // Listens on the view, which the bubbling event reaches from whichever carrousel is shown.
    _bannerTapConnection =
        view->addEventListener(HomeCarrousselView::TRIGGERED_EVENT, [this](Event& e) { onBannerTapped(e); });
}

void HomeMediator::onCrossSell(const platform::runtime::Json::Value& reply) {
    auto record = std::make_shared<CrossSellVO>();
    if (!record->parseJSON(reply)) {
        trace("HomeMediator :: onCrossSell :: a reply without \"result\", no banners");
        return;
    }
    auto carroussel = view->carroussel();
    if (!carroussel) return;
    // Set before any picture is loaded, because the carrousel's init() does nothing without it.
    carroussel->crossSellVO = record;
    if (record->crossSellArrayBanners.empty() && record->crossSellArrayNotifications.empty()) return;
    if (!_mainQueue) return;
    _pictureQueue = std::make_unique<platform::runtime::LoaderQueue>("mainQueue", *_mainQueue, _transport);
    // Each picture is fetched from image_lores and filed under image, the same key the carrousel
    // looks it up by. Notification pictures are queued too, though the carrousel only reads the
    // banners.
    for (const auto* list : {&record->crossSellArrayBanners, &record->crossSellArrayNotifications})
        for (const auto& banner : *list) _pictureQueue->appendWebImage(banner->image_lores, banner->image);
    // A weak reference, so that a pending download does not keep a replaced carrousel alive.
    std::weak_ptr<HomeCarrousselView> target = carroussel;
    // The handler is stored in the queue it points to, so the bare pointer lasts as long as the
    // handler does.
    auto* queue = _pictureQueue.get();
    _pictureQueue->onComplete = [this, target, queue] {
        // Only the carrousel made for this reply starts, and only while home still shows it.
        auto shown = target.lock();
        if (shown && shown == view->carroussel()) shown->init(*queue);
    };
    // Started only once the list and the handler are complete.
    _pictureQueue->start();
}

void HomeMediator::onBannerTapped(Event& event) {
    // The cast gives null if the event carries no Tap, and the event is then ignored.
    const auto* tap = std::any_cast<HomeCarrousselView::Tap>(&event.data());
    if (!tap) return;
    // Tracked before the branch, so internal and external banners are both counted.
    GoogleAnalyticsService::TrackEvent("cross sell", "button click on " + tap->url);
    if (tap->internal_link) {
        // A banner of the app's own opens the library; its address is never opened.
        _navigationSignal->dispatch(NavigationConstants::CATEGORIE);
        return;
    }
    // Addresses from the network open only when they are plain web addresses.
    platform::runtime::UrlOpener::open(tap->url);
}

// Called once before the view is built and again on every configuration change, so whatever
// depends on the language belongs here.
void HomeMediator::refreshTexts() {
    view->btnTextPuzzleClub = _config->getTextById(TextIDConstants::HOME_BTN_CLUES);
    view->pcTitleText = _config->getTextById(TextIDConstants::HOME_PC_TITLE_TEXT);
    view->locale = _config->locale();
    view->updateText();
    view->userLoggedInFacebook = _facebookService->checkLoggedInFacebook();
    // The prompt speaks the current language.
    _rater->setMessages(*_config);
}

// One listener on the view serves all the buttons beneath it and tells them apart by name. A new
// button therefore needs a distinct name and a branch here, or it ends in the trace at the bottom.
void HomeMediator::onTriggered(Event& event) {
    auto* button = dynamic_cast<platform::display::DisplayObject*>(event.target());
    if (!button) return;
    const std::string& name = button->name();
    if (name == HomeView::LOGO_BUTTON) {
        view->showMoreTarvo();
    } else if (name == HomeView::EMAIL) {
        // Built once, so the address opened and the address tracked are the same.
        const std::string address = BrandSite::newsletterPage(_config->locale());
        platform::runtime::UrlOpener::open(address);
        GoogleAnalyticsService::TrackEvent("Home", "Newsletter", address);
    } else if (name == MultiplayerFacebookWidgetView::FACEBOOK) {
        GoogleAnalyticsService::TrackEvent("Social", "Click on facebook connect button");
        // Hidden before the login starts; showConnectContent() or socialContentShown() later takes
        // the loader away.
        view->hideCurrentContentToWaitForFacebook();
        // Logged in to the network but refused by the backend: the library instead.
        if (!_facebookService->checkLoggedInFacebook())
            _facebookService->loginFacebook();
        else
            _navigationSignal->dispatch(NavigationConstants::CATEGORIE);
    } else if (name == MenuView::BACK) {
        view->closeSettingsView();
        // The new carrousel has to exist before the banners are requested: a killed one cannot be
        // started again, and the reply goes to the carrousel the view holds when it arrives.
        view->rebuildCarroussel();
        // In the current language, which the panel may have changed.
        requestBanners();
    } else if (name == MenuView::START || name == MenuView::SETTINGS || name == MenuView::WEBSITE ||
               name.starts_with("carroussel_")) {
        // The menu and the carrousel act on their own buttons.
    } else {
        // Leaves a sign of buttons whose names match no branch above.
        trace("HomeMediator :: onTriggered :: no action for \"" + name + "\"");
    }
}

}  // namespace tarvo::puzzle
