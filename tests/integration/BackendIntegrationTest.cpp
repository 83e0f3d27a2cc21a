// The game and challenge service against the sample server's backend stand-in, over real
// HTTP: two players through a whole challenge, and the checks the backend makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackendStandIn.h"
#include "IntegrationFixture.h"
#include "platform/runtime/FixedNetworkInterfaces.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/model/services/webservice/JsonWebService.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebserviceHelper.h"

namespace integration {
namespace {

using platform::runtime::FixedNetworkInterfaces;
using platform::runtime::Json;
using tarvo::puzzle::JsonWebService;
using tarvo::puzzle::JsonWebserviceURLLoader;
using tarvo::puzzle::SocialChallengeVO;
using tarvo::puzzle::SocialGameVO;
using tarvo::puzzle::TarvoWebserviceHelper;
using tarvo::puzzle::UserVO;
using Service = tarvo::puzzle::TarvoGameAndChallengeService;
using C = tarvo::puzzle::TarvoWebServiceConstants;

Json::Value entry(const std::string& time, const Json::Value& opponent = nullptr) {
    return {{"id", "1700000000000"},
            {"puzzleItemVO", {{"storeKitProductID", "pm_harbour"}, {"language", {{"en", "Harbour"}, {"fr", "Le port"}}}}},
            {"stateVO", {{"time", time}, {"difficulty", "15"}, {"facebookFriendVO", opponent}}}};
}

// One player's device: its own hardware address, session and service, and what the
// service answered.
struct Player {
    std::shared_ptr<UserVO> user;
    // Registration and the service both use this one address, so the backend meets the same device
    // in both.
    std::shared_ptr<FixedNetworkInterfaces> interfaces;
    std::unique_ptr<Service> service;
    int gamesUpdated = 0;
    int challengesUpdated = 0;
    int created = 0;
    std::shared_ptr<SocialGameVO> loaded;
    // Every list answer is kept in order of arrival: the newest is at the back, and a larger size
    // means another has come.
    std::vector<std::vector<std::shared_ptr<SocialChallengeVO>>> lists;
    // Game and challenge failures share this list, so a wait on its size ends for either kind.
    std::vector<Service::Failure> failures;
    // The handlers write to this record through a plain pointer. Being declared last, the set is
    // destroyed first, while the service and the fields above still exist.
    platform::wiring::ConnectionSet connections;
};

class BackendIntegrationTest : public IntegrationFixture {
protected:
    // Registers with a fixture Facebook token, as the social session will.
    std::unique_ptr<Player> signIn(const std::string& facebookId, const std::string& name, const std::string& address) {
        auto p = std::make_unique<Player>();
        p->interfaces = std::make_shared<FixedNetworkInterfaces>(std::vector<std::string>{address});
        JsonWebService web(http, &queue);
        std::shared_ptr<JsonWebserviceURLLoader> answered;
        web.jsonWebServiceCompleteSignal.add([&](const auto& loader) { answered = loader; }).release();
        TarvoWebserviceHelper helper(p->interfaces.get());
        helper.setPayload({{"type", "facebook"},
                           {"facebookId", facebookId},
                           {"accessToken", sample_server::BackendStandIn::fixtureToken(facebookId)}});
        web.sendPostReqeust(TarvoWebserviceHelper::urlFor(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER),
                            helper.getWebserviceJsonString());
        // GoogleTest's ASSERT macros need a function that returns void, and this one returns the
        // player, so a failed step is only recorded here.
        EXPECT_TRUE(pumpUntil([&] { return answered != nullptr; }));
        const Json::Value reply = Json::parse(answered ? answered->data : "").value_or(Json::Value());
        EXPECT_EQ(reply.value("response_code", 0), 200) << reply;
        p->user = std::make_shared<UserVO>();
        p->user->name = name;
        p->user->setFacebookId(facebookId);
        p->user->sessionToken = reply["result"].value("accessToken", "");
        p->user->tarvoUserId = reply["result"].value("userId", 0);
        p->user->udid = reply["result"].value("deviceId", "");
        EXPECT_EQ(p->user->udid.size(), 64u) << "the device id the backend saw";

        p->service = std::make_unique<Service>(http, &queue, p->interfaces);
        p->service->user = p->user;
        // The handlers capture this pointer and not p, which is moved out on return; the Player
        // itself stays at the same address.
        Player* raw = p.get();
        raw->connections += raw->service->gameUpdatedSignal.add([raw](const auto&) { ++raw->gamesUpdated; });
        raw->connections += raw->service->challengeUpdatedSignal.add([raw](const auto&) { ++raw->challengesUpdated; });
        raw->connections += raw->service->challengeAndGameCreationDidCompleteSignal.add(
            [raw](const auto&, const auto&) { ++raw->created; });
        raw->connections += raw->service->gameLoadedSignal.add([raw](const auto& g) { raw->loaded = g; });
        raw->connections += raw->service->challengeListUpdatedSignal.add([raw](const auto& l) { raw->lists.push_back(l); });
        raw->connections += raw->service->gameFailedSignal.add([raw](const auto& f) { raw->failures.push_back(f); });
        raw->connections += raw->service->challengeFailedSignal.add([raw](const auto& f) { raw->failures.push_back(f); });
        return p;
    }

    // Sends the challenge's new status and waits for the answer (or a failure).
    void move(Player& p, const std::shared_ptr<SocialChallengeVO>& challenge, const std::string& status) {
        const int before = p.challengesUpdated;
        const std::size_t failed = p.failures.size();
        // The status is set on the caller's record before the request is made from it. After a
        // refusal that record may therefore differ from what the backend holds.
        challenge->status = status;
        p.service->updateChallenge(challenge);
        // Either outcome ends the wait, so a return from here does not mean the move was accepted.
        // A timeout leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(pumpUntil([&] { return p.challengesUpdated > before || p.failures.size() > failed; })) << status;
    }
    // Puts the player's state into the game and uploads it, waiting for the answer.
    void upload(Player& p, const std::shared_ptr<SocialGameVO>& game, const std::string& time) {
        Json::Value data = game->gameData();
        // Entries are keyed by the user id written as text, so this changes the player's own time
        // and leaves the opponent's entry alone.
        data[std::to_string(p.user->tarvoUserId)]["stateVO"]["time"] = time;
        game->setGameData(data);
        const int before = p.gamesUpdated;
        p.service->updateGame(game);
        // Unlike move, this waits for success alone, so a refused upload shows up as a timeout.
        ASSERT_TRUE(pumpUntil([&] { return p.gamesUpdated > before; })) << time;
    }
    std::vector<std::shared_ptr<SocialChallengeVO>> list(Player& p) {
        const std::size_t before = p.lists.size();
        p.service->listChallenges();
        EXPECT_TRUE(pumpUntil([&] { return p.lists.size() > before; }));
        // After a timeout this is the newest earlier list, or an empty one if no list has ever
        // come.
        return p.lists.empty() ? std::vector<std::shared_ptr<SocialChallengeVO>>{} : p.lists.back();
    }

    // Describes a player as the opponent in someone else's entry. The fid is the Facebook id, not
    // the user id that the backend gave out.
    Json::Value friendOf(const Player& p) {
        return {{"name", p.user->name}, {"fid", p.user->facebookId()}, {"imageUrl", p.user->avatarUrl}, {"installed", true}};
    }
};

TEST_F(BackendIntegrationTest, TwoPlayersRaceFromTheChallengeToTheSeenResult) {
    auto alice = signIn("100011", "Alice", "AA:BB:CC:00:00:01");
    auto bob = signIn("100022", "Bob", "AA:BB:CC:00:00:02");
    // Zero is what signIn falls back to when the reply has no userId, and equal ids would make the
    // two players one.
    ASSERT_NE(alice->user->tarvoUserId, 0);
    ASSERT_NE(alice->user->tarvoUserId, bob->user->tarvoUserId);
    const std::int32_t a = alice->user->tarvoUserId;
    const std::int32_t b = bob->user->tarvoUserId;

    // Alice challenges Bob.
    auto game = std::make_shared<SocialGameVO>();
    game->setUsers({a, b});
    // Only Alice's entry names an opponent; Bob's has null there.
    game->setGameData({{std::to_string(a), entry("0", friendOf(*bob))}, {std::to_string(b), entry("0")}});
    alice->service->createGame(game);
    // Waiting for a failure as well ends the wait at once on a refusal, and the next check can
    // then print its path and reason.
    ASSERT_TRUE(pumpUntil([&] { return alice->created == 1 || !alice->failures.empty(); }));
    ASSERT_TRUE(alice->failures.empty()) << alice->failures[0].path << ": " << alice->failures[0].reason;
    // The challenge made along with the game is picked up from the service, and Alice's next moves
    // are all made on this object.
    auto aliceChallenge = alice->service->currentChallenge;
    ASSERT_TRUE(aliceChallenge && aliceChallenge->challengeId);
    EXPECT_EQ(aliceChallenge->status, "PENDING");
    EXPECT_EQ(aliceChallenge->challengedUsers(), std::vector<std::int32_t>{b});
    // The challenge has to point at the new game, because Bob later loads the game by this id.
    EXPECT_EQ(aliceChallenge->gameData->relatedGameId, game->gameId.value_or(0));

    // Alice plays and finishes in 75 seconds.
    move(*alice, aliceChallenge, "INITIATORPLAYING");
    // Uploaded before the challenge is handed over, so the 75 seconds are stored by the time Bob
    // loads the game.
    upload(*alice, game, "75");
    move(*alice, aliceChallenge, "OPPONENTCHALLENGED");
    EXPECT_EQ(aliceChallenge->status, "OPPONENTCHALLENGED");

    // Bob sees the challenge, accepts it, loads the game and plays: 90 seconds.
    auto bobList = list(*bob);
    ASSERT_EQ(bobList.size(), 1u);
    auto bobChallenge = bobList[0];
    EXPECT_EQ(bobChallenge->status, "OPPONENTCHALLENGED");
    EXPECT_NE(bobChallenge->initiatedBy, b) << "not Bob's own";
    EXPECT_EQ(bobChallenge->gameData->facebookinitiatedBy()->name, "Alice");
    bob->service->getGame(bobChallenge->gameData->relatedGameId);
    ASSERT_TRUE(pumpUntil([&] { return bob->loaded != nullptr; }));
    auto bobGame = bob->loaded;
    bobChallenge->game = bobGame;
    move(*bob, bobChallenge, "ACCEPTED");
    move(*bob, bobChallenge, "OPPONENTISPLAYING");
    upload(*bob, bobGame, "90");
    // The reply echoes both players' latest entries.
    EXPECT_EQ(bobGame->game1["stateVO"]["time"], "75");
    // game1 is Alice's entry and game2 Bob's, in the order of the ids given to setUsers.
    EXPECT_EQ(bobGame->game2["stateVO"]["time"], "90");

    // Bob's device decides: Alice was faster.
    bobChallenge->winnerTarvoUserId = a;
    // These are the two uploaded times, with the lower one winning. They are set before the move
    // so that the COMPLETED update can carry them.
    bobChallenge->winnerTimeInSeconds = 75;
    bobChallenge->loserTimeInSeconds = 90;
    move(*bob, bobChallenge, "COMPLETED");
    EXPECT_EQ(bobChallenge->status, "COMPLETED");
    EXPECT_EQ(bobChallenge->gameData->winnerTarvoUserId, a);

    // Alice sees the result and marks it seen; the result stays as it was.
    auto aliceList = list(*alice);
    ASSERT_EQ(aliceList.size(), 1u);
    EXPECT_EQ(aliceList[0]->status, "COMPLETED");
    // The move is made on the newly listed record, which holds the result, so sending it back must
    // not lose the winner or the times.
    move(*alice, aliceList[0], "COMPLETEDSEEN");
    const Json::Value stored = server->backend().challenge(*aliceChallenge->challengeId);
    EXPECT_EQ(stored["status"], "COMPLETEDSEEN");
    EXPECT_EQ(stored["gameData"]["winnerTarvoUserId"], a);
    EXPECT_EQ(stored["gameData"]["winnerTimeInSeconds"], 75);
    EXPECT_EQ(stored["gameData"]["loserTimeInSeconds"], 90);
    // The 15 matches the difficulty text that entry puts in stateVO; the test sets no piecesCount
    // itself.
    EXPECT_EQ(stored["gameData"]["piecesCount"], 15);
    // Because move also returns on a failure, this is what shows that no step along the way was
    // refused.
    EXPECT_TRUE(alice->failures.empty() && bob->failures.empty());
}

TEST_F(BackendIntegrationTest, TheBackendRefusesWhatARealOneWould) {
    auto alice = signIn("100011", "Alice", "AA:BB:CC:00:00:01");
    auto bob = signIn("100022", "Bob", "AA:BB:CC:00:00:02");
    auto game = std::make_shared<SocialGameVO>();
    game->setUsers({alice->user->tarvoUserId, bob->user->tarvoUserId});
    game->setGameData({{std::to_string(alice->user->tarvoUserId), entry("0", friendOf(*bob))}});
    alice->service->createGame(game);
    ASSERT_TRUE(pumpUntil([&] { return alice->created == 1 || !alice->failures.empty(); }));
    ASSERT_EQ(alice->created, 1);
    auto challenge = alice->service->currentChallenge;

    // This is a reference, so a case's change acts on the settings that current() hands out, while
    // original is a separate copy to restore from.
    auto& settings = tarvo::puzzle::DeploySettings::current();
    const auto original = settings;
    // Each row spoils one thing or nothing, names the player who sends and the status asked for,
    // and gives the exact reason the failure must carry.
    const struct {
        const char* name;
        std::function<void()> spoil;
        Player* by;
        const char* status;
        const char* code;
    } cases[] = {
        {"wrong digest", [&] { settings.backendDigestKey = "SomeOtherKeyAbc"; }, alice.get(), "INITIATORPLAYING",
         "response_code 400"},
        {"wrong salt", [&] { settings.backendDeviceSalt = "another0salt0123456789abcdefghij"; }, alice.get(),
         "INITIATORPLAYING", "response_code 400"},
        {"no token", [&] { alice->user->sessionToken.clear(); }, alice.get(), "INITIATORPLAYING", "response_code 401"},
        {"made-up token", [&] { alice->user->sessionToken = "0123456789abcdef0123456789abcdef"; }, alice.get(),
         "INITIATORPLAYING", "response_code 401"},
        {"a move the life cycle forbids", [] {}, alice.get(), "COMPLETED", "response_code 409"},
        {"the other side's move", [] {}, bob.get(), "INITIATORPLAYING", "response_code 409"},
    };
    // Two of the rows alter the user's token and not the settings, so it needs a copy of its own.
    const std::string token = alice->user->sessionToken;
    // The last two rows spoil nothing and fail on the rules alone: the stored status is PENDING,
    // from which COMPLETED is out of turn and INITIATORPLAYING is not Bob's to send.
    for (const auto& c : cases) {
        c.spoil();
        // Cleared before each move, so that exactly one failure must be there afterwards and index
        // 0 is the one from this case.
        c.by->failures.clear();
        move(*c.by, challenge, c.status);
        ASSERT_EQ(c.by->failures.size(), 1u) << c.name;
        EXPECT_EQ(c.by->failures[0].challenge, challenge) << c.name;
        EXPECT_EQ(c.by->failures[0].reason, c.code) << c.name;
        // Settings and token are both put back whichever was spoiled, so no case inherits the
        // change of the one before.
        settings = original;
        alice->user->sessionToken = token;
    }
    // Read from the backend, since move has already written the refused statuses into the local
    // record.
    const Json::Value stored = server->backend().challenge(*challenge->challengeId);
    EXPECT_EQ(stored["status"], "PENDING") << "no refused move changed it";

    // And the move that is allowed goes through.
    alice->failures.clear();
    move(*alice, challenge, "INITIATORPLAYING");
    EXPECT_TRUE(alice->failures.empty());
    EXPECT_EQ(server->backend().challenge(*challenge->challengeId)["status"], "INITIATORPLAYING");
}

TEST_F(BackendIntegrationTest, ReorderedRepliesStillUpdateTheirOwnGames) {
    auto alice = signIn("100011", "Alice", "AA:BB:CC:00:00:01");
    auto bob = signIn("100022", "Bob", "AA:BB:CC:00:00:02");
    auto carol = signIn("100033", "Carol", "AA:BB:CC:00:00:03");
    std::vector<std::shared_ptr<SocialGameVO>> games;
    for (const auto& opponent : {bob.get(), carol.get()}) {
        auto game = std::make_shared<SocialGameVO>();
        game->setUsers({alice->user->tarvoUserId, opponent->user->tarvoUserId});
        game->setGameData({{std::to_string(alice->user->tarvoUserId), entry("0", friendOf(*opponent))}});
        const int before = alice->created;
        alice->service->createGame(game);
        ASSERT_TRUE(pumpUntil([&] { return alice->created > before; }));
        games.push_back(game);
    }

    std::vector<std::int32_t> answered;
    // A second listener beside the counter from signIn; it notes the game ids in the order the
    // answers arrive.
    alice->connections += alice->service->gameUpdatedSignal.add(
        [&answered](const auto& game) { answered.push_back(game->gameId.value_or(0)); });
    sample_server::BackendSwitches reorder;
    // Switched on only now, after both games exist, so their creation is answered in the usual
    // way.
    reorder.reorder = true;
    server->backend().setSwitches(reorder);
    for (std::size_t i = 0; i < games.size(); ++i) {
        Json::Value data = games[i]->gameData();
        // The times are 100 and 101, so an answer applied to the wrong game would show.
        data[std::to_string(alice->user->tarvoUserId)]["stateVO"]["time"] = std::to_string(100 + i);
        games[i]->setGameData(data);
        // Sent directly and not through upload, which would wait for the first answer while the
        // backend is holding it.
        alice->service->updateGame(games[i]);
        // The second goes out once the first is held, so the two arrive in order.
        if (i == 0) {
            ASSERT_TRUE(pumpUntil([&] { return server->backend().holdingAReply(); }));
        }
    }
    // Neither answer is counted yet: the first is held, and nothing has been pumped since the
    // second went out. The count must therefore rise by exactly two.
    const int before = alice->gamesUpdated;
    ASSERT_TRUE(pumpUntil([&] { return alice->gamesUpdated == before + 2; }));
    server->backend().setSwitches({});
    for (std::size_t i = 0; i < games.size(); ++i)
        EXPECT_EQ(games[i]->game1["stateVO"]["time"], std::to_string(100 + i)) << i;
    // The reversed order shows that the switch took effect; the time checks above would also pass
    // for answers that came in order.
    EXPECT_EQ(answered, (std::vector<std::int32_t>{*games[1]->gameId, *games[0]->gameId})) << "the later first";
}

TEST_F(BackendIntegrationTest, SpoiledRepliesChangeNoRecordAndAreReported) {
    auto alice = signIn("100011", "Alice", "AA:BB:CC:00:00:01");
    auto bob = signIn("100022", "Bob", "AA:BB:CC:00:00:02");
    auto game = std::make_shared<SocialGameVO>();
    game->setUsers({alice->user->tarvoUserId, bob->user->tarvoUserId});
    game->setGameData({{std::to_string(alice->user->tarvoUserId), entry("0", friendOf(*bob))}});
    alice->service->createGame(game);
    ASSERT_TRUE(pumpUntil([&] { return alice->created == 1; }));

    // The reasons are compared as whole texts, so rewording one in the service means changing it
    // here. The error-code row shows that a result does not rescue a reply whose code reports an
    // error.
    const struct {
        const char* name;
        sample_server::BackendSwitches switches;
        const char* reason;
    } cases[] = {
        {"no result", {.noResult = true}, "the reply has no result"},
        {"not JSON", {.notJson = true}, "the reply is not a JSON object"},
        {"error code with a result", {.errorCode = 500}, "response_code 500"},
        {"dropped connection", {.drop = true}, "network error"},
    };
    for (const auto& c : cases) {
        server->backend().setSwitches(c.switches);
        const Json::Value before = game->payloadObject();
        alice->failures.clear();
        Json::Value data = game->gameData();
        data[std::to_string(alice->user->tarvoUserId)]["stateVO"]["time"] = "33";
        game->setGameData(data);
        // Taken after the local edit, so it holds the 33 seconds while before holds the old time.
        // The edit has to outlive the failed reply, which is why the record is compared with this
        // one.
        const Json::Value sent = game->payloadObject();
        alice->service->updateGame(game);
        // Only a failure ends this wait, so a spoiled reply taken as good would show up as a
        // timeout.
        ASSERT_TRUE(pumpUntil([&] { return !alice->failures.empty(); })) << c.name;
        EXPECT_EQ(alice->failures[0].reason, c.reason) << c.name;
        EXPECT_EQ(game->payloadObject(), sent) << c.name << ": the reply changed nothing";
        // Puts the old time back, so the next case starts from the same entries.
        game->setGameData(before["gameData"]);
    }
    server->backend().setSwitches({});
}

}  // namespace
}  // namespace integration
