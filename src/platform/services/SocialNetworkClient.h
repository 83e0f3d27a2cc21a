#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/wiring/Signal.h"

namespace platform::services {

// One event of the social-network client. Every event carries an error code: 0 when all
// went well, NO_CONNECTION when the network could not be reached, other codes for the
// network's own refusals.
struct SocialNetworkEvent {
    enum class Type {
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        RequestFailed,
        // A graph request answered: `path` is the request's path, `data` the JSON text.
        Response,
        DialogFinished,
        DialogCancelled,
        DialogFailed,
    };
    static constexpr int NO_CONNECTION = 5;
    // The access token was refused: the session is over.
    static constexpr int TOKEN_REFUSED = 190;
    // Any other refusal or an answer that could not be read.
    static constexpr int FAILED = 1;

    Type type = Type::Response;
    int errorCode = 0;
    std::string path = {};        // graph path of a Response or RequestFailed
    std::string data = {};        // JSON text of a Response
    std::string dialogType = {};  // "feed", "apprequests" ... of a dialog event
    std::string message = {};     // readable reason of a failure; never a token
};

// The social network as the app uses it: login with permissions, the session's access
// token, graph requests answered as JSON text, and dialogs. Every answer is an event on
// `events`, on a later turn of the main loop, never inside the call that asked.
class SocialNetworkClient {
public:
    using DialogParameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~SocialNetworkClient() = default;

    virtual bool isSupported() const = 0;
    virtual void init(const std::string& applicationId) = 0;
    // Permissions as one comma-separated text.
    virtual void login(const std::string& permissions) = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() const = 0;
    // Empty when not logged in.
    virtual std::string accessToken() const = 0;
    // A graph path such as "me" or "me/friends".
    virtual void requestGraph(const std::string& path) = 0;
    // "feed" or "apprequests" with its parameters in order.
    virtual void dialog(const std::string& type, const DialogParameters& parameters) = 0;

    platform::wiring::Signal<const SocialNetworkEvent&> events;
};

}  // namespace platform::services
