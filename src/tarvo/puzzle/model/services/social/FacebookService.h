#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Json.h"
#include "platform/services/SocialNetworkClient.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/ScopedConnection.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/services/social/to/FacebookFriendsTO.h"

namespace tarvo::puzzle {

class Config;

// The app's side of the social-network client: the login with the app's permissions,
// the profile and the friends, and the dialogs that advertise the app. Every event of
// the client with an error code goes to facebookErrorCodeSignal and nowhere else.
class FacebookService {
public:
    static constexpr const char* PERMISSIONS = "public_profile,email,user_friends";
    static constexpr const char* GRAPH_ME = "me";
    static constexpr const char* GRAPH_FRIENDS = "me/friends";
    static constexpr const char* DIALOG_APP_REQUESTS = "apprequests";
    static constexpr const char* DIALOG_FEED = "feed";
    // The feed's picture, below the content server.
    static constexpr const char* FEED_PICTURE_PATH = "media/overview/icon_152_1.png";

    struct FeedTexts {
        std::string headline, caption, description;
    };

    FacebookService() = default;
    FacebookService(const FacebookService&) = delete;
    FacebookService& operator=(const FacebookService&) = delete;

    // Config, and the SocialNetworkClient when one is mapped; without one the network is
    // unsupported and nothing is ever answered.
    void inject(platform::wiring::Injector& injector);

    bool checkLoggedInFacebook() const;
    void loginFacebook();
    void getMeFacebook();
    void getMeFriends();
    std::string getAccesToken() const;
    // The app-request dialog to one friend (no control of the app opens it).
    void inviteFacebookFriendToUseApp(const std::string& facebookId, const std::string& title = {},
                                      const std::string& message = {});
    // The feed dialog with the built-in texts of the current locale; the arguments are not used.
    void postInviteToFacebook(const std::string& title = {}, const std::string& message = {});

    // "nl", "de" and "fr" have their own texts; every other locale the English ones.
    static FeedTexts feedTexts(const std::string& locale);

    platform::wiring::Signal<> loggedInToFacebook;
    platform::wiring::Signal<> facebookLoginFailedSignal;
    platform::wiring::Signal<const platform::runtime::Json::Value&> facebookMeResultSignal;
    platform::wiring::Signal<const std::shared_ptr<FacebookFriendsTO>&> facebookFriendsResultSignal;
    // The dialog's type.
    platform::wiring::Signal<const std::string&> facebookDialogFinishedSignal;
    platform::wiring::Signal<const std::string&> facebookDialogCancelledSignal;
    platform::wiring::Signal<const platform::services::SocialNetworkEvent&> facebookErrorCodeSignal;

private:
    void onEvent(const platform::services::SocialNetworkEvent& event);
    void onFriends(const std::string& data);

    std::shared_ptr<Config> _config;
    std::shared_ptr<platform::services::SocialNetworkClient> _client;
    std::shared_ptr<FacebookFriendsTO> _pendingFriends;
    platform::wiring::ScopedConnection _events;
};

}  // namespace tarvo::puzzle
