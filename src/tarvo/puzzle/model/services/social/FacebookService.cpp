/*
 * Sends requests to the social-network client and turns its events into the signals of this class.
 * Requests return nothing; their answers come back later through the client's single event signal
 * into onEvent(), which sorts them by error code, type and path. A login leads on to the profile
 * request by itself. A friends request leaves a record in _pendingFriends, which the next usable
 * friends answer fills and hands out.
 */
#include "tarvo/puzzle/model/services/social/FacebookService.h"

#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Json;
using platform::services::SocialNetworkClient;
using platform::services::SocialNetworkEvent;
using Type = SocialNetworkEvent::Type;

void FacebookService::inject(platform::wiring::Injector& injector) {
    if (injector.hasMapping<Config>()) _config = injector.getInstance<Config>();
    if (injector.hasMapping<SocialNetworkClient>()) _client = injector.getInstance<SocialNetworkClient>();
    if (!_client || !_client->isSupported()) {
        // An unsupported client is dropped here, so the other methods need to test only the
        // pointer and not ask for support again.
        _client = nullptr;
        trace("FacebookService :: FacebookService :: the social network is not supported on this device");
        return;
    }
    _client->init(AppConstants::FACEBOOK_ID);
    _events = _client->events.add([this](const SocialNetworkEvent& e) { onEvent(e); });
}

// Also covers a missing client, so a true result means _client can be used without another test,
// as getMeFacebook() does.
bool FacebookService::checkLoggedInFacebook() const {
    if (_client && _client->isLoggedIn()) return true;
    trace("FacebookService :: checkLoggedInFacebook :: Not logged in!");
    return false;
}

void FacebookService::loginFacebook() {
    if (_client) _client->login(PERMISSIONS);
}

void FacebookService::getMeFacebook() {
    if (checkLoggedInFacebook()) _client->requestGraph(GRAPH_ME);
}

// Prepares the result record ahead of the answer, so that requestedFrom can tell listeners which
// call it belongs to. A second call before the answer replaces the record. The login is not
// checked here but when the answer arrives, in onFriends().
void FacebookService::getMeFriends() {
    _pendingFriends = std::make_shared<FacebookFriendsTO>();
    _pendingFriends->requestedFrom = "getMeFriends";
    if (_client) _client->requestGraph(GRAPH_FRIENDS);
}

std::string FacebookService::getAccesToken() const { return _client ? _client->accessToken() : std::string(); }

void FacebookService::inviteFacebookFriendToUseApp(const std::string& facebookId, const std::string& title,
                                                   const std::string& message) {
    if (!_client) return;
    _client->dialog(DIALOG_APP_REQUESTS, {{"message", message}, {"title", title}, {"to", facebookId}});
}

void FacebookService::postInviteToFacebook(const std::string&, const std::string&) {
    if (!_client) return;
    // Without a Config no locale matches, and the English texts are used.
    const FeedTexts texts = feedTexts(_config ? _config->locale() : std::string());
    // The picture address is a plain joining of two strings. FEED_PICTURE_PATH has no leading
    // slash, so the content server's value has to end with one.
    _client->dialog(DIALOG_FEED, {{"name", texts.headline},
                                  {"caption", texts.caption},
                                  {"message", ""},
                                  {"description", texts.description},
                                  {"link", ""},
                                  {"picture", DeploySettings::current().contentServer + FEED_PICTURE_PATH}});
}

FacebookService::FeedTexts FacebookService::feedTexts(const std::string& locale) {
    // The comparison is exact: "nl" gets the Dutch texts, while "nl_NL" would fall through to the
    // English ones at the end.
    if (locale == "nl")
        return {"Breinbrekende legpuzzels voor de hele familie", "Verkrijgbaar voor Android en iOS",
                "Wie kan ik uit uitdagen voor een speedpuzzel met de Pelmor puzzel-app? Installeer hem ook op je "
                "tablet zodat we tegen elkaar kunnen puzzelen!"};
    if (locale == "de")
        return {"Knifflige Puzzles für die ganze Familie", "Auf Android und iOS erhältlich",
                "Wen kann ich zum Speed-Puzzlen mit der Pelmor Puzzle-App herausfordern? Installiere diese tolle "
                "Puzzle-App auch auf deinem Tablet, damit wir einen Puzzle-Wettstreit abhalten können!"};
    if (locale == "fr")
        return {"Des puzzles casse-tête pour toute la famille", "Disponible sous Android et iOS",
                "Qui assemblera le plus rapidement ses puzzles avec l’application course contre la montre imaginée "
                "par le génial dessinateur Pelmor? Installez la plus amusante des applications également sur votre "
                "tablette de manière pouvoir jouer ensemble et se défier !"};
    return {"Brainteaser Jigsaw Puzzles for the whole family", "Available for Android and iOS",
            "Who can I challenge for a round of speed puzzle with the Pelmor puzzle app? Install this exciting "
            "puzzle app on your tablet as well to see who can piece the puzzle together fastest!"};
}

void FacebookService::onEvent(const SocialNetworkEvent& event) {
    // Tested before the type, so a failed login that carries an error code reaches
    // facebookErrorCodeSignal and not facebookLoginFailedSignal. A friends answer with an error
    // code leaves _pendingFriends waiting for the next answer.
    if (event.errorCode != 0) {
        facebookErrorCodeSignal.dispatch(event);
        return;
    }
    switch (event.type) {
        case Type::LoggedIn:
            // Listeners learn of the login before the profile is requested. getMeFacebook() asks
            // the client again, so the client must already count as logged in when it sends this
            // event.
            loggedInToFacebook.dispatch();
            getMeFacebook();
            break;
        case Type::LoginFailed:
            facebookLoginFailedSignal.dispatch();
            break;
        case Type::Response:
            // Answers are told apart by the path they were requested with; an answer for another
            // path is ignored.
            if (event.path == GRAPH_FRIENDS) {
                onFriends(event.data);
            } else if (event.path == GRAPH_ME) {
                // A profile that is not JSON is dropped: no user is made of it.
                const auto profile = Json::parse(event.data);
                if (profile && profile->is_object())
                    facebookMeResultSignal.dispatch(*profile);
                else
                    trace("FacebookService :: onEvent :: a profile that is not a JSON object, dropped");
            }
            break;
        case Type::DialogCancelled:
            // Only the app-request dialog is reported. A feed dialog ends without a signal, both
            // here and when it finishes.
            if (event.dialogType == DIALOG_APP_REQUESTS) facebookDialogCancelledSignal.dispatch(event.dialogType);
            break;
        case Type::DialogFinished:
            if (event.dialogType == DIALOG_APP_REQUESTS) facebookDialogFinishedSignal.dispatch(event.dialogType);
            break;
        default:
            break;
    }
}

void FacebookService::onFriends(const std::string& data) {
    // When the login has ended before the answer came, nothing is dispatched and the pending
    // record stays.
    if (!checkLoggedInFacebook()) return;
    // The move empties _pendingFriends, so one record serves one answer. An answer that finds none
    // gets a new record, in which requestedFrom is not filled in here.
    auto result = _pendingFriends ? std::move(_pendingFriends) : std::make_shared<FacebookFriendsTO>();
    const auto reply = Json::parse(data);
    const Json::Value* list = reply ? Json::array(*reply, "data") : nullptr;
    if (list) {
        for (const Json::Value& entry : *list) {
            if (!entry.is_object()) continue;
            auto friendVO = std::make_shared<FacebookFriendVO>();
            friendVO->imageUrlForId(JsonFieldUtil::text(entry, "id"));
            friendVO->name = JsonFieldUtil::text(entry, "name");
            // A missing "installed" counts as not installed. Each friend goes into friends and
            // into one of the two other lists as the same shared object: with one entry marked
            // true and one without the field, friends grows by two and the others by one each.
            friendVO->installed = Json::boolean(entry, "installed").value_or(false);
            (friendVO->installed ? result->installed : result->friendsNotInstalled).push_back(friendVO);
            result->friends.push_back(std::move(friendVO));
        }
    }
    // Dispatched even when the reply could not be read or has no "data" list, so a waiting
    // listener still gets an answer, just with no friends added.
    facebookFriendsResultSignal.dispatch(result);
}

}  // namespace tarvo::puzzle
