// The game screen in a speed-puzzle challenge: the player is signed in, the social model
// holds the challenge and its game, and the test plays the backend by hand over the fake
// transport, answer by answer.
#include <gtest/gtest.h>

#include <optional>

#include "GameScreenFixture.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/SocialRecords.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackView.h"

namespace tarvo::puzzle::test {
namespace {

using platform::runtime::HttpRequest;
using platform::runtime::HttpTransport;
using Log = std::vector<std::string>;

// Alice starts the challenges and Bob is challenged. The numbers are the backend's user ids, and
// as text they are also the keys of the players' entries in gameData, such as "22" for Bob.
constexpr std::int32_t kAlice = 11, kBob = 22;
constexpr std::int32_t kGameId = 501, kChallengeId = 77;

// Plays a challenge as a chain of requests. Opening the game may send a challenge/update that
// moves the status, each snap sends a game/update, and the answer to the completing snap's upload
// sends the challenge/update with the result. The answer to that one brings up the panel. Answers
// come only when a test gives them, so it can look at the state between two steps or change their
// order.
class ChallengeGameTest : public GameScreenTest {
protected:
    using Request = std::pair<HttpTransport::RequestId, HttpRequest>;

    void SetUp() override {
        GameScreenTest::SetUp();
        // The answered challenge goes into the same log as sounds and analytics, so tests can
        // compare the order of all of them. The status is optional, and a missing one is logged as
        // empty text.
        connections += socialModel->currentChallengeUpdatedSignal.add([this](const auto& answered) {
            log.push_back("challenge answered " + answered->status.value_or(""));
        });
    }

    // `player` signs in; the social model holds the challenge Alice started against Bob,
    // in `status`, and its game with Alice's entry at `aliceTime` seconds.
    void challenge(std::int32_t player, const std::string& status, const std::string& aliceTime = "70") {
        // Signing in comes first because the challenge takes its user from the social model
        // further down.
        signIn(player);
        auto game = newGame(kAlice, kBob, entry(aliceTime), entry("0"));
        game->gameId = kGameId;
        // The service and the social model are given the same game object, so an uploaded entry
        // and the result worked out from it concern one game.
        context->injector().getInstance<TarvoGameAndChallengeService>()->currentGame = game;
        auto c = aliceChallengesBob(player, status, 0, game);
        c->challengeId = kChallengeId;
        c->user = socialModel->user;
        c->gameData->relatedGameId = kGameId;
        socialModel->currentGame = game;
        socialModel->currentChallenge = c;
    }
    // The network's user logs in and the backend registers them.
    void signIn(std::int32_t id) {
        socialNetwork->loggedIn = true;
        socialModel->authenticate();
        socialNetwork->respond("me", Json::write({{"id", "1000" + std::to_string(id)}, {"name", "Player"}}));
        const auto registers = sentTo("account/register");
        ASSERT_EQ(registers.size(), 1u);
        reply(registers[0].first, {{"accessToken", "session"}, {"deviceId", "device"}, {"userId", id}});
        ASSERT_TRUE(socialModel->loggedIn);
    }

    // The backend requests out to one call path, oldest first.
    std::vector<Request> sentTo(const std::string& path) const {
        std::vector<Request> out;
        for (const auto& p : http->pending())
            if (p.second.url == DeploySettings::current().backendServer + path) out.push_back(p);
        return out;
    }
    static Json::Value payloadOf(const Request& request) {
        const auto envelope = Json::parse(request.second.body);
        // A body that cannot be parsed gives an empty value, so the comparisons that follow fail
        // instead of reading through an empty optional.
        return envelope ? (*envelope)["payload"] : Json::Value();
    }
    void reply(HttpTransport::RequestId id, const Json::Value& result) {
        http->respond(id, completed(Json::write({{"response_code", 200}, {"result", result}})));
        // The frame lets the game take in the answer before the test goes on to check its effects.
        frame();
    }
    // The backend keeps the game as sent, the player's time as `playerTime` when given.
    void answerUpload(const Request& upload, std::optional<std::string> playerTime = std::nullopt) {
        const Json::Value sent = payloadOf(upload);
        Json::Value data = sent["gameData"];
        // Only the signed-in player's entry is changed. With Bob signed in and "69" given,
        // gameData["22"] comes back with 69 seconds whatever his clock showed, so a test can tell
        // the backend's time from the local one.
        if (playerTime) data[std::to_string(socialModel->user->tarvoUserId)]["stateVO"]["time"] = *playerTime;
        reply(upload.first, {{"id", kGameId}, {"data", ""}, {"gameData", data}, {"users", sent["users"]}});
    }
    // The backend takes the challenge as sent.
    void answerChallenge(const Request& update) {
        const Json::Value sent = payloadOf(update);
        reply(update.first, {{"id", kChallengeId},
                             {"status", sent["status"]},
                             {"initiatedBy", sent["initiatedBy"]},
                             {"challengedUsers", {kAlice, kBob}},
                             {"gameData", sent["gameData"]}});
    }

    // Opens the game, answers the opening status move if one was sent, builds the board.
    PuzzleView& openAndBuild() {
        auto& v = open(game("4"));
        // Runs once or not at all, depending on whether opening moved the status. Answering here
        // means that a challenge/update found later belongs to the result.
        for (const auto& move : sentTo("challenge/update")) answerChallenge(move);
        buildAndSettle();
        return v;
    }
    struct Finish {
        Request late;        // the third snap's upload, still unanswered
        Request completing;  // the fourth snap's
    };
    // Snaps all four pieces; the first two uploads are answered at once.
    Finish playToTheEnd() {
        // Leaves two uploads open. Pieces 0 and 1 have theirs answered at once, so one request is
        // pending after each of the first three snaps. Piece 2's stays open, and piece 3's joins
        // it to make two.
        Finish out;
        for (int id : {0, 1, 2, 3}) {
            // Cleared before the last snap, so the log afterwards holds what completing the board
            // set off.
            if (id == 3) log.clear();
            dragFromTrayToItsPlace(id);
            const auto uploads = sentTo("game/update");
            EXPECT_EQ(uploads.size(), id < 3 ? 1u : 2u) << "one upload per snap";
            // A failed EXPECT does not stop the loop, so this keeps the lines below from reading
            // an empty list.
            if (uploads.empty()) continue;
            if (id < 2) answerUpload(uploads[0]);
            if (id == 2) out.late = uploads[0];
            // The list runs from oldest to newest, so the last entry is the fourth snap's and not
            // the late one.
            if (id == 3) out.completing = uploads.back();
        }
        return out;
    }
    // Null until the finished game shows its feedback, which is how the tests tell that no panel
    // is up yet.
    const std::shared_ptr<PuzzleFeedbackView>& panel() const { return view->puzzleMenuView()->feedbackView(); }
    const SocialChallengeVO& current() const { return *socialModel->currentChallenge; }
    void goHome() {
        tap(menuButton("btn_home"));
        frames(2);
    }
};

// A player's opening moves the status from one value only: PENDING for Alice and ACCEPTED for Bob.
// In the other six cases it stays as it was and nothing is sent.
TEST_F(ChallengeGameTest, OpeningMovesEachPlayersStatusOnlyFromItsStartingStatus) {
    struct Case {
        std::int32_t player;
        const char* status;
        const char* moved;  // null: nothing is sent
    } cases[] = {
        {kAlice, "PENDING", "INITIATORPLAYING"},    {kBob, "ACCEPTED", "OPPONENTISPLAYING"},
        {kAlice, "ACCEPTED", nullptr},              {kBob, "PENDING", nullptr},
        {kAlice, "INITIATORPLAYING", nullptr},      {kBob, "OPPONENTISPLAYING", nullptr},
        {kBob, "OPPONENTCHALLENGED", nullptr},      {kBob, "COMPLETED", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " " + c.status);
        challenge(c.player, c.status);
        open(game("4"));
        const auto moves = sentTo("challenge/update");
        if (c.moved) {
            ASSERT_EQ(moves.size(), 1u);
            const Json::Value payload = payloadOf(moves[0]);
            EXPECT_EQ(payload["status"], c.moved);
            EXPECT_EQ(payload["challengeId"], kChallengeId);
            // The local status has already changed here, before the backend has answered the move.
            EXPECT_EQ(current().status, c.moved);
            answerChallenge(moves[0]);
        } else {
            EXPECT_TRUE(moves.empty());
            EXPECT_EQ(current().status, c.status);
        }
        EXPECT_TRUE(sentTo("game/update").empty()) << "nothing is uploaded before a snap";
        // Leaves the game screen, so the next case opens its game from home with a challenge of
        // its own.
        context->injector().getInstance<NavigationSignal>()->dispatch("home");
        frames(2);
    }
}

TEST_F(ChallengeGameTest, SnapsUploadThePlayersEntryAndNothingWritesASaveFile) {
    challenge(kBob, "ACCEPTED");
    openAndBuild();
    dragFromTrayToItsPlace(0);
    const auto uploads = sentTo("game/update");
    ASSERT_EQ(uploads.size(), 1u);
    const Json::Value sent = payloadOf(uploads[0]);
    EXPECT_EQ(sent["gameId"], kGameId);
    const Json::Value& mine = sent["gameData"][std::to_string(kBob)];
    // The upload carries the clock's seconds as text, under the key of the player who made the
    // snap.
    EXPECT_EQ(mine["stateVO"]["time"], std::to_string(puzzleModel->time));
    EXPECT_EQ(mine["stateVO"]["pieces"].size(), 4u);
    EXPECT_EQ(sent["gameData"][std::to_string(kAlice)]["stateVO"]["time"], "70") << "the initiator's entry stands";
    answerUpload(uploads[0]);

    // Going to the background and home write nothing: the last upload stands.
    application.setActive(false);
    application.setActive(true);
    goHome();
    EXPECT_EQ(screenRequests, Log{"home"});
    EXPECT_EQ(navigation->activeScreenID(), "home");
    EXPECT_TRUE(sentTo("game/update").empty());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(saveFileCount(), 0u);
}

// Alice's 70 seconds stand against Bob's time as the backend returns it. At 70 nobody wins and the
// winner's id is 0, at 69 Bob wins by 69 to 70, and at 71 Alice wins by 70 to 71. The panel shows
// Bob's own time even when he loses, so 71 reads 00:01:11.
TEST_F(ChallengeGameTest, TheChallengedPlayersFinishDecidesTheWinnerOnTheTimesTheBackendTook) {
    struct Case {
        const char* bobTime;
        std::int32_t winner, winnerTime, loserTime;
        const char* shown;
        const char* line;
    } cases[] = {
        {"70", 0, 70, 70, "00:01:10", "It's a tie with Alice!"},
        {"69", kBob, 69, 70, "00:01:09", "You beat Alice!"},
        {"71", kAlice, 70, 71, "00:01:11", "Alice was faster this time!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bobTime);
        challenge(kBob, "ACCEPTED", "70");
        auto& v = openAndBuild();
        const auto finish = playToTheEnd();
        // Finished, but nothing shows before the backend's answers.
        EXPECT_EQ(logOf("analytics Puzzle/Action"), Log{"analytics Puzzle/Action completed puzzle"});
        EXPECT_TRUE(logOf("sound puzzleCompleted").empty());
        EXPECT_TRUE(logOf("finished").empty());
        EXPECT_EQ(panel(), nullptr);
        const int stopped = puzzleModel->time;
        seconds(2);
        EXPECT_EQ(puzzleModel->time, stopped) << "the clock stopped";

        // The third snap's answer comes late, with the board unfinished: it does not count.
        answerUpload(finish.late, "3");
        EXPECT_TRUE(sentTo("challenge/update").empty());

        answerUpload(finish.completing, c.bobTime);
        const auto updates = sentTo("challenge/update");
        ASSERT_EQ(updates.size(), 1u);
        const Json::Value sent = payloadOf(updates[0]);
        EXPECT_EQ(sent["status"], "COMPLETED");
        EXPECT_EQ(sent["gameData"]["winnerTarvoUserId"], c.winner);
        EXPECT_EQ(sent["gameData"]["winnerTimeInSeconds"], c.winnerTime);
        EXPECT_EQ(sent["gameData"]["loserTimeInSeconds"], c.loserTime);
        EXPECT_EQ(panel(), nullptr) << "the panel waits for the challenge's answer";

        // From here the log shows what the challenge's answer alone sets off. The list below fixes
        // the order too: the answered challenge comes before the sound, and the sound before the
        // finished signal.
        log.clear();
        answerChallenge(updates[0]);
        EXPECT_EQ(log, (Log{"analytics Social Challenge updated", "challenge answered COMPLETED", "sound puzzleCompleted", "finished",
                            "analytics Puzzle/Action Puzzle done", "analytics Puzzle close tray",
                            "analytics Puzzle puzzle finished", "analytics Puzzle/Action puzzle done - social"}));
        ASSERT_TRUE(panel());
        EXPECT_EQ(panel()->timeField()->text(), c.shown) << "the time the backend took";
        ASSERT_TRUE(panel()->challengeField());
        EXPECT_EQ(panel()->challengeField()->text(), c.line);
        EXPECT_EQ(current().winnerTarvoUserId, c.winner);
        EXPECT_FALSE(v.tray()->isOpen());

        goHome();
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(saveFileCount(), 0u);
        screenRequests.clear();
    }
}

TEST_F(ChallengeGameTest, TheInitiatorsFinishChallengesTheFriendAndLeavesTheResultAlone) {
    // Alice plays first, so her entry starts at 0 and there is no time to compare with. Her finish
    // therefore passes the turn to Bob and sends the winner and both times as 0.
    challenge(kAlice, "PENDING", "0");
    openAndBuild();
    EXPECT_EQ(current().status, "INITIATORPLAYING");
    const auto finish = playToTheEnd();
    answerUpload(finish.completing, "42");
    const auto updates = sentTo("challenge/update");
    ASSERT_EQ(updates.size(), 1u);
    const Json::Value sent = payloadOf(updates[0]);
    EXPECT_EQ(sent["status"], "OPPONENTCHALLENGED");
    EXPECT_EQ(sent["gameData"]["winnerTarvoUserId"], 0);
    EXPECT_EQ(sent["gameData"]["winnerTimeInSeconds"], 0);
    EXPECT_EQ(sent["gameData"]["loserTimeInSeconds"], 0);
    EXPECT_EQ(panel(), nullptr);
    // The third snap's answer comes after the completing one, with an older time.
    answerUpload(finish.late, "3");
    answerChallenge(updates[0]);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->timeField()->text(), "00:00:42") << "the time the backend took with the finished board";
    EXPECT_EQ(panel()->challengeField()->text(), "You challenged Bob");
    EXPECT_EQ(logOf("finished").size(), 1u);
}

TEST_F(ChallengeGameTest, AChallengeThatMovedOnMeanwhileLeadsToNoPanel) {
    for (const char* status : {"OPPONENTCHALLENGED", "COMPLETED", "REJECTED", "PENDING"}) {
        SCOPED_TRACE(status);
        challenge(kBob, "ACCEPTED");
        openAndBuild();
        const auto finish = playToTheEnd();
        // Opening had moved the status to OPPONENTISPLAYING. Changing it now, with both uploads
        // still open, makes the completing answer meet a challenge in another state, and then no
        // result is sent.
        socialModel->currentChallenge->status = status;
        answerUpload(finish.late);
        answerUpload(finish.completing);
        EXPECT_TRUE(sentTo("challenge/update").empty());
        // Gives a delayed panel or sound time to appear before the checks that there is none.
        seconds(1);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_TRUE(logOf("sound puzzleCompleted").empty());
        EXPECT_TRUE(logOf("finished").empty());
        // Home still leaves, without a save.
        goHome();
        EXPECT_EQ(screenRequests, Log{"home"});
        EXPECT_EQ(saves, 0);
        // The next status compares against a list with a single "home", so this one's request must
        // not remain.
        screenRequests.clear();
    }
}

TEST_F(ChallengeGameTest, LeavingBeforeTheAnswersStillRecordsTheResultButLeavesTheScreenAlone) {
    challenge(kBob, "ACCEPTED", "70");
    openAndBuild();
    const auto finish = playToTheEnd();
    goHome();
    EXPECT_EQ(navigation->activeScreenID(), "home");
    seconds(1);
    // Drops the test's own hold on the game view, so the answers below arrive without this pointer
    // keeping the screen alive.
    view = nullptr;

    // Bob's 50 seconds beat Alice's 70, so the result must still go out with him as the winner
    // although he has left the game.
    answerUpload(finish.completing, "50");
    const auto updates = sentTo("challenge/update");
    ASSERT_EQ(updates.size(), 1u);
    const Json::Value sent = payloadOf(updates[0]);
    EXPECT_EQ(sent["status"], "COMPLETED");
    EXPECT_EQ(sent["gameData"]["winnerTarvoUserId"], kBob);
    // Whatever the completing upload's answer logged is dropped here. Of the three entries
    // expected below, the first two come from the challenge's answer and the last from the late
    // upload's.
    log.clear();
    answerChallenge(updates[0]);
    answerUpload(finish.late);
    EXPECT_EQ(log, (Log{"analytics Social Challenge updated", "challenge answered COMPLETED", "analytics Social Game updated"}))
        << "no sound, no finished signal, no panel";
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace tarvo::puzzle::test
