// What the game and challenge records send, and how they read what they receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/SocialRecords.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeTO.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;
using test::entry;
using test::friendRecord;
using test::newGame;
using test::player;

// Keys come out in stored order, so comparing the result with a list checks the order of the
// payload as well as its content.
std::vector<std::string> keys(const Json::Value& o) {
    std::vector<std::string> out;
    for (const auto& [key, value] : o.items()) out.push_back(key);
    return out;
}

class SocialPayloadTest : public ::testing::Test {
protected:
    // The graph address is set before Alice is made, since her picture address is expected under
    // it.
    void SetUp() override {
        DeploySettings::current() = DeploySettings{};
        DeploySettings::current().facebookGraphUrl = "http://graph.test/";
        alice = player(11, "Alice", "100011");
    }
    void TearDown() override { DeploySettings::current() = DeploySettings{}; }

    // A challenge as the service makes it when game/create has been answered.
    std::shared_ptr<SocialChallengeVO> createdChallenge(const std::shared_ptr<SocialGameVO>& game) {
        // The setter receives both players of the game; the challenge itself leaves the initiator
        // out when it is asked for the challenged users.
        auto challenge = std::make_shared<SocialChallengeVO>(game, alice->tarvoUserId);
        challenge->user = alice;
        challenge->facebookinitiatedBy = alice;
        challenge->setChallengedUsers(game->users());
        return challenge;
    }

    std::shared_ptr<UserVO> alice;
    // The opponent as a friend record, in the form a game entry stores it and a payload sends it.
    const Json::Value bob = friendRecord("Bob", "100022");
};

TEST_F(SocialPayloadTest, GamePayloadCarriesTheGameIdOnlyOnceItIsSet) {
    // Player 11 started the game against 22. The initiator's entry holds the opponent's friend
    // record; the other entry has none.
    auto game = newGame(11, 22, entry("0", bob), entry("0"));
    const Json::Value create = game->payloadObject();
    EXPECT_EQ(keys(create), (std::vector<std::string>{"users", "status", "gameData"}));
    // Player ids are numbers in "users" but texts as keys of "gameData", because JSON keys are
    // texts.
    EXPECT_EQ(create["users"], Json::Value::array({11, 22}));
    EXPECT_EQ(create["status"], "");
    EXPECT_EQ(keys(create["gameData"]), (std::vector<std::string>{"11", "22"}));
    EXPECT_EQ(create["gameData"]["11"], entry("0", bob));

    // The id is optional, and having a value is what counts. A test against 0 would drop this key.
    game->gameId = 0;  // set, even to 0
    EXPECT_EQ(game->payloadObject()["gameId"], 0);
    game->gameId = 501;
    EXPECT_EQ(keys(game->payloadObject()), (std::vector<std::string>{"users", "status", "gameData", "gameId"}));
}

TEST_F(SocialPayloadTest, GameEntriesFollowTheUsersAndTheData) {
    SocialGameVO game;
    // The data may arrive before the users. Until the users are known nothing says which entry
    // belongs to whom, so the entries stay null and are matched when setUsers is called.
    game.setGameData({{"22", entry("40")}, {"11", entry("30")}});
    EXPECT_TRUE(game.game1.is_null()) << "no users yet";
    game.setUsers({11, 22});
    // The first user gets game1 and the second game2, whatever the order of the data: 22 was
    // listed first here, yet 11 comes first.
    EXPECT_EQ(game.game1, entry("30"));
    EXPECT_EQ(game.game2, entry("40"));
    // Rebuilt from the entries, initiator first.
    EXPECT_EQ(keys(game.gameData()), (std::vector<std::string>{"11", "22"}));

    // An entry missing: the data as it was set.
    game.setGameData({{"11", entry("31")}, {"99", entry("1")}});
    EXPECT_TRUE(game.game2.is_null());
    EXPECT_EQ(keys(game.gameData()), (std::vector<std::string>{"11", "99"}));

    EXPECT_EQ(SocialGameVO::idsFromJSON(nullptr), std::nullopt);
    // Numeric text is converted and unreadable values become 0 instead of being dropped, so
    // positions are kept. 4294967307 is 2^32 + 11 and wraps to 11 in 32 bits.
    const Json::Value mixed = Json::parse(R"([11, "22", 4294967307, "x", null])").value();
    EXPECT_EQ(SocialGameVO::idsFromJSON(&mixed), (std::vector<std::int32_t>{11, 22, 11, 0, 0}));

    // A game entry is enough to restore the selected puzzle: its stored id, the puzzle item with
    // its titles, and the state with the elapsed time as text.
    const auto selected = SocialGameVO::selectedPuzzleVOFromGameObject(entry("75"));
    EXPECT_EQ(selected->storedId(), "1700000000000");
    ASSERT_TRUE(selected->puzzleItemVO && selected->stateVO);
    EXPECT_EQ(selected->puzzleItemVO->titleFor("fr"), "Le port");
    EXPECT_EQ(selected->stateVO->time, "75");
}

TEST_F(SocialPayloadTest, ACreatedChallengeSendsTheGamesDataAndOnlyTheFourInitiatorKeys) {
    // The first argument of an entry is the time and the last the number of pieces, both as text.
    // The payload below must carry the pieces as the number 40.
    auto game = newGame(11, 22, entry("0", bob, "40"), entry("0"));
    game->gameId = 501;
    // The creation date of the game becomes the start of the challenge in the payload.
    game->creationDate = 1700000000;
    const Json::Value payload = createdChallenge(game)->payloadObject();

    // There is no "challengeId" here, since this challenge has not been given one.
    EXPECT_EQ(keys(payload), (std::vector<std::string>{"gameData", "initiatedBy", "challengedUsers", "status"}));
    EXPECT_EQ(payload["initiatedBy"], 11);
    EXPECT_EQ(payload["challengedUsers"], Json::Value::array({22})) << "never the initiator";
    // An unset status is sent as null by a challenge, whereas a game sends an empty text.
    EXPECT_TRUE(payload["status"].is_null());
    const Json::Value& data = payload["gameData"];
    EXPECT_EQ(keys(data), (std::vector<std::string>{"relatedGameId", "piecesCount", "challengeDidStartSince",
                                                    "puzzleNames", "facebookOpponent", "facebookinitiatedBy",
                                                    "winnerTimeInSeconds", "loserTimeInSeconds", "winnerTarvoUserId"}));
    EXPECT_EQ(data["relatedGameId"], 501);
    EXPECT_EQ(data["piecesCount"], 40);
    EXPECT_EQ(data["challengeDidStartSince"], 1700000000);
    // The titles come from the puzzle stored in the game entry, one for each language.
    EXPECT_EQ(data["puzzleNames"], Json::parse(R"({"en":"Harbour","fr":"Le port"})").value());
    EXPECT_EQ(data["facebookOpponent"], bob);
    // Alice's record is cut down to these four keys before it leaves. Adding a field to the user
    // record must not add it here.
    EXPECT_EQ(data["facebookinitiatedBy"], Json::parse(R"({"name":"Alice","facebookId":"100011","tarvoUserId":11,
                                                            "avatarUrl":"http://graph.test/100011/picture"})").value())
        << "no token, e-mail or device id";
}

TEST_F(SocialPayloadTest, ChallengedUsersNeverHoldTheInitiator) {
    // A challenge can be made without a game; the initiator alone is enough for this rule.
    SocialChallengeVO challenge(nullptr, 11);
    challenge.setChallengedUsers({11, 22, 11});
    EXPECT_EQ(challenge.challengedUsers(), std::vector<std::int32_t>{22});
    EXPECT_EQ(challenge.payloadObject()["challengedUsers"], Json::Value::array({22}));
    // The setter keeps the full list and the filter runs on reading. With 22 as the initiator, the
    // stored 11, 22, 11 now reads as 11, 11, which also shows that repeats are not removed.
    challenge.initiatedBy = 22;
    EXPECT_EQ(challenge.challengedUsers(), (std::vector<std::int32_t>{11, 11}));
}

TEST_F(SocialPayloadTest, AReceivedOpponentWinsOverTheLocalEntry) {
    const Json::Value received = {{"relatedGameId", 501}, {"facebookOpponent", friendRecord("Bob", "100022")},
                                  {"facebookinitiatedBy", alice->toWireJSON()}};
    // The local entry has either no opponent or a different one, and neither may replace the
    // received Bob.
    const Json::Value locals[] = {nullptr, friendRecord("Carol", "100033")};
    for (const auto& local : locals) {
        auto challenge = createdChallenge(newGame(11, 22, entry("0", local), entry("0")));
        challenge->gameData = SocialChallengeVO::socialChallengeForObject(&received);
        EXPECT_EQ(challenge->payloadObject()["gameData"]["facebookOpponent"], friendRecord("Bob", "100022")) << local;
    }
    // Without a received one, the entry's.
    auto fresh = createdChallenge(newGame(11, 22, entry("0", friendRecord("Carol", "100033")), entry("0")));
    // With nothing received, the opponent comes from the initiator's own game entry.
    EXPECT_EQ(fresh->payloadObject()["gameData"]["facebookOpponent"]["name"], "Carol");
}

TEST_F(SocialPayloadTest, TheResultIsSentAsSetUnlessOneWasReceived) {
    // A tie has winner 0 and equal times. In the last row the received winner 11 and time 60
    // replace 22 and 75, but the received loser time is 0, so the 90 set on the challenge is sent.
    // The choice is made for each value, not for the result as a whole.
    const struct {
        const char* name;
        std::int32_t winner, winnerTime, loserTime;  // set on the challenge
        Json::Value received;                        // the received result, if any
        std::int32_t sentWinner, sentWinnerTime, sentLoserTime;
    } cases[] = {
        {"tie", 0, 75, 75, nullptr, 0, 75, 75},
        {"opponent faster", 22, 75, 90, nullptr, 22, 75, 90},
        {"received wins", 22, 75, 90,
         {{"winnerTarvoUserId", 11}, {"winnerTimeInSeconds", 60}, {"loserTimeInSeconds", 0}}, 11, 60, 90},
    };
    for (const auto& c : cases) {
        auto challenge = createdChallenge(newGame(11, 22, entry("75", bob), entry("90")));
        if (!c.received.is_null()) {
            Json::Value received = c.received;
            received["facebookinitiatedBy"] = alice->toWireJSON();
            challenge->gameData = SocialChallengeVO::socialChallengeForObject(&received);
        }
        // Set after the received data, so the outcome does not come from the order of the
        // assignments.
        challenge->winnerTarvoUserId = c.winner;
        challenge->winnerTimeInSeconds = c.winnerTime;
        challenge->loserTimeInSeconds = c.loserTime;
        const Json::Value data = challenge->payloadObject()["gameData"];
        EXPECT_EQ(data["winnerTarvoUserId"], c.sentWinner) << c.name;
        EXPECT_EQ(data["winnerTimeInSeconds"], c.sentWinnerTime) << c.name;
        EXPECT_EQ(data["loserTimeInSeconds"], c.sentLoserTime) << c.name;
    }
}

TEST_F(SocialPayloadTest, AListedChallengeSendsItsReceivedDataBackUnchanged) {
    // As challenge/list delivers it: an initiator record with a key too many.
    const Json::Value received = Json::parse(R"({
        "relatedGameId": 501, "piecesCount": 15, "challengeDidStartSince": 1700000000,
        "puzzleNames": {"en": "Harbour", "nl": "Haven"},
        "facebookOpponent": {"name": "Bob", "fid": "100022", "imageUrl": "http://graph.test/100022/picture", "installed": true},
        "facebookinitiatedBy": {"name": "Alice", "facebookId": "100011", "tarvoUserId": 11,
                                "avatarUrl": "http://graph.test/100011/picture", "email": "alice@example.test"},
        "winnerTimeInSeconds": 75, "loserTimeInSeconds": 90, "winnerTarvoUserId": 22})").value();
    // No game is attached, so everything in the payload's game data has to come from the received
    // record.
    SocialChallengeVO challenge;
    challenge.initiatedBy = 11;
    challenge.setChallengedUsers({11, 22});
    challenge.challengeId = 7;
    challenge.status = "COMPLETEDSEEN";
    challenge.gameData = SocialChallengeVO::socialChallengeForObject(&received);

    // The expected data is the received one without the e-mail address, since reading the
    // initiator keeps only the keys that are sent. The Dutch title stays, as the titles are passed
    // on as received.
    Json::Value expected = received;
    expected["facebookinitiatedBy"].erase("email");
    const Json::Value payload = challenge.payloadObject();
    EXPECT_EQ(payload["gameData"], expected);
    // The challenge id is added at the end once it is set, in the same way as a game adds its own.
    EXPECT_EQ(keys(payload), (std::vector<std::string>{"gameData", "initiatedBy", "challengedUsers", "status",
                                                       "challengeId"}));
    EXPECT_EQ(payload["challengeId"], 7);
    EXPECT_EQ(payload["status"], "COMPLETEDSEEN");

    // With neither a game nor received data the key is left out, not sent as null or as an empty
    // object.
    SocialChallengeVO bare;
    EXPECT_FALSE(bare.payloadObject().contains("gameData")) << "nothing received, nothing sent";
}

TEST_F(SocialPayloadTest, TheOpponentAndTheInitiatorOfAChallengeDataAreWrittenOnce) {
    // For both people the first value set stays and a later one is ignored without an error. Code
    // that fills such a record must therefore set the right one first.
    SocialChallengeTO to;
    to.setFacebookOpponent(FacebookFriendVO::facebookFriendForObject(&bob));
    to.setFacebookOpponent(std::make_shared<FacebookFriendVO>());
    EXPECT_EQ(to.facebookOpponent()->name, "Bob");
    to.setFacebookinitiatedBy(alice);
    to.setFacebookinitiatedBy(player(33, "Carol", "100033"));
    // Compares pointers, so the record must still hold the very same user object and not an equal
    // copy.
    EXPECT_EQ(to.facebookinitiatedBy(), alice);
}

TEST_F(SocialPayloadTest, AUserReadFromAPeerTakesItsPicturesFromItsIdAndOnlyWebAddresses) {
    UserVO user;
    // Setting the id fills both picture addresses; the big one differs only by the width in its
    // query.
    user.setFacebookId("100011");
    EXPECT_EQ(user.avatarUrl, "http://graph.test/100011/picture");
    EXPECT_EQ(user.bigImageUrl, "http://graph.test/100011/picture?width=150");

    const Json::Value wire = Json::parse(R"({"name":"Alice","facebookId":"100011","tarvoUserId":"11",
                                             "avatarUrl":"https://cdn.test/alice.png"})").value();
    // A received avatar address replaces the one made from the id, while the big picture still
    // comes from the id. The user id arrives as text here and is read as a number.
    const auto read = UserVO::userForObject(&wire);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tarvoUserId, 11);
    EXPECT_EQ(read->avatarUrl, "https://cdn.test/alice.png");
    EXPECT_EQ(read->bigImageUrl, "http://graph.test/100011/picture?width=150");

    const Json::Value hostile = {{"facebookId", "1"}, {"avatarUrl", "file:///etc/passwd"}};
    // The refused address leaves the avatar empty: the record does not fall back to the picture of
    // id 1.
    EXPECT_EQ(UserVO::userForObject(&hostile)->avatarUrl, "");
    // Anything but an object gives no user, just as a missing value does.
    const Json::Value text = "not a record";
    EXPECT_EQ(UserVO::userForObject(&text), nullptr);
    EXPECT_EQ(UserVO::userForObject(nullptr), nullptr);
}

TEST(SocialChallengeVO, TheWinnerRuleGivesTheFasterPlayerTheWinAndEqualTimesATie) {
    struct Case {
        std::int32_t player, initiator;  // whole seconds
        std::int32_t winner, winnerTime, loserTime;
    };
    // The challenged player is 22, the initiator 11.
    const Case cases[] = {{70, 70, 0, 70, 70}, {69, 70, 22, 69, 70}, {71, 70, 11, 70, 71}, {0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SocialChallengeVO challenge;
        // The arguments are two pairs of id and time, the challenged player first. All are plain
        // numbers, so swapping them would go unnoticed by the compiler.
        challenge.decideWinner(22, c.player, 11, c.initiator);
        EXPECT_EQ(challenge.winnerTarvoUserId, c.winner) << c.player << " vs " << c.initiator;
        EXPECT_EQ(challenge.winnerTimeInSeconds, c.winnerTime);
        EXPECT_EQ(challenge.loserTimeInSeconds, c.loserTime);
    }
    SocialGameVO game;
    game.setUsers({11, 22});
    // One time is a text and the other a number; both must be read as whole seconds.
    game.setGameData({{"11", {{"stateVO", {{"time", "95"}}}}}, {"22", {{"stateVO", {{"time", 61}}}}}});
    EXPECT_EQ(game.timeInSecondsOf(11), 95);
    EXPECT_EQ(game.timeInSecondsOf(22), 61);
    // A player who is not in the game has the time 0, which the caller cannot tell from a real 0.
    EXPECT_EQ(game.timeInSecondsOf(33), 0);
}

}  // namespace
}  // namespace tarvo::puzzle
