/*
 * Runs the game and challenge service against a transport that only holds its requests, then
 * checks what was sent, which records changed and which signals were raised. The fixture turns the
 * signals into entries in plain vectors. A test calls the service, reads the pending requests,
 * answers them by id or by path, and compares the vectors. Each answer is followed by drain(),
 * which works off the queue shared with the service, so results are read only after that. The
 * records passed in are the same objects the service updates, and tests therefore check them
 * directly.
 */
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/FixedNetworkInterfaces.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/SocialRecords.h"
#include "tarvo/puzzle/model/TraceCapture.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::HttpResponse;
using platform::runtime::Json;
using test::completed;
using test::entry;
using test::friendRecord;
using test::newGame;
using test::player;
using Service = TarvoGameAndChallengeService;

// The closing slash is needed, because paths such as "game/create" are appended with nothing in
// between.
const std::string kBase = "http://backend.test/";

// The code is a Json value and not an int, so a test can send text such as "200 OK" as well as a
// number such as 500. Left out, it is 200 and the reply counts as a success.
std::string reply(const Json::Value& result, const Json::Value& code = 200) {
    return Json::write({{"response_code", code}, {"result", result}});
}

// A challenge object as the backend sends it.
Json::Value challengeResult(std::int32_t id, const std::string& status, std::int32_t timestamp = 1700000100) {
    // The initiator, 11, is listed among the challenged users too, so the service has to take it
    // out: [11, 22] in the reply must end up as [22] in the record.
    return {{"id", id},
            {"status", status},
            {"timestamp", timestamp},
            {"initiatedBy", 11},
            {"challengedUsers", {11, 22}},
            {"gameData",
             {{"relatedGameId", 501},
              {"piecesCount", 15},
              {"facebookOpponent", friendRecord("Bob", "100022")},
              {"facebookinitiatedBy", {{"name", "Alice"}, {"facebookId", "100011"}, {"tarvoUserId", 11}}}}}};
}

class TarvoGameAndChallengeServiceTest : public test::ModelFixture {
protected:
    // The base fixture goes first, since the service is built from its transport and queue. The
    // settings are in place before the service exists, and the user is set before any test makes a
    // call.
    void SetUp() override {
        ModelFixture::SetUp();
        DeploySettings::current().backendServer = kBase;
        DeploySettings::current().backendDigestKey = "TestDigestKeyAb";
        DeploySettings::current().backendDeviceSalt = "0123456789abcdefghijklmnopqrstuv";
        service = std::make_unique<Service>(http, &queue, interfaces);
        service->user = alice;
        // A record without an id is logged as -1, so a signal raised too early shows up as a wrong
        // entry in the log and not as an exception.
        connections += service->gameUpdatedSignal.add([this](const auto& g) { log.push_back("game " + id(g)); });
        connections += service->challengeUpdatedSignal.add(
            [this](const auto& c) { log.push_back("challenge " + std::to_string(c->challengeId.value_or(-1))); });
        connections += service->challengeAndGameCreationDidCompleteSignal.add(
            [this](const auto& c, const auto& g) { log.push_back("created " + std::to_string(c->challengeId.value_or(-1)) + " " + id(g)); });
        connections += service->gameLoadedSignal.add([this](const auto& g) { log.push_back("loaded " + id(g)); });
        connections += service->challengeListUpdatedSignal.add(
            [this](const auto& list) { log.push_back("list " + std::to_string(list.size())); lists.push_back(list); });
        // Both failure signals feed one vector, which lets a test check the order of failures
        // across games and challenges.
        connections += service->gameFailedSignal.add([this](const Service::Failure& f) { failures.push_back(f); });
        connections += service->challengeFailedSignal.add([this](const Service::Failure& f) { failures.push_back(f); });
    }

    static std::string id(const std::shared_ptr<SocialGameVO>& g) { return std::to_string(g->gameId.value_or(-1)); }

    // The envelope of a request out, read back.
    static Json::Value envelope(const platform::runtime::HttpRequest& request) {
        return Json::parse(request.body).value_or(Json::Value());
    }
    // Holds only requests still waiting for an answer. Once "game/create" is answered, the
    // challenge request that follows it is at index 0 again. A test that answers several requests
    // keeps a copy first, so its indexes stay put.
    std::vector<std::pair<platform::runtime::HttpTransport::RequestId, platform::runtime::HttpRequest>> sent() const {
        return http->pending();
    }
    // Picks the request by its id, which is needed when two requests to the same path are out at
    // once.
    void answer(platform::runtime::HttpTransport::RequestId id, const std::string& body) {
        http->respond(id, completed(body));
        drain();
    }
    // Picks the request by its path, for tests with a single request to that path waiting.
    void answer(const std::string& path, const std::string& body) {
        http->respondToUrl(kBase + path, completed(body));
        drain();
    }

    // A fixed list keeps the tests independent of the network adapters of the machine they run on.
    std::shared_ptr<const platform::runtime::NetworkInterfaces> interfaces =
        std::make_shared<platform::runtime::FixedNetworkInterfaces>(std::vector<std::string>{"AA:BB:CC:DD:EE:01"});
    // Id 11 must match initiatedBy in challengeResult() and the first player given to newGame().
    // The token is the text that the envelope must contain and the traces must not.
    std::shared_ptr<UserVO> alice = player(11, "Alice", "100011", "session-token-alice");
    std::unique_ptr<Service> service;
    std::vector<std::string> log;
    // Keeps the lists themselves, as the log notes only their size.
    std::vector<std::vector<std::shared_ptr<SocialChallengeVO>>> lists;
    std::vector<Service::Failure> failures;
    // Declared last and so destroyed first, while the service and the vectors that the listeners
    // write to still exist.
    platform::wiring::ConnectionSet connections;
};

// Creation takes two requests in a row. The challenge can't go out with the game, because its
// gameData carries the id that the backend gives the game, here 501.
TEST_F(TarvoGameAndChallengeServiceTest, CreatingAGameCreatesItsChallengeAndAnswersWithBoth) {
    auto game = newGame(11, 22, entry("0", friendRecord("Bob", "100022")), entry("0"));
    service->createGame(game);
    EXPECT_EQ(service->currentGame, game);
    ASSERT_EQ(sent().size(), 1u);
    const Json::Value create = envelope(sent()[0].second);
    EXPECT_EQ(sent()[0].second.url, kBase + "game/create");
    EXPECT_EQ(create["accessToken"], "session-token-alice");
    EXPECT_EQ(create["payload"], game->payloadObject());

    answer("game/create", reply({{"id", 501}, {"data", ""}, {"creationDate", 1700000000}}));
    // Only the game's own signal so far: the "created" entry has to wait until the challenge has
    // its id as well.
    EXPECT_EQ(log, std::vector<std::string>{"game 501"});
    EXPECT_EQ(game->creationDate, 1700000000);
    ASSERT_EQ(sent().size(), 1u);
    const Json::Value challengeCreate = envelope(sent()[0].second)["payload"];
    EXPECT_EQ(sent()[0].second.url, kBase + "challenge/create");
    EXPECT_EQ(challengeCreate["initiatedBy"], 11);
    EXPECT_EQ(challengeCreate["challengedUsers"], Json::Value::array({22}));
    // The status is left to the backend at creation; the record gets "PENDING" from the reply.
    EXPECT_TRUE(challengeCreate["status"].is_null());
    EXPECT_EQ(challengeCreate["gameData"]["relatedGameId"], 501);
    const auto challenge = service->currentChallenge;
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->game, game);
    EXPECT_EQ(challenge->user, alice);

    answer("challenge/create", reply(challengeResult(7, "PENDING")));
    // The challenge signal comes before the joint one, so a listener to the latter finds both
    // records complete, with ids 7 and 501.
    EXPECT_EQ(log, (std::vector<std::string>{"game 501", "challenge 7", "created 7 501"}));
    EXPECT_EQ(challenge->status, "PENDING");
    EXPECT_EQ(challenge->creationDate, 1700000100);
    ASSERT_TRUE(challenge->facebookinitiatedBy && challenge->gameData);
    EXPECT_EQ(challenge->facebookinitiatedBy->name, "Alice");
    EXPECT_EQ(challenge->challengedUsers(), std::vector<std::int32_t>{22}) << "the reply lists the initiator too";
    EXPECT_EQ(challenge->gameData->facebookOpponent()->name, "Bob");
    EXPECT_TRUE(failures.empty());
}

// Two updates per path are out together and answered last first. This fails if a reply is applied
// to whichever record is current and not to the one its request was made for.
TEST_F(TarvoGameAndChallengeServiceTest, RepliesInReverseOrderEachUpdateTheirOwnRecord) {
    auto first = newGame(11, 22, entry("10"), entry("0"));
    auto second = newGame(11, 33, entry("20"), entry("0"));
    first->gameId = 501;
    second->gameId = 502;
    service->updateGame(first);
    service->updateGame(second);
    auto one = std::make_shared<SocialChallengeVO>(nullptr, 11);
    auto two = std::make_shared<SocialChallengeVO>(nullptr, 11);
    one->challengeId = 7;
    two->challengeId = 8;
    service->updateChallenge(one);
    service->updateChallenge(two);
    EXPECT_EQ(service->currentChallenge, two);
    const auto out = sent();
    // The order is that of the calls: games 501 and 502 at 0 and 1, challenges 7 and 8 at 2 and 3.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(envelope(out[0].second)["payload"]["gameId"], 501);
    EXPECT_EQ(envelope(out[1].second)["payload"]["gameId"], 502);

    // Both players' latest entries come back, the opponent's before the initiator's.
    answer(out[1].first, reply({{"id", 502}, {"data", "two"}, {"creationDate", 2},
                                {"gameData", {{"33", entry("25")}, {"11", entry("20")}}}, {"users", {11, 33}}}));
    answer(out[0].first, reply({{"id", 501}, {"data", "one"}, {"creationDate", 1},
                                {"gameData", {{"22", entry("15")}, {"11", entry("10")}}}, {"users", {11, 22}}}));
    answer(out[3].first, reply(challengeResult(8, "COMPLETEDSEEN")));
    answer(out[2].first, reply(challengeResult(7, "INITIATORPLAYING")));

    EXPECT_EQ(log, (std::vector<std::string>{"game 502", "game 501", "challenge 8", "challenge 7"}));
    EXPECT_EQ(first->status, "one");
    // Scores are matched by player id and not by position. Player 22 is named first in the reply
    // but is the second player of this game, so game2 goes from "0" to "15".
    EXPECT_EQ(first->game2, entry("15"));
    EXPECT_EQ(second->status, "two");
    EXPECT_EQ(second->game2, entry("25"));
    EXPECT_EQ(one->status, "INITIATORPLAYING");
    EXPECT_EQ(two->status, "COMPLETEDSEEN");
    EXPECT_EQ(service->currentChallenge, two) << "replies change no current record";
}

TEST_F(TarvoGameAndChallengeServiceTest, AFailedReplyChangesNothingAndIsReportedWithItsRecord) {
    HttpResponse network;
    network.outcome = HttpResponse::Outcome::NetworkError;
    HttpResponse security;
    security.outcome = HttpResponse::Outcome::SecurityError;
    // Id and data differ from the record's, so a service that applied this result in spite of its
    // code would be caught by the comparison of payloads.
    const Json::Value gameResult = {{"id", 999}, {"data", "changed"}, {"gameData", Json::Value::object()}};
    // This reply has code 200 and a new status but lacks the initiator's record. It must be
    // refused as a whole, leaving the old status in place.
    Json::Value noInitiator = challengeResult(9, "ACCEPTED");
    noInitiator["gameData"].erase("facebookinitiatedBy");
    // Each row holds one response for the game and one for the challenge. The reason is compared
    // for the challenge only, so the game may fail in another way, as with code 400 in the "no
    // initiator" row.
    const struct {
        const char* name;
        HttpResponse game;
        HttpResponse challenge;
        const char* reason;
    } cases[] = {
        {"not JSON", completed("<html>down</html>"), completed("<html>down</html>"), "not a JSON object"},
        {"no result", completed(R"({"response_code":200})"), completed(R"({"response_code":200,"result":[]})"),
         "no result"},
        {"error code", completed(reply(gameResult, 500)), completed(reply(challengeResult(9, "ACCEPTED"), 500)),
         "response_code 500"},
        {"code as other text", completed(reply(gameResult, "200 OK")), completed(reply(challengeResult(9, "X"), "")),
         "no response_code"},
        {"no initiator", completed(reply(gameResult, 400)), completed(reply(noInitiator)), ""},
        {"network", network, network, "network error"},
        {"security", security, security, "security error"},
    };
    for (const auto& c : cases) {
        log.clear();
        failures.clear();
        // New records in each round, so that a change made by one case can't hide in the next.
        auto game = newGame(11, 22, entry("10"), entry("0"));
        game->gameId = 501;
        auto challenge = std::make_shared<SocialChallengeVO>(game, 11);
        challenge->challengeId = 7;
        challenge->status = "INITIATORPLAYING";
        // The payloads taken before the calls serve as snapshots for the comparison after the
        // failure.
        const Json::Value gameBefore = game->payloadObject();
        const Json::Value challengeBefore = challenge->payloadObject();

        service->updateGame(game);
        service->updateChallenge(challenge);
        const auto out = sent();
        ASSERT_EQ(out.size(), 2u) << c.name;
        // Goes to the transport directly, because answer() can only wrap a body as completed,
        // while two rows need a network or security outcome. The game is answered first, which
        // fixes the order of the failures.
        http->respond(out[0].first, c.game);
        http->respond(out[1].first, c.challenge);
        drain();

        EXPECT_TRUE(log.empty()) << c.name;
        EXPECT_EQ(game->payloadObject(), gameBefore) << c.name;
        EXPECT_EQ(challenge->payloadObject(), challengeBefore) << c.name;
        ASSERT_EQ(failures.size(), 2u) << c.name;
        EXPECT_EQ(failures[0].path, "game/update") << c.name;
        EXPECT_EQ(failures[0].game, game) << c.name;
        EXPECT_EQ(failures[1].path, "challenge/update") << c.name;
        EXPECT_EQ(failures[1].challenge, challenge) << c.name;
        EXPECT_NE(failures[1].reason.find(c.reason), std::string::npos) << c.name << ": " << failures[1].reason;
    }
}

// Blanks around the number are accepted, so " 200 " passes, whereas "200 OK" in the failure table
// does not.
TEST_F(TarvoGameAndChallengeServiceTest, ACodeOf200AsNumericTextCounts) {
    auto game = newGame(11, 22, entry("10"), entry("0"));
    service->updateGame(game);
    answer("game/update", Json::write({{"response_code", " 200 "}, {"result", {{"id", 501}}}}));
    EXPECT_EQ(log, std::vector<std::string>{"game 501"});
}

TEST_F(TarvoGameAndChallengeServiceTest, AGetAnswersANewCurrentGameAndAFailureNamesTheGameId) {
    service->getGame(501);
    EXPECT_EQ(envelope(sent()[0].second)["payload"], Json::parse(R"({"gameId":501})").value());
    answer("game/get", reply({{"id", 501}, {"data", ""}, {"creationDate", 5},
                              {"gameData", {{"11", entry("10")}, {"22", entry("12")}}}, {"users", {11, 22}}}));
    ASSERT_EQ(log, std::vector<std::string>{"loaded 501"});
    ASSERT_TRUE(service->currentGame);
    // The game is built from the reply alone: 22 comes second in users, so its entry with 12
    // becomes game2.
    EXPECT_EQ(service->currentGame->game2, entry("12"));

    service->getGame(404);
    answer("game/get", R"({"response_code":404,"error":{"message":"no such game"}})");
    ASSERT_EQ(failures.size(), 1u);
    // A failed get has no game record to hand back, so the failure carries the requested id
    // instead.
    EXPECT_EQ(failures[0].gameId, 404);
    // The failed get leaves the game loaded before it as the current one.
    EXPECT_EQ(service->currentGame->gameId, 501);
}

TEST_F(TarvoGameAndChallengeServiceTest, AListLeavesOutChallengesItCannotShow) {
    service->listChallenges();
    EXPECT_EQ(envelope(sent()[0].second)["payload"], Json::Value::object());
    Json::Value noData = challengeResult(8, "ACCEPTED");
    noData.erase("gameData");
    // Four entries go in and two come out: 8 has no gameData and "junk" is not an object. Both are
    // dropped without failing the list, and 7 and 9 keep their order.
    answer("challenge/list", reply({challengeResult(7, "OPPONENTCHALLENGED"), noData, "junk",
                                    challengeResult(9, "COMPLETED")}));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 2u);
    EXPECT_EQ(lists[0][0]->challengeId, 7);
    EXPECT_EQ(lists[0][1]->status, "COMPLETED");
    EXPECT_EQ(lists[0][1]->user, alice);
    // The entry names related game 501, yet listing doesn't load it, so the game stays null.
    EXPECT_EQ(lists[0][1]->game, nullptr);
    EXPECT_EQ(lists[0][1]->challengedUsers(), std::vector<std::int32_t>{22});

    // An empty list is a valid answer and still raises the signal, which is why the second entry
    // exists.
    service->listChallenges();
    answer("challenge/list", reply(Json::Value::array()));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[1].empty());
}

// Without an argument updateGame() falls back on the current game. None has been set here, so the
// call ends in a trace and no request.
TEST_F(TarvoGameAndChallengeServiceTest, NothingToUpdateSendsNothing) {
    test::TraceCapture traces;
    service->updateGame();
    service->updateChallenge(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(traces.text().find("no game found, also currentGame was empty"), std::string::npos);
}

TEST_F(TarvoGameAndChallengeServiceTest, ACallWithoutATransportFailsOnTheNextTurn) {
    Service offline(nullptr, &queue, interfaces);
    std::vector<std::string> paths;
    offline.challengeFailedSignal.add([&](const Service::Failure& f) { paths.push_back(f.path); }).release();
    offline.listChallenges();
    // The failure must not be raised inside the call itself; it waits in the queue until drain().
    EXPECT_TRUE(paths.empty());
    drain();
    EXPECT_EQ(paths, std::vector<std::string>{"challenge/list"});
}

TEST_F(TarvoGameAndChallengeServiceTest, TracesCarryNoTokenEnvelopeOrReplyBody) {
    test::TraceCapture traces;
    auto game = newGame(11, 22, entry("0"), entry("0"));
    service->createGame(game);
    // The marker is placed in a successful reply, in one refused for its code and in one that
    // isn't JSON, so all three ways through the reply handling are covered.
    answer("game/create", reply({{"id", 501}, {"data", "reply-body-marker"}}));
    answer("challenge/create", R"({"response_code":500,"result":{"secret":"reply-body-marker"}})");
    service->listChallenges();
    answer("challenge/list", "not json reply-body-marker");

    const std::string text = traces.text();
    // These two checks prove that traces were captured at all; with an empty text the searches
    // below would pass for nothing.
    EXPECT_NE(text.find("[TarvoGameAndChallengeService] :: game/create :: completed"), std::string::npos) << text;
    EXPECT_NE(text.find("[TarvoGameAndChallengeService] :: challenge/create :: failed"), std::string::npos) << text;
    for (const char* secret : {"session-token-alice", "reply-body-marker", "messageDigest", "payload", "deviceId"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in\n" << text;
}

}  // namespace
}  // namespace tarvo::puzzle
