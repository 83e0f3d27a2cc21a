/*
 * Turns game and challenge calls into web requests and writes each answer back into the record it
 * was sent for. A public call builds a payload and goes through send(), which files a Pending
 * entry under the loader that carries the request. The web service's signals lead back to
 * onComplete() or onFailure(), which take that entry out by its loader and apply the reply or
 * report the failure. A created game continues by itself into a created challenge, so one
 * createGame() can lead to two requests. connect() must have run before the first call, and the
 * constructors see to that.
 */
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"

#include <iostream>

#include "platform/runtime/SystemNetworkInterfaces.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebserviceHelper.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::HttpTransport;
using platform::runtime::Json;
using platform::runtime::MainQueue;
using platform::runtime::NetworkInterfaces;
using C = TarvoWebServiceConstants;

namespace {
// The call path and its outcome only: never a token, an envelope or a reply body.
void trace(std::string_view path, std::string_view outcome) {
    std::clog << "[TarvoGameAndChallengeService] :: " << path << " :: " << outcome << '\n';
}
}  // namespace

TarvoGameAndChallengeService::TarvoGameAndChallengeService()
    : TarvoGameAndChallengeService(nullptr, nullptr, nullptr) {}

// Null interfaces are replaced by the system's own, so send() has an object to pass on from
// construction. A null transport or queue is handed on to the web service as it is.
TarvoGameAndChallengeService::TarvoGameAndChallengeService(std::shared_ptr<HttpTransport> transport, MainQueue* queue,
                                                           std::shared_ptr<const NetworkInterfaces> interfaces)
    : _interfaces(interfaces ? std::move(interfaces) : std::make_shared<platform::runtime::SystemNetworkInterfaces>()) {
    connect(std::move(transport), queue);
}

// Interfaces that are not mapped leave the present ones in place. The transport and the queue are
// different: an unmapped one becomes null, even when the constructor was given one, because
// connect() builds a new web service in any case.
void TarvoGameAndChallengeService::inject(platform::wiring::Injector& injector) {
    if (injector.hasMapping<NetworkInterfaces>()) _interfaces = injector.getInstance<NetworkInterfaces>();
    // The queue is the main loop's and outlives every service.
    connect(injector.hasMapping<HttpTransport>() ? injector.getInstance<HttpTransport>() : nullptr,
            injector.hasMapping<MainQueue>() ? injector.getInstance<MainQueue>().get() : nullptr);
}

// Replaces the web service. The old connections and pending entries go first: the entries are
// keyed by the addresses of the old service's loaders, and an address used again by a new loader
// must not find an old record. Calls still out at this point are forgotten and reach no signal of
// this class.
void TarvoGameAndChallengeService::connect(std::shared_ptr<HttpTransport> transport, MainQueue* queue) {
    _connections.disconnectAll();
    _pending.clear();
    _webService = std::make_unique<JsonWebService>(std::move(transport), queue);
    _connections += _webService->jsonWebServiceCompleteSignal.add([this](const auto& loader) { onComplete(loader); });
    _connections += _webService->jsonWebServiceIOErrorSignal.add(
        [this](const auto& loader) { onFailure(loader, "network error"); });
    _connections += _webService->jsonWebServiceSecurityErrorSignal.add(
        [this](const auto& loader) { onFailure(loader, "security error"); });
}

// The game becomes currentGame when it is sent, not when it is answered, so it stays there if the
// call fails. The reply is written into this same shared object.
void TarvoGameAndChallengeService::createGame(std::shared_ptr<SocialGameVO> game) {
    if (!game) return;
    currentGame = game;
    send({.path = C::TARVO_WEBSERVICE_CALL_GAME_CREATE, .game = game}, game->payloadObject());
}

void TarvoGameAndChallengeService::updateGame(std::shared_ptr<SocialGameVO> game) {
    // A game passed in is sent without becoming currentGame; the fallback only reads that field.
    if (!game) game = currentGame;
    if (!game) {
        trace(C::TARVO_WEBSERVICE_CALL_GAME_UPDATE, "no game found, also currentGame was empty");
        return;
    }
    send({.path = C::TARVO_WEBSERVICE_CALL_GAME_UPDATE, .game = game}, game->payloadObject());
}

void TarvoGameAndChallengeService::getGame(std::int32_t gameId) {
    // No record exists yet, so the id is kept in the entry for the Failure to name. currentGame
    // changes only once the reply has been read.
    send({.path = C::TARVO_WEBSERVICE_CALL_GAME_GET, .gameId = gameId}, {{"gameId", gameId}});
}

void TarvoGameAndChallengeService::updateChallenge(std::shared_ptr<SocialChallengeVO> challenge) {
    if (!challenge) return;
    currentChallenge = challenge;
    // The challenge's own game travels in the entry too, so a Failure of this call carries both.
    send({.path = C::TARVO_WEBSERVICE_CALL_CHALLENGE_UPDATE, .game = challenge->game, .challenge = challenge}, challenge->payloadObject());
}

void TarvoGameAndChallengeService::listChallenges() {
    send({.path = C::TARVO_WEBSERVICE_CALL_CHALLENGE_LIST}, Json::Value::object());
}

// Second half of createGame(), run from onComplete() once the game has its id from the backend.
// The game must not be null, which createGame() has already checked. The initiator is the user set
// at this moment, with id 0 when there is none, and the challenged users are those the game holds
// now.
void TarvoGameAndChallengeService::createChallenge(const std::shared_ptr<SocialGameVO>& game) {
    auto challenge = std::make_shared<SocialChallengeVO>(game, user ? user->tarvoUserId : 0);
    challenge->user = user;
    challenge->facebookinitiatedBy = user;
    challenge->setChallengedUsers(game->users());
    currentChallenge = challenge;
    send({.path = C::TARVO_WEBSERVICE_CALL_CHALLENGE_CREATE, .game = game, .challenge = challenge}, challenge->payloadObject());
}

// Posts the payload and remembers what it was for. The entry is stored after post() returns, so
// the answer has to arrive later than that: one arriving during post() would find no entry and be
// ignored. The path is read for the post and the trace before the entry is moved into the map.
void TarvoGameAndChallengeService::send(Pending pending, Json::Value payload) {
    const auto loader = TarvoWebserviceHelper::post(*_webService, _interfaces.get(),
                                                    user ? user->sessionToken : std::string(), pending.path,
                                                    std::move(payload));
    trace(pending.path, "sent");
    _pending.emplace(loader.get(), std::move(pending));
}

void TarvoGameAndChallengeService::onFailure(const std::shared_ptr<JsonWebserviceURLLoader>& loader,
                                             const std::string& reason) {
    const auto it = _pending.find(loader.get());
    // A loader without an entry was already answered, or was sent before connect() cleared the
    // map.
    if (it == _pending.end()) return;
    // The entry is taken out before any listener runs. A listener may start another call, and the
    // insertion could invalidate the iterator.
    const Pending pending = std::move(it->second);
    _pending.erase(it);
    fail(pending, reason);
}

void TarvoGameAndChallengeService::fail(const Pending& pending, const std::string& reason) {
    trace(pending.path, "failed: " + reason);
    const Failure failure{pending.path, pending.game, pending.challenge, pending.gameId, reason};
    // The prefix picks the signal: "game/get" goes to gameFailedSignal, while "challenge/list"
    // goes to challengeFailedSignal.
    if (pending.path.starts_with("game/"))
        gameFailedSignal.dispatch(failure);
    else
        challengeFailedSignal.dispatch(failure);
}

// Handles an answer that arrived, which may still be a failure by its content. The entry is moved
// to a local first, so the path and records stay valid through the dispatches even if a listener
// starts new calls or ends this service.
void TarvoGameAndChallengeService::onComplete(const std::shared_ptr<JsonWebserviceURLLoader>& loader) {
    const auto it = _pending.find(loader.get());
    if (it == _pending.end()) return;
    const Pending pending = std::move(it->second);
    _pending.erase(it);

    const std::string& path = pending.path;
    std::string reason;
    const auto result = resultOf(loader->data, path == C::TARVO_WEBSERVICE_CALL_CHALLENGE_LIST, reason);
    if (!result) return fail(pending, reason);

    if (path == C::TARVO_WEBSERVICE_CALL_GAME_CREATE || path == C::TARVO_WEBSERVICE_CALL_GAME_UPDATE) {
        const bool created = path == C::TARVO_WEBSERVICE_CALL_GAME_CREATE;
        // The record is there because createGame() and updateGame() send nothing without one.
        // After a create, the game keeps the data and users it was sent with; only an update takes
        // them from the reply.
        applyGameReply(*pending.game, *result, !created);
        trace(path, "completed");
        // A listener may end the app's services; the chain then stops here.
        const platform::wiring::LifeToken alive = _lifetime.token();
        // Listeners hear of the game before the challenge is requested. The token was taken before
        // this dispatch, because afterwards the members may be gone; for the same reason the next
        // line tests only locals before it calls a method.
        gameUpdatedSignal.dispatch(pending.game);
        if (created && alive) createChallenge(pending.game);
    } else if (path == C::TARVO_WEBSERVICE_CALL_GAME_GET) {
        auto game = gameForResult(*result);
        // Set before the dispatch, so listeners of gameLoadedSignal already find the game in
        // currentGame.
        currentGame = game;
        trace(path, "completed");
        gameLoadedSignal.dispatch(game);
    } else if (path == C::TARVO_WEBSERVICE_CALL_CHALLENGE_CREATE || path == C::TARVO_WEBSERVICE_CALL_CHALLENGE_UPDATE) {
        // The reader checks before it writes, so the challenge is unchanged when this reports a
        // failure.
        if (!applyChallengeReply(*pending.challenge, *result))
            return fail(pending, "the result has no gameData with its initiator");
        trace(path, "completed");
        const platform::wiring::LifeToken alive = _lifetime.token();
        challengeUpdatedSignal.dispatch(pending.challenge);
        if (path == C::TARVO_WEBSERVICE_CALL_CHALLENGE_CREATE && alive)
            challengeAndGameCreationDidCompleteSignal.dispatch(pending.challenge, pending.game);
    } else if (path == C::TARVO_WEBSERVICE_CALL_CHALLENGE_LIST) {
        const auto list = challengesForResult(*result, user);
        trace(path, "completed");
        challengeListUpdatedSignal.dispatch(list);
    }
}

std::optional<Json::Value> TarvoGameAndChallengeService::resultOf(const std::string& body, bool list,
                                                                  std::string& reason) {
    auto reply = Json::parse(body);
    if (!reply || !reply->is_object()) {
        reason = "the reply is not a JSON object";
        return std::nullopt;
    }
    const auto found = reply->find("response_code");
    const auto code = found == reply->end() ? std::nullopt : JsonFieldUtil::numeric(&*found);
    // An empty optional also differs from 200.0, so this one test catches a missing code and a
    // wrong one. A reply with code 404 gives the reason "response_code 404"; one without the field
    // gives "no response_code".
    if (code != 200.0) {
        reason = code ? "response_code " + std::to_string(JsonFieldUtil::toInt32(&*found)) : "no response_code";
        return std::nullopt;
    }
    const Json::Value* result = list ? Json::array(*reply, "result") : Json::object(*reply, "result");
    if (!result) {
        reason = list ? "the reply has no result list" : "the reply has no result";
        return std::nullopt;
    }
    // Returns a copy, since the pointer leads into the parsed reply, which ends with this method.
    return *result;
}

void TarvoGameAndChallengeService::applyGameReply(SocialGameVO& game, const Json::Value& result, bool withEntries) {
    game.gameId = JsonFieldUtil::int32(result, "id");
    game.status = JsonFieldUtil::text(result, "data");
    game.creationDate = JsonFieldUtil::int32(result, "creationDate");
    if (!withEntries) return;
    // The data first, then the users, so both entries come from this reply.
    if (const Json::Value* data = Json::object(result, "gameData")) game.setGameData(*data);
    // Users are replaced only when idsFromJSON() yields a list; otherwise the game keeps those it
    // has.
    if (auto ids = SocialGameVO::idsFromJSON(Json::array(result, "users"))) game.setUsers(std::move(*ids));
}

std::shared_ptr<SocialGameVO> TarvoGameAndChallengeService::gameForResult(const Json::Value& result) {
    auto game = std::make_shared<SocialGameVO>();
    applyGameReply(*game, result, true);
    return game;
}

bool TarvoGameAndChallengeService::applyChallengeReply(SocialChallengeVO& challenge, const Json::Value& result) {
    const Json::Value* data = Json::object(result, "gameData");
    const Json::Value* initiator = data ? Json::object(*data, "facebookinitiatedBy") : nullptr;
    // The only way to fail, placed ahead of the first write so that a refused reply leaves the
    // challenge as it was.
    if (!initiator) return false;
    challenge.gameData = SocialChallengeVO::socialChallengeForObject(data);
    challenge.challengeId = JsonFieldUtil::int32(result, "id");
    if (auto ids = SocialGameVO::idsFromJSON(Json::array(result, "challengedUsers")))
        challenge.setChallengedUsers(std::move(*ids));
    // Without this field the challenge keeps the initiator id it already has, rather than having
    // it overwritten by a missing value.
    if (result.contains("initiatedBy")) challenge.initiatedBy = JsonFieldUtil::int32(result, "initiatedBy");
    challenge.facebookinitiatedBy = UserVO::userForObject(initiator);
    challenge.status = Json::text(result, "status");
    // The creation date is read from "timestamp" here, where a game's reply has it under
    // "creationDate".
    challenge.creationDate = JsonFieldUtil::int32(result, "timestamp");
    return true;
}

std::vector<std::shared_ptr<SocialChallengeVO>> TarvoGameAndChallengeService::challengesForResult(
    const Json::Value& list, const std::shared_ptr<UserVO>& user) {
    std::vector<std::shared_ptr<SocialChallengeVO>> challenges;
    if (!list.is_array()) return challenges;
    // The index names a skipped element in the trace and counts from 0. With three elements of
    // which the second lacks its initiator, "challenge 1" is traced and two challenges are
    // returned, in the order of the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto challenge = std::make_shared<SocialChallengeVO>();
        if (!applyChallengeReply(*challenge, list[i])) {
            trace(C::TARVO_WEBSERVICE_CALL_CHALLENGE_LIST,
                  "challenge " + std::to_string(i) + " has no gameData with its initiator: left out");
            continue;
        }
        challenge->user = user;
        challenges.push_back(std::move(challenge));
    }
    return challenges;
}

}  // namespace tarvo::puzzle
