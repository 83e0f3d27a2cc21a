#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/NetworkInterfaces.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/services/webservice/JsonWebService.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"

namespace tarvo::puzzle {

// The backend's game and challenge calls, and the reading of their replies into the
// records. Each reply is applied to the record its request was sent for, whatever was
// sent in between and in whatever order replies come. A reply counts only with
// "response_code" 200 and a "result"; a failed call changes no record and is reported
// on gameFailedSignal or challengeFailedSignal, with what it was sent for.
class TarvoGameAndChallengeService {
public:
    // What a failed call was sent for.
    struct Failure {
        std::string path;                              // the call path
        std::shared_ptr<SocialGameVO> game;            // game/create, game/update
        std::shared_ptr<SocialChallengeVO> challenge;  // challenge/create, challenge/update
        std::int32_t gameId = 0;                       // game/get
        std::string reason;                            // for trace lines and tests
    };

    // Without a transport every call fails on the next turn of the queue.
    TarvoGameAndChallengeService();
    TarvoGameAndChallengeService(std::shared_ptr<platform::runtime::HttpTransport> transport,
                                 platform::runtime::MainQueue* queue,
                                 std::shared_ptr<const platform::runtime::NetworkInterfaces> interfaces);
    TarvoGameAndChallengeService(const TarvoGameAndChallengeService&) = delete;
    TarvoGameAndChallengeService& operator=(const TarvoGameAndChallengeService&) = delete;

    // Takes the HttpTransport, MainQueue and NetworkInterfaces mapped in the injector.
    void inject(platform::wiring::Injector& injector);

    // The signed-in player: its session token goes into every envelope.
    std::shared_ptr<UserVO> user;
    // The game last created or loaded by getGame.
    std::shared_ptr<SocialGameVO> currentGame;
    // The challenge last created or sent for update.
    std::shared_ptr<SocialChallengeVO> currentChallenge;

    // game/create; its answer creates the game's challenge (challenge/create).
    void createGame(std::shared_ptr<SocialGameVO> game);
    // game/update of the game, or of currentGame when none is given.
    void updateGame(std::shared_ptr<SocialGameVO> game = nullptr);
    void getGame(std::int32_t gameId);
    // challenge/update; the challenge becomes currentChallenge.
    void updateChallenge(std::shared_ptr<SocialChallengeVO> challenge);
    void listChallenges();

    // game/create and game/update answered.
    platform::wiring::Signal<std::shared_ptr<SocialGameVO>> gameUpdatedSignal;
    // challenge/create and challenge/update answered, with the challenge each answers.
    platform::wiring::Signal<std::shared_ptr<SocialChallengeVO>> challengeUpdatedSignal;
    platform::wiring::Signal<std::shared_ptr<SocialChallengeVO>, std::shared_ptr<SocialGameVO>>
        challengeAndGameCreationDidCompleteSignal;
    platform::wiring::Signal<const std::vector<std::shared_ptr<SocialChallengeVO>>&> challengeListUpdatedSignal;
    platform::wiring::Signal<std::shared_ptr<SocialGameVO>> gameLoadedSignal;
    // game/create, game/update and game/get failed.
    platform::wiring::Signal<const Failure&> gameFailedSignal;
    // challenge/create, challenge/update and challenge/list failed.
    platform::wiring::Signal<const Failure&> challengeFailedSignal;

    // The reply readers. Each leaves its record alone unless the whole reply is usable.
    //
    // The "result" of a reply text: nullopt with the reason unless the text is a JSON
    // object whose "response_code" is 200 (a number or numeric text) and whose "result"
    // is an object (a list when `list`).
    static std::optional<platform::runtime::Json::Value> resultOf(const std::string& body, bool list, std::string& reason);
    // game/create sets the id, the status ("data") and the creation date; game/update
    // (`withEntries`) then also the game data and the users, in this order.
    static void applyGameReply(SocialGameVO& game, const platform::runtime::Json::Value& result, bool withEntries);
    // game/get: a new game.
    static std::shared_ptr<SocialGameVO> gameForResult(const platform::runtime::Json::Value& result);
    // challenge/create and challenge/update; false, changing nothing, when the result has
    // no gameData with an initiator record.
    static bool applyChallengeReply(SocialChallengeVO& challenge, const platform::runtime::Json::Value& result);
    // challenge/list: a new challenge for each element, `user` as its user; elements
    // without a gameData and its initiator record are left out.
    static std::vector<std::shared_ptr<SocialChallengeVO>> challengesForResult(const platform::runtime::Json::Value& list,
                                                                              const std::shared_ptr<UserVO>& user);

private:
    struct Pending {
        std::string path;
        std::shared_ptr<SocialGameVO> game = nullptr;
        std::shared_ptr<SocialChallengeVO> challenge = nullptr;
        std::int32_t gameId = 0;
    };

    void connect(std::shared_ptr<platform::runtime::HttpTransport> transport, platform::runtime::MainQueue* queue);
    void send(Pending pending, platform::runtime::Json::Value payload);
    void onComplete(const std::shared_ptr<JsonWebserviceURLLoader>& loader);
    void onFailure(const std::shared_ptr<JsonWebserviceURLLoader>& loader, const std::string& reason);
    void fail(const Pending& pending, const std::string& reason);
    void createChallenge(const std::shared_ptr<SocialGameVO>& game);

    std::shared_ptr<const platform::runtime::NetworkInterfaces> _interfaces;
    std::unique_ptr<JsonWebService> _webService;
    platform::wiring::ConnectionSet _connections;
    // The record each request out was sent for, by the loader that carries it.
    std::unordered_map<const JsonWebserviceURLLoader*, Pending> _pending;
    // Lets a reply's chain stop when a listener ended this service.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
