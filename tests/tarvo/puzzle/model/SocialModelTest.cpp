#include "tarvo/puzzle/model/SocialModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvo/puzzle/model/SocialModelFixture.h"
#include "tarvo/puzzle/model/SocialRecords.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;
using test::FakeSocialNetworkClient;
using C = TarvoWebServiceConstants;

class SocialModelTest : public test::SocialModelFixture {
protected:
    void SetUp() override {
        SocialModelFixture::SetUp();
        connections += model->authenticationDidCompletedForUser.add([this](const auto&) { log.push_back("completed"); });
        connections += model->authenticationDidFailedSignal.add(
            [this](const Json::Value& e) { log.push_back("failed " + Json::write(e)); });
        connections += model->authenticationUpdatedForUser.add(
            [this](const auto& u) { log.push_back("updated " + std::to_string(u->tarvoUserId)); });
        connections += model->facebookIdForTarvoIdDidCompletedWithResultSignal.add(
            [this](const Json::Value& r) { log.push_back("lookup " + Json::write(r)); });
        connections += model->connectionError.add([this](const std::string& path) { log.push_back("connection " + path); });
        connections += model->deviceTokenUpdatedSignal.add([this] { log.push_back("token"); });
    }
    std::vector<std::string> log;
};

TEST_F(SocialModelTest, ARegisterWithoutBackendIdLooksUpTheOwnIdAndUpdatesTheUser) {
    logIn("100011", "Alice");
    const auto registers = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER);
    ASSERT_EQ(registers.size(), 1u);
    EXPECT_EQ(payloadOf(registers[0].second),
              Json::Value({{"type", "facebook"}, {"facebookId", "100011"}, {"accessToken", "facebook-token"}}));
    EXPECT_FALSE(Json::parse(registers[0].second.body)->contains("accessToken")) << "register goes without a session";

    answer(registers[0].first, reply(200, {{"accessToken", "session-1"}, {"deviceId", "dev"}, {"userId", 0}}));
    EXPECT_TRUE(model->loggedIn);
    EXPECT_EQ(model->user->sessionToken, "session-1");
    EXPECT_EQ(games->user, model->user);
    const auto lookups = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID);
    ASSERT_EQ(lookups.size(), 1u) << "the own lookup";
    EXPECT_EQ(Json::parse(lookups[0].second.body)->value("accessToken", ""), "session-1");

    answer(lookups[0].first, reply(200, {{"userId", "42"}, {"facebookId", "100011"}}));
    EXPECT_EQ(log, (std::vector<std::string>{"completed", "updated 42"})) << "not the lookup answer signal";
    EXPECT_EQ(model->user->tarvoUserId, 42);
    EXPECT_EQ(games->user->tarvoUserId, 42);
}

TEST_F(SocialModelTest, AFriendLookupAnswersItsResultNullOnA400AndNothingOn401OrAnUnreadableReply) {
    signIn(7);
    log.clear();
    struct Case {
        std::string body;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {reply(200, {{"userId", 9}, {"facebookId", "100022"}}), {R"(lookup {"userId":9,"facebookId":"100022"})"}},
        {reply(400, nullptr, "no player"), {"lookup null"}},
        {reply(401, nullptr, "bad session"), {}},
        {"<html>down</html>", {}},
        {reply(500, nullptr), {}},
    };
    for (const Case& c : cases) {
        log.clear();
        model->facebookIdForTarvoId("100022");
        answer(sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID).back().first, c.body);
        EXPECT_EQ(log, c.expected) << c.body;
    }
    EXPECT_TRUE(analyticsHas("Social", "log no player"));
    EXPECT_TRUE(analyticsHas("Social", "log bad session"));
}

TEST_F(SocialModelTest, ARefusedOwnLookupDoesNotAnswerAFriendsPendingLookup) {
    logIn();
    answer(sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER)[0].first,
           reply(200, {{"accessToken", "s"}, {"deviceId", "d"}, {"userId", 0}}));
    const auto own = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID).back().first;
    model->facebookIdForTarvoId("100022");
    const auto friendLookup = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID).back().first;
    log.clear();

    answer(own, reply(400, nullptr, "not registered yet"));
    EXPECT_TRUE(log.empty()) << "a false \"no backend account\" for the friend";
    answer(friendLookup, reply(200, {{"userId", 9}, {"facebookId", "100022"}}));
    EXPECT_EQ(log, (std::vector<std::string>{R"(lookup {"userId":9,"facebookId":"100022"})"}));
    EXPECT_EQ(model->user->tarvoUserId, 0);
}

TEST_F(SocialModelTest, OnlyTheLatestRegistersReplyIsApplied) {
    client->loggedIn = true;
    model->authenticate();
    client->respond("me", profile("100011", "Alice"));
    const auto first = model->user;
    client->respond("me", profile("100011", "Alice"));
    const auto second = model->user;
    ASSERT_NE(first, second) << "a new record on every profile answer";
    const auto registers = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER);
    ASSERT_EQ(registers.size(), 2u);

    answer(registers[1].first, reply(200, {{"accessToken", "newer"}, {"deviceId", "d"}, {"userId", 5}}));
    test::TraceCapture traces;
    answer(registers[0].first, reply(200, {{"accessToken", "older"}, {"deviceId", "d"}, {"userId", 5}}));
    EXPECT_EQ(model->user, second);
    EXPECT_EQ(second->sessionToken, "newer");
    EXPECT_EQ(games->user, second);
    EXPECT_EQ(log, (std::vector<std::string>{"completed"}));
    EXPECT_NE(traces.text().find("earlier register"), std::string::npos);
    EXPECT_EQ(traces.text().find("older"), std::string::npos);

    // Nor does an older failure log the newer session out.
    client->respond("me", profile("100011", "Alice"));
    client->respond("me", profile("100011", "Alice"));
    const auto more = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER);
    answer(more[1].first, reply(200, {{"accessToken", "newest"}, {"deviceId", "d"}, {"userId", 5}}));
    answer(more[0].first, reply(401, nullptr, "refused"));
    EXPECT_TRUE(model->loggedIn);
}

TEST_F(SocialModelTest, AFailedRegisterLogsOutWithTheErrorObject) {
    signIn(5);
    ASSERT_TRUE(model->loggedIn);
    log.clear();
    for (const std::string& body : {reply(401, nullptr, "token refused"), std::string("not json")}) {
        client->respond("me", profile("100011", "Alice"));
        answer(sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER).back().first, body);
        EXPECT_FALSE(model->loggedIn);
    }
    EXPECT_EQ(log, (std::vector<std::string>{R"(failed {"message":"token refused"})", "failed null"}));
}

TEST_F(SocialModelTest, AProfileWhileTheNetworkHoldsNoUserFailsWithoutARegister) {
    client->loggedIn = true;
    model->authenticate();
    client->loggedIn = false;
    client->respond("me", profile("100011", "Alice"));
    EXPECT_TRUE(sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER).empty());
    EXPECT_EQ(log, (std::vector<std::string>{R"(failed {"error":"User was not loggedIn to Facebook","code":1})"}));
    EXPECT_TRUE(analyticsHas("Social", "Login"));
}

TEST_F(SocialModelTest, AuthenticateWithoutALoggedInUserAsksNothing) {
    model->authenticate();
    EXPECT_TRUE(client->requests.empty());
    client->loggedIn = true;
    model->authenticate();
    EXPECT_EQ(client->requests, (std::vector<std::string>{"me"}));
}

TEST_F(SocialModelTest, ANetworkFailureOfAnAccountCallIsAConnectionErrorOnly) {
    logIn();
    http->respond(sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER)[0].first, test::networkError());
    drain();
    EXPECT_EQ(log, (std::vector<std::string>{"connection account/register"}));
    EXPECT_TRUE(analyticsHas("Social", "Connection IO error"));
    EXPECT_FALSE(model->loggedIn);
}

TEST_F(SocialModelTest, TheDeviceTokenIsRegisteredOnlyOnA200AndNeverTraced) {
    test::TraceCapture traces;
    signIn(5);
    const std::string token = "f00dfeedf00dfeedf00dfeedf00dfeedf00dfeedf00dfeedf00dfeedf00dfeed";
    model->setAnonymousDeviceToken(token, "nl");
    auto sent = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_SET_DEVICE_TOKEN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(payloadOf(sent[0].second), Json::Value({{"deviceToken", token}, {"type", "iOS"}, {"lang", "nl"}}));
    EXPECT_FALSE(Json::parse(sent[0].second.body)->contains("accessToken"));
    log.clear();
    for (const std::string& body : {reply(500, nullptr, "down"), reply(401, nullptr), std::string("<html/>"),
                                    reply(200, Json::Value::object())}) {
        model->setDeviceToken(token, "nl");
        sent = sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_SET_DEVICE_TOKEN);
        EXPECT_EQ(Json::parse(sent.back().second.body)->value("accessToken", ""), "session-Alice");
        answer(sent.back().first, body);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"token"}));
    EXPECT_EQ(traces.text().find(token), std::string::npos);
    EXPECT_EQ(traces.text().find("session-Alice"), std::string::npos);
    EXPECT_EQ(traces.text().find("facebook-token"), std::string::npos);
}

TEST_F(SocialModelTest, FriendsAreSortedInCodePointOrder) {
    signIn(5);
    int loaded = 0;
    connections += model->friendsLoadedResultSignal.add([&] { ++loaded; });
    model->getFriends();
    ASSERT_EQ(client->requests.back(), "me/friends");
    client->respond("me/friends", R"({"data": [{"id": "3", "name": "bea"}, {"id": "1", "name": "Zoe", "installed": true},
        {"id": "4", "name": "Émile"}, {"id": "2", "name": "Anna", "installed": true}, {"id": "5", "name": "anna"}]})");
    ASSERT_EQ(loaded, 1);
    std::vector<std::string> names;
    for (const auto& f : model->friends) names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Zoe", "anna", "bea", "Émile"}));
    EXPECT_EQ(model->friendsWhoHasInstalledTheApplication, model->friends);
    EXPECT_TRUE(model->friends[0]->installed);
    EXPECT_FALSE(model->friends[2]->installed);
    EXPECT_EQ(model->friends[0]->imageUrl, DeploySettings::current().facebookGraphUrl + "2/picture");

    // Only the one request it asked for: a later friends answer is not taken.
    client->respond("me/friends", R"({"data": []})");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(model->friends.size(), 5u);
}

TEST_F(SocialModelTest, AFriendsAnswerWhileLoggedOutIsDropped) {
    signIn(5);
    int loaded = 0;
    connections += model->friendsLoadedResultSignal.add([&] { ++loaded; });
    model->getFriends();
    client->loggedIn = false;
    client->respond("me/friends", R"({"data": [{"id": "1", "name": "Zoe"}]})");
    EXPECT_EQ(loaded, 0);
}

// One challenge in the list: its status and whether the player made it.
std::shared_ptr<SocialChallengeVO> challenge(const std::string& status, bool own, const std::shared_ptr<UserVO>& me) {
    auto c = std::make_shared<SocialChallengeVO>(nullptr, own ? me->tarvoUserId : 99);
    c->status = status;
    c->user = me;
    return c;
}

TEST_F(SocialModelTest, DisplayOrderAndBadgeOverEveryStatusOwnAndOther) {
    const auto me = test::player(7, "Alice", "100011");
    struct Row {
        const char* status;
        bool own;
        int pass;   // 0: left out
        int badge;  // what it adds to the badge
    };
    const Row rows[] = {
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_IS_PENDING, false, 0, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_IS_PENDING, true, 0, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING, false, 3, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING, true, 3, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED, false, 1, 1},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED, true, 4, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED, false, 2, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED, true, 2, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_REJECTED, false, 0, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_REJECTED, true, 0, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING, false, 2, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING, true, 2, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED, false, 5, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED, true, 5, 1},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED_SEEN, false, 6, 0},
        {C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED_SEEN, true, 6, 0},
    };
    // Each row alone, then all rows together, listed backwards: passes keep the given order.
    SocialModel::ChallengeList all;
    int badge = 0;
    for (const Row& row : rows) {
        const auto c = challenge(row.status, row.own, me);
        SCOPED_TRACE(std::string(row.status) + (row.own ? " own" : " other"));
        EXPECT_EQ(model->getOrderdList({c}).size(), row.pass == 0 ? 0u : 1u);
        EXPECT_EQ(model->getCompletedAndChallengedGamesBadge({c}), row.badge);
        all.insert(all.begin(), c);
        badge += row.badge;
    }
    const auto ordered = model->getOrderdList(all);
    std::vector<int> passes;
    for (const auto& c : ordered)
        for (std::size_t i = 0; i < std::size(rows); ++i)
            if (all[std::size(rows) - 1 - i] == c) passes.push_back(rows[i].pass);
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 2, 2, 2, 3, 3, 4, 5, 5, 6, 6}));
    // Within a pass the given (backwards) order: the later row of the table first.
    EXPECT_EQ(*ordered[1]->status, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING);
    EXPECT_EQ(model->getCompletedAndChallengedGamesBadge(all), badge);
    EXPECT_EQ(badge, 2);
    EXPECT_TRUE(model->getOrderdList({}).empty());
    EXPECT_EQ(model->getCompletedAndChallengedGamesBadge({}), 0);
}

TEST_F(SocialModelTest, CreateGameWaitsForThePlayersBackendId) {
    logIn();
    answer(sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER)[0].first,
           reply(200, {{"accessToken", "s"}, {"deviceId", "d"}, {"userId", 0}}));
    auto mine = std::make_shared<SelectedPuzzleVO>();
    mine->parseJSON(test::entry("0"));
    model->createGame(22, 0, mine, mine);
    EXPECT_TRUE(sentTo(C::TARVO_WEBSERVICE_CALL_GAME_CREATE).empty()) << "a game of player 0";

    answer(sentTo(C::TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID)[0].first,
           reply(200, {{"userId", 11}, {"facebookId", "100011"}}));
    const auto creates = sentTo(C::TARVO_WEBSERVICE_CALL_GAME_CREATE);
    ASSERT_EQ(creates.size(), 1u);
    const Json::Value payload = payloadOf(creates[0].second);
    EXPECT_EQ(payload["users"], Json::Value({11, 22}));
    EXPECT_EQ(payload["status"], "");
    EXPECT_TRUE(payload["gameData"].contains("11"));
    EXPECT_TRUE(payload["gameData"].contains("22"));
}

TEST_F(SocialModelTest, TheGameServicesAnswersAreRecordedAndPassedOn) {
    signIn(11);
    std::vector<std::string> answers;
    connections += model->currentGameUpdatedSignal.add([&](const auto& g) { answers.push_back("game " + std::to_string(*g->gameId)); });
    connections += model->currentChallengeUpdatedSignal.add([&](const auto& c) {
        answers.push_back("challenge " + std::to_string(c->challengeId.value_or(-1)) +
                          (c == model->currentChallenge ? " current" : ""));
    });
    connections += model->challengeAndGameCreationDidCompleteSignal.add([&](const auto&, const auto&) { answers.push_back("created"); });
    auto mine = std::make_shared<SelectedPuzzleVO>();
    mine->parseJSON(test::entry("0"));
    model->createGame(22, 11, mine, mine);
    answer(sentTo(C::TARVO_WEBSERVICE_CALL_GAME_CREATE)[0].first,
           reply(200, {{"id", 501}, {"data", ""}, {"creationDate", 1700000000}}));
    const Json::Value challengeResult = {
        {"id", 77}, {"status", "PENDING"}, {"timestamp", 1700000001}, {"initiatedBy", 11}, {"challengedUsers", {22}},
        {"gameData", {{"relatedGameId", 501}, {"facebookinitiatedBy", {{"name", "Alice"}, {"tarvoUserId", 11}}}}}};
    answer(sentTo(C::TARVO_WEBSERVICE_CALL_CHALLENGE_CREATE)[0].first, reply(200, challengeResult));
    EXPECT_EQ(answers, (std::vector<std::string>{"game 501", "challenge 77 current", "created"}));
    const auto created = model->currentChallenge;
    ASSERT_TRUE(created && model->currentGame);
    EXPECT_EQ(created->game, model->currentGame);

    // An update of another challenge (a completed-seen mark) leaves the one in play alone.
    answers.clear();
    auto other = std::make_shared<SocialChallengeVO>(nullptr, 22);
    other->challengeId = 78;
    other->status = "COMPLETEDSEEN";
    model->updateChallenge(other);
    Json::Value otherResult = challengeResult;
    otherResult["id"] = 78;
    answer(sentTo(C::TARVO_WEBSERVICE_CALL_CHALLENGE_UPDATE)[0].first, reply(200, otherResult));
    EXPECT_EQ(answers, (std::vector<std::string>{"challenge 78"}));
    EXPECT_EQ(model->currentChallenge, created);

    // updateGameForUser puts the entry under the id and sends the whole game.
    auto later = std::make_shared<SelectedPuzzleVO>();
    later->parseJSON(test::entry("31"));
    model->updateGameForUser(11, later);
    const Json::Value sent = payloadOf(sentTo(C::TARVO_WEBSERVICE_CALL_GAME_UPDATE)[0].second);
    EXPECT_EQ(sent["gameId"], 501);
    EXPECT_EQ(sent["gameData"]["11"]["stateVO"]["time"], "31");
    EXPECT_TRUE(sent["gameData"].contains("22"));

    model->reset();
    EXPECT_FALSE(model->currentChallenge || model->currentGame);
}

TEST_F(SocialModelTest, SocialNetworkErrorsAreRelayedFromTheFirstAuthenticateOn) {
    std::vector<int> codes;
    connections += model->facebookFailedError.add([&](const auto& e) { codes.push_back(e.errorCode); });
    client->emit({.type = FakeSocialNetworkClient::Event::Type::RequestFailed, .errorCode = 5});
    EXPECT_TRUE(codes.empty()) << "before any authenticate";
    client->loggedIn = true;
    model->authenticate();
    model->authenticate();
    client->emit({.type = FakeSocialNetworkClient::Event::Type::RequestFailed, .errorCode = 5, .path = "me"});
    EXPECT_EQ(codes, (std::vector<int>{5})) << "once per event, however often authenticate ran";
}

}  // namespace
}  // namespace tarvo::puzzle
