/*
 * Ties the player's social network account to the game backend: a profile becomes the user record,
 * the record is registered, and the session and id that come back let games be created. Each
 * account call is filed in _pending under its loader; its reply or failure takes it out and is
 * handled by call path. A game asked for before the backend id is known waits in _pendingCreation.
 * Answers of the game service are relayed from the first successful register on. inject has to
 * come first, as it makes the web service and the connections.
 */
#include "tarvo/puzzle/model/SocialModel.h"

#include <algorithm>
#include <functional>

#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/NetworkInterfaces.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"
#include "tarvo/puzzle/model/services/webservice/JsonWebService.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebserviceHelper.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Json;
using C = TarvoWebServiceConstants;

namespace {

void social(const std::string& action, const std::string& label = "") {
    GoogleAnalyticsService::TrackEvent("Social", action, label);
}

// The call path and what became of it: never a token, an envelope or a reply body.
void traceCall(const std::string& method, const std::string& message) {
    trace("SocialModel :: " + method + " :: " + message);
}

// The reply's "response_code" as a whole number; nullopt for a reply that is not a JSON
// object or has none.
std::optional<int> responseCode(const std::optional<Json::Value>& reply) {
    if (!reply || !reply->is_object()) return std::nullopt;
    const auto found = reply->find("response_code");
    if (found == reply->end() || !JsonFieldUtil::numeric(&*found)) return std::nullopt;
    return JsonFieldUtil::toInt32(&*found);
}

// Gives an empty text when the reply has no error object.
std::string errorMessage(const Json::Value& reply) {
    const Json::Value* error = Json::object(reply, "error");
    return error ? JsonFieldUtil::text(*error, "message") : std::string();
}

}  // namespace

SocialModel::SocialModel() = default;
SocialModel::~SocialModel() = default;

void SocialModel::inject(platform::wiring::Injector& injector) {
    using platform::runtime::HttpTransport;
    using platform::runtime::MainQueue;
    using platform::runtime::NetworkInterfaces;
    // A service that is not mapped leaves its pointer null: sign-in and friends then stop without
    // _facebook, and game calls without _games.
    if (injector.hasMapping<FacebookService>()) _facebook = injector.getInstance<FacebookService>();
    if (injector.hasMapping<TarvoGameAndChallengeService>()) _games = injector.getInstance<TarvoGameAndChallengeService>();
    if (injector.hasMapping<NetworkInterfaces>()) _interfaces = injector.getInstance<NetworkInterfaces>();
    // Every profile answer, for the life of the app, whoever asked for it.
    if (_facebook)
        _connections += _facebook->facebookMeResultSignal.add([this](const Json::Value& p) { onProfile(p); });
    // The queue is the main loop's and outlives every model. Without one no account call goes out.
    if (!injector.hasMapping<MainQueue>()) return;
    _webService = std::make_unique<JsonWebService>(
        injector.hasMapping<HttpTransport>() ? injector.getInstance<HttpTransport>() : nullptr,
        injector.getInstance<MainQueue>().get());
    _connections += _webService->jsonWebServiceCompleteSignal.add([this](const auto& l) { onAccountReply(l); });
    // Both kinds of failure end in one handler; the flag marks the security error, which is
    // tracked but raises no connectionError.
    _connections += _webService->jsonWebServiceIOErrorSignal.add([this](const auto& l) { onAccountFailure(l, false); });
    _connections += _webService->jsonWebServiceSecurityErrorSignal.add(
        [this](const auto& l) { onAccountFailure(l, true); });
}

// Does nothing unless the player is already logged in to the network. The profile it asks for
// arrives in onProfile, which inject has connected.
void SocialModel::authenticate() {
    if (!_facebook || !_facebook->checkLoggedInFacebook()) return;
    // authenticate may run many times; without the flag each run would add a relay, and one error
    // would be dispatched several times.
    if (!_relayingFacebookErrors) {
        _relayingFacebookErrors = true;
        _connections += _facebook->facebookErrorCodeSignal.add(
            [this](const platform::services::SocialNetworkEvent& e) { facebookFailedError.dispatch(e); });
    }
    _facebook->getMeFacebook();
}

void SocialModel::onProfile(const Json::Value& profile) {
    // A new record for each profile, not a refill of the old one: the pointer is the mark by which
    // the reply to an earlier register is told from the current one. What that register filled in
    // is not carried over.
    auto record = std::make_shared<UserVO>();
    record->setFacebookId(JsonFieldUtil::text(profile, "id"));
    record->facebookAccessToken = _facebook->getAccesToken();
    record->firstName = JsonFieldUtil::text(profile, "first_name");
    record->lastName = JsonFieldUtil::text(profile, "last_name");
    record->name = JsonFieldUtil::text(profile, "name");
    record->email = JsonFieldUtil::text(profile, "email");
    record->locale = JsonFieldUtil::text(profile, "locale");
    record->gender = JsonFieldUtil::text(profile, "gender");
    record->facebookUrl = JsonFieldUtil::text(profile, "link");
    record->username = JsonFieldUtil::text(profile, "username");
    user = record;

    // The answer may arrive after a logout, so the login is asked for again. Without it the record
    // stays in user, no register is sent, and the listeners get the failure with code 1.
    if (_facebook->checkLoggedInFacebook()) {
        authenticationStarted.dispatch();
        // Goes out without a session token, since the register is what brings one. The record
        // travels along, so that the reply can be matched to the sign-in that sent it.
        sendAccountCall({.path = C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER, .user = record},
                        {{"type", "facebook"},
                         {"facebookId", record->facebookId()},
                         {"accessToken", record->facebookAccessToken}},
                        {});
    } else {
        social("log User is not loggedin with facebook");
        authenticationDidFailedSignal.dispatch({{"error", "User was not loggedIn to Facebook"}, {"code", 1}});
    }
    social("Login");
    social("Facebook data loaded");
}

void SocialModel::facebookIdForTarvoId(const std::string& facebookId) {
    social("getTarvoIDforFacebookID");
    // Which lookup this is travels with its request: a refusal of one never answers the other.
    const bool own = user && facebookId == user->facebookId();
    // Without a user the lookup still goes out, with an empty session token, and counts as a
    // friend's.
    sendAccountCall({.path = C::TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID,
                     .user = user, .facebookId = facebookId, .ownLookup = own},
                    {{"facebookId", facebookId}}, user ? user->sessionToken : std::string());
}

void SocialModel::setDeviceToken(const std::string& token, const std::string& lang) {
    sendAccountCall({.path = C::TARVO_WEBSERVICE_CALL_ACCOUNT_SET_DEVICE_TOKEN},
                    {{"deviceToken", token}, {"type", "iOS"}, {"lang", lang}}, user ? user->sessionToken : std::string());
}

// Differs from setDeviceToken in the empty session token, also while a player is signed in. Both
// use one call path, so deviceTokenUpdatedSignal does not tell them apart.
void SocialModel::setAnonymousDeviceToken(const std::string& token, const std::string& lang) {
    sendAccountCall({.path = C::TARVO_WEBSERVICE_CALL_ACCOUNT_SET_DEVICE_TOKEN},
                    {{"deviceToken", token}, {"type", "iOS"}, {"lang", lang}}, {});
}

void SocialModel::sendAccountCall(Pending pending, Json::Value payload, const std::string& sessionToken) {
    // Without a web service the call is dropped: nothing is filed and no signal follows.
    if (!_webService) return;
    const auto loader =
        TarvoWebserviceHelper::post(*_webService, _interfaces.get(), sessionToken, pending.path, std::move(payload));
    traceCall("sendAccountCall", pending.path + " sent");
    // Filed only after post has returned, so the service must deliver the answer later: one raised
    // inside post would find no entry and be ignored. The move comes last because the lines above
    // still read the path.
    _pending.emplace(loader.get(), std::move(pending));
}

void SocialModel::onAccountFailure(const std::shared_ptr<JsonWebserviceURLLoader>& loader, bool security) {
    const auto it = _pending.find(loader.get());
    // A loader without an entry has been answered already or is no account call, and is ignored.
    if (it == _pending.end()) return;
    // Copied because the erase destroys the entry. The entry is gone before the listeners run, so
    // one of them may send the call again at once.
    const std::string path = it->second.path;
    _pending.erase(it);
    traceCall("onAccountFailure", path + (security ? " security error" : " network error"));
    if (security) {
        social("Connection security error");
        return;
    }
    social("Connection IO error");
    // The path tells the listener which call was lost. A register lost this way comes through here
    // and not through authenticationDidFailedSignal.
    connectionError.dispatch(path);
}

void SocialModel::onAccountReply(const std::shared_ptr<JsonWebserviceURLLoader>& loader) {
    const auto it = _pending.find(loader.get());
    if (it == _pending.end()) return;
    // Taken out of the map before it is handled, since a handler may send another call and change
    // _pending: a register without a user id starts a lookup, for example.
    const Pending pending = std::move(it->second);
    _pending.erase(it);
    const auto reply = Json::parse(loader->data);
    if (pending.path == C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER) {
        onRegisterReply(pending, reply);
    } else if (pending.path == C::TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID) {
        onLookupReply(pending, reply);
    } else if (pending.path == C::TARVO_WEBSERVICE_CALL_ACCOUNT_SET_DEVICE_TOKEN) {
        // Only a 200 is a success: a refused token is not registered.
        const auto code = responseCode(reply);
        // An empty optional is unequal to 200, so a reply without a code counts as refused too.
        if (code != 200) {
            traceCall("onAccountReply", pending.path + " refused: " + (code ? std::to_string(*code) : "no response_code"));
            return;
        }
        traceCall("onAccountReply", pending.path + " completed");
        deviceTokenUpdatedSignal.dispatch();
    }
}

void SocialModel::onRegisterReply(const Pending& pending, const std::optional<Json::Value>& reply) {
    // Only the latest register counts: an older reply must not put its session into the
    // newer record, nor fail it.
    if (pending.user != user) {
        traceCall("onRegisterReply", "the reply of an earlier register, dropped");
        return;
    }
    const Json::Value* result = reply && reply->is_object() ? Json::object(*reply, "result") : nullptr;
    // A 200 without a result object fails as well, as there is no session to take from it.
    if (responseCode(reply) != 200 || !result) {
        loggedIn = false;
        traceCall("onRegisterReply", "register failed");
        const Json::Value* error = reply && reply->is_object() ? Json::object(*reply, "error") : nullptr;
        // Listeners get the server's own error object, or a default-constructed value when the
        // reply has none, as with a reply that is not JSON.
        authenticationDidFailedSignal.dispatch(error ? *error : Json::Value());
        return;
    }
    // user is not null here: it equals pending.user, which onProfile sets for each register.
    user->sessionToken = JsonFieldUtil::text(*result, "accessToken");
    user->udid = JsonFieldUtil::text(*result, "deviceId");
    user->tarvoUserId = JsonFieldUtil::int32(*result, "userId");
    if (_games) _games->user = user;
    loggedIn = true;
    // Connected before the dispatch below, so that a game call made by one of its listeners
    // already has its answers relayed.
    relayGameService();
    traceCall("onRegisterReply", "registered");
    // A listener may end this model. The token then turns false, and from there on no member may
    // be touched.
    const platform::wiring::LifeToken alive = _lifetime.token();
    // A copy of its own, because a listener may also start a new sign-in and replace user while
    // the signal runs.
    const auto registered = user;
    authenticationDidCompletedForUser.dispatch(registered);
    if (!alive) return;
    // An id of 0 means not known yet: it is looked up by the facebook id, and a waiting game then
    // goes out from onLookupReply. With an id it can go out now.
    if (registered->tarvoUserId == 0)
        facebookIdForTarvoId(registered->facebookId());
    else
        sendCreation();
}

void SocialModel::onLookupReply(const Pending& pending, const std::optional<Json::Value>& reply) {
    // A reply that is not JSON counts as a 401: no answer.
    const int code = responseCode(reply).value_or(401);
    // The reply is read only at code 200, which a missing reply cannot reach, having become 401
    // above.
    const Json::Value* result = code == 200 ? Json::object(*reply, "result") : nullptr;
    if (code == 200 && result) {
        // The player's own answer updates user and may release a waiting game; a friend's answer
        // is passed on as it is and changes nothing here.
        if (pending.ownLookup) {
            if (pending.user != user || !user) {
                traceCall("onLookupReply", "the own id of an earlier sign-in, dropped");
                return;
            }
            user->tarvoUserId = JsonFieldUtil::int32(*result, "userId");
            if (_games) _games->user = user;
            // The same guard as after a register: sendCreation reads members, so it runs only when
            // the listeners left the model alive.
            const platform::wiring::LifeToken alive = _lifetime.token();
            authenticationUpdatedForUser.dispatch(user);
            if (alive) sendCreation();
        } else {
            facebookIdForTarvoIdDidCompletedWithResultSignal.dispatch(*result);
        }
        return;
    }
    // Both refusals are tracked, but just a 400 goes on to the listener of a friend's lookup. A
    // 401, which also stands for an unreadable reply, raises no signal.
    if (code == 400 || code == 401) social("log " + (reply ? errorMessage(*reply) : std::string()));
    // The player's own lookup answers no friend's: a refusal of it is traced only.
    if (code == 400 && !pending.ownLookup) facebookIdForTarvoIdDidCompletedWithResultSignal.dispatch(Json::Value());
    traceCall("onLookupReply", "lookup answered " + std::to_string(code));
}

void SocialModel::getFriends() {
    social("Get facebook friends");
    if (!_facebook) return;
    // Connected before the request, so that an answer given inside getMeFriends is not missed.
    _friendsConnection = _facebook->facebookFriendsResultSignal.addOnce(
        [this](const std::shared_ptr<FacebookFriendsTO>& r) { onFriends(r); });
    _facebook->getMeFriends();
}

void SocialModel::onFriends(const std::shared_ptr<FacebookFriendsTO>& result) {
    // A null result counts as an empty list, and friendsLoadedResultSignal still goes out. Entries
    // of the list must not be null, since the sort reads their names.
    friends = result ? result->friends : FriendList{};
    // Byte order of UTF-8 is code-point order: capitals sort before small letters.
    std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) { return a->name < b->name; });
    // A copy of the whole sorted list; no test of an entry is made here.
    friendsWhoHasInstalledTheApplication = friends;
    friendsLoadedResultSignal.dispatch();
    social("Facebook friend count", std::to_string(friends.size()));
}

// The unnamed parameter is not read: the player's own id is taken from user when the game is sent.
void SocialModel::createGame(std::int32_t opponentTarvoId, std::int32_t, const std::shared_ptr<SelectedPuzzleVO>& game1,
                             const std::shared_ptr<SelectedPuzzleVO>& game2) {
    social("Create game");
    // Stored first, whether it can be sent or not. A second call before the id is known replaces
    // the waiting game, so the latest one goes out.
    _pendingCreation = PendingCreation{opponentTarvoId, game1, game2};
    // A game made before the player's own backend id is known would name player 0.
    if (!user || user->tarvoUserId == 0) {
        traceCall("createGame", "waits for the player's backend id");
        return;
    }
    sendCreation();
}

void SocialModel::sendCreation() {
    // Tests everything again because it is also called after a register and after the own lookup.
    // While one condition is missing, the request stays waiting.
    if (!_pendingCreation || !user || user->tarvoUserId == 0 || !_games) return;
    const PendingCreation creation = std::move(*_pendingCreation);
    // Emptied before the service is called, so that one request makes one game even if this method
    // is entered again.
    _pendingCreation.reset();
    auto game = std::make_shared<SocialGameVO>();
    game->setUsers({user->tarvoUserId, creation.opponentTarvoId});
    // A game that was not given is sent as a default-constructed value.
    game->game1 = creation.game1 ? creation.game1->toJSON() : Json::Value();
    game->game2 = creation.game2 ? creation.game2->toJSON() : Json::Value();
    game->status = "";
    // Set before the call, because the relays compare the answers with this pointer to recognise
    // the new game.
    _creatingGame = game;
    _games->createGame(game);
}

void SocialModel::updateGameForUser(std::int32_t tarvoUserId, const std::shared_ptr<SelectedPuzzleVO>& entry) {
    social("Update game for user");
    // The game service's current game, not this model's member of that name, which reset clears.
    const auto game = _games ? _games->currentGame : nullptr;
    if (!game || !entry) {
        traceCall("updateGameForUser", "no current game");
        return;
    }
    Json::Value data = game->gameData();
    // Anything but an object, such as the null of a game without data, starts as an empty one.
    if (!data.is_object()) data = Json::Value::object();
    // Entries are keyed by user id as text: writing for 12 replaces "12" and leaves the opponent's
    // "34" as it was.
    data[std::to_string(tarvoUserId)] = entry->toJSON();
    game->setGameData(std::move(data));
    _games->updateGame(game);
}

void SocialModel::updateChallenge(const std::shared_ptr<SocialChallengeVO>& challenge) {
    social("Update Challenge");
    if (_games) _games->updateChallenge(challenge);
}

void SocialModel::listChallenges() {
    social("Generate challenge list");
    if (_games) _games->listChallenges();
}

void SocialModel::getGame(std::int32_t gameId) {
    social("Get Game");
    if (_games) _games->getGame(gameId);
}

// Clears just the game and the challenge in play. The user, the lists, a waiting creation and the
// game service's own current game stay.
void SocialModel::reset() {
    social("Reset model");
    currentGame = nullptr;
    currentChallenge = nullptr;
}

void SocialModel::relayGameService() {
    // Once: a later register changes nothing.
    if (_relaying || !_games) return;
    _relaying = true;
    _connections += _games->gameUpdatedSignal.add([this](const std::shared_ptr<SocialGameVO>& game) {
        // Stored before the signal goes on, so a listener that reads currentGame finds the new
        // game. The relays below keep this order too.
        currentGame = game;
        social("Game updated");
        currentGameUpdatedSignal.dispatch(game);
    });
    _connections += _games->challengeUpdatedSignal.add([this](const std::shared_ptr<SocialChallengeVO>& challenge) {
        // The first answer for a game being created is its new challenge; an update's
        // answer leaves the challenge in play alone.
        if (_creatingGame && challenge && challenge->game == _creatingGame) currentChallenge = challenge;
        social("Challenge updated");
        currentChallengeUpdatedSignal.dispatch(challenge);
    });
    _connections += _games->challengeAndGameCreationDidCompleteSignal.add(
        [this](const std::shared_ptr<SocialChallengeVO>& challenge, const std::shared_ptr<SocialGameVO>& game) {
            // When another game has been started meanwhile, _creatingGame already points to that
            // one and has to stay for its answer.
            if (game == _creatingGame) _creatingGame = nullptr;
            currentGame = game;
            currentChallenge = challenge;
            challengeAndGameCreationDidCompleteSignal.dispatch(challenge, game);
        });
    _connections += _games->challengeListUpdatedSignal.add([this](const ChallengeList& list) {
        challengeList = list;
        challengeListUpdatedSignal.dispatch(list);
    });
    _connections += _games->gameLoadedSignal.add([this](const std::shared_ptr<SocialGameVO>& game) {
        currentGame = game;
        // The challenge in play takes the loaded game only when the ids agree: one whose related
        // game is 7 is left alone when game 8 arrives. gameId may be unset, so it is tested before
        // it is read.
        if (currentChallenge && currentChallenge->gameData && game && game->gameId &&
            *game->gameId == currentChallenge->gameData->relatedGameId)
            currentChallenge->game = game;
        social("Game loaded");
        gameLoadedSignal.dispatch(game);
    });
}

bool SocialModel::isOwn(const SocialChallengeVO& challenge) const { return challenge.isOwn(); }

SocialModel::ChallengeList SocialModel::getOrderdList(const ChallengeList& list) const {
    // The status may be unset; such a challenge matches no pass and is left out of the result.
    const auto is = [](const SocialChallengeVO& c, const char* status) { return c.status && *c.status == status; };
    using Pass = std::function<bool(const SocialChallengeVO&)>;
    // The order of the passes is the order of the result, and within a pass the challenges keep
    // the order of the given list. An own open challenge A, a completed B and an accepted C come
    // out as C, A, B. A status that no pass names is left out.
    const Pass passes[] = {
        [&](const SocialChallengeVO& c) { return is(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED) && !isOwn(c); },
        [&](const SocialChallengeVO& c) {
            return is(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED) ||
                   is(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING);
        },
        [&](const SocialChallengeVO& c) { return is(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING); },
        [&](const SocialChallengeVO& c) { return is(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED) && isOwn(c); },
        [&](const SocialChallengeVO& c) { return is(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED); },
        [&](const SocialChallengeVO& c) { return is(c, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED_SEEN); },
    };
    ChallengeList ordered;
    for (const Pass& pass : passes)
        for (const auto& challenge : list)
            if (challenge && pass(*challenge)) ordered.push_back(challenge);
    return ordered;
}

// Counts the challenges received from others and still unanswered, and the own ones completed but
// not yet marked as seen. One received, two own completed and one own still open give 3. The two
// tests ask for different statuses, so a challenge adds at most one.
int SocialModel::getCompletedAndChallengedGamesBadge(const ChallengeList& list) const {
    int badge = 0;
    for (const auto& c : list) {
        if (!c || !c->status) continue;
        if (*c->status == C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED && !isOwn(*c)) ++badge;
        if (*c->status == C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED && isOwn(*c)) ++badge;
    }
    return badge;
}

}  // namespace tarvo::puzzle
