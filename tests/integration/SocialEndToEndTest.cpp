// Two devices race a speed puzzle without screens, through the social model alone, against
// the sample server's social-network and backend stand-ins over real HTTP: each with its
// own storage, its own player and its own hardware address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IntegrationFixture.h"
#include "platform/runtime/FixedNetworkInterfaces.h"
#include "platform/services/HttpSocialNetworkClient.h"
#include "platform/services/RecordingNativeAlert.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"

namespace integration {
namespace {

using platform::runtime::Json;
using tarvo::puzzle::FacebookService;
using tarvo::puzzle::SelectedPuzzleVO;
using tarvo::puzzle::SocialChallengeVO;
using tarvo::puzzle::SocialGameVO;
using tarvo::puzzle::SocialModel;
using C = tarvo::puzzle::TarvoWebServiceConstants;

// One device: the app's social side as the context wires it.
struct Device {
    // Members are destroyed in reverse order: the connections go before the service and the model,
    // and the injector goes last.
    platform::wiring::Injector injector;
    std::shared_ptr<SocialModel> model;
    std::shared_ptr<FacebookService> facebook;
    platform::wiring::ConnectionSet connections;
    // Each counter goes up by one per signal. A helper notes the value before a call and waits for
    // it to grow, so an answer with the same content as the last one is still noticed.
    int gameAnswers = 0, challengeAnswers = 0, created = 0, loaded = 0;
    std::vector<std::shared_ptr<SocialChallengeVO>> list;
    // Counts deliveries of the list, so that an empty list also counts as an answer.
    int lists = 0;
    Json::Value lookup;
    // Tells an answer that has arrived from the null value that lookup starts with.
    bool looked = false;
};

// The helpers are the steps of a race, and race() puts them in order. Both devices share the
// fixture's transport and queue, so a single pumpUntil() moves the requests of both.
class SocialEndToEndTest : public IntegrationFixture {
protected:
    // Builds a device with its own injector and its own directory under the fixture's root. It
    // reads the deployment settings and the transport, so SetUp must have run first.
    std::unique_ptr<Device> device(const std::string& name, const std::string& user, const std::string& address) {
        auto d = std::make_unique<Device>();
        const auto storage = root / name;
        // The queue is a member of the fixture, so the pointer gets a deleter that does nothing.
        // With the default deleter the last owner would delete an object that was never allocated
        // on its own.
        d->injector.mapValue(std::shared_ptr<platform::runtime::MainQueue>(&queue, [](auto*) {}));
        d->injector.mapValue<platform::runtime::HttpTransport>(http);
        // Both devices run in one process on one host, whose real interfaces could not tell them
        // apart; each gets the address it was given.
        d->injector.mapValue<platform::runtime::NetworkInterfaces>(
            std::make_shared<platform::runtime::FixedNetworkInterfaces>(std::vector<std::string>{address}));
        // The session file lies in the device's own directory, so Alice's login and Bob's do not
        // overwrite each other.
        d->injector.mapValue<platform::services::SocialNetworkClient>(std::make_shared<platform::services::HttpSocialNetworkClient>(
            http, queue, std::make_shared<platform::services::RecordingNativeAlert>(),
            platform::services::HttpSocialNetworkClient::Options{
                tarvo::puzzle::DeploySettings::current().facebookGraphUrl, storage / "social" / "session.json", user}));
        // All mappings stand before the first getInstance, which may need any of them to build the
        // model.
        d->injector.mapSingleton<FacebookService>();
        d->injector.mapSingleton<tarvo::puzzle::TarvoGameAndChallengeService>();
        d->injector.mapSingleton<SocialModel>();
        d->model = d->injector.getInstance<SocialModel>();
        d->facebook = d->injector.getInstance<FacebookService>();
        // The slots capture the plain pointer, because the unique_ptr is moved out on return while
        // the Device itself stays at the same address.
        Device* raw = d.get();
        raw->connections += raw->model->currentGameUpdatedSignal.add([raw](const auto&) { ++raw->gameAnswers; });
        raw->connections += raw->model->currentChallengeUpdatedSignal.add([raw](const auto&) { ++raw->challengeAnswers; });
        raw->connections += raw->model->challengeAndGameCreationDidCompleteSignal.add(
            [raw](const auto&, const auto&) { ++raw->created; });
        raw->connections += raw->model->gameLoadedSignal.add([raw](const auto&) { ++raw->loaded; });
        raw->connections += raw->model->challengeListUpdatedSignal.add([raw](const auto& l) {
            raw->list = l;
            ++raw->lists;
        });
        raw->connections += raw->model->facebookIdForTarvoIdDidCompletedWithResultSignal.add([raw](const Json::Value& r) {
            raw->lookup = r;
            raw->looked = true;
        });
        return d;
    }

    // The player logs in to the network; the profile registers with the backend.
    void logIn(Device& d) {
        d.facebook->loginFacebook();
        // Both conditions are needed: the login to the network and the id from the backend are
        // separate results, and race() reads the id right after this. A timeout fails the
        // assertion, which leaves only this helper.
        ASSERT_TRUE(pumpUntil([&] { return d.model->loggedIn && d.model->user->tarvoUserId != 0; }));
    }
    // The player's entry of the puzzle with its elapsed time.
    static std::shared_ptr<SelectedPuzzleVO> entry(const std::string& time, const std::string& opponent = "") {
        // Time is text holding whole seconds. The opponent is added only when named: the entries
        // that create the game carry one, the uploads in play() do not.
        auto e = std::make_shared<SelectedPuzzleVO>();
        Json::Value state = {{"time", time}, {"difficulty", "15"}, {"isGameFinished", false}};
        if (!opponent.empty())
            state["facebookFriendVO"] = {{"name", opponent}, {"fid", "100022"}, {"installed", true}};
        // The id is the same in every entry, so all uploads speak of the same puzzle.
        e->parseJSON({{"id", "1700000000000"},
                      {"puzzleItemVO", {{"storeKitProductID", "pm_corvel_01"}, {"category", "corvel"},
                                        {"language", {{"en", "Harbour"}, {"nl", "Haven"}}}}},
                      {"stateVO", state}});
        return e;
    }
    void moveChallenge(Device& d, const std::string& status) {
        // The counter is read before the request goes out; read afterwards, it might already
        // include the answer, and the wait would run into its timeout.
        const int before = d.challengeAnswers;
        d.model->currentChallenge->status = status;
        d.model->updateChallenge(d.model->currentChallenge);
        ASSERT_TRUE(pumpUntil([&] { return d.challengeAnswers > before; })) << status;
        EXPECT_EQ(d.model->currentChallenge->status, status) << "as the backend answered";
    }
    // The game screen's snaps: each uploads the state; the last one completes the puzzle.
    void play(Device& d, const std::vector<std::string>& times) {
        for (const std::string& time : times) {
            // One upload at a time: the next starts only after the answer to the last, so the
            // times reach the backend in the order given. With 12, 40, 95 the game ends at 95.
            const int before = d.gameAnswers;
            d.model->updateGameForUser(d.model->user->tarvoUserId, entry(time));
            ASSERT_TRUE(pumpUntil([&] { return d.gameAnswers > before; })) << time;
        }
    }
    std::vector<std::shared_ptr<SocialChallengeVO>> listOf(Device& d) {
        // On a timeout this returns the list of the previous delivery. The check is an EXPECT
        // because a gtest ASSERT cannot be used in a function that returns a value.
        const int before = d.lists;
        d.model->listChallenges();
        EXPECT_TRUE(pumpUntil([&] { return d.lists > before; }));
        return d.list;
    }

    // A whole race: Alice challenges Bob, both play; the result as the backend keeps it.
    Json::Value race(const std::vector<std::string>& aliceTimes, const std::vector<std::string>& bobTimes) {
        auto alice = device("alice", "100011", "AA:BB:CC:00:00:01");
        auto bob = device("bob", "100022", "AA:BB:CC:00:00:02");
        // Stands before the logins, so that whatever they write to std::clog is collected too. The
        // stream gets its old buffer back when race() returns.
        Traces traces;
        logIn(*alice);
        logIn(*bob);
        const std::int32_t aliceId = alice->model->user->tarvoUserId, bobId = bob->model->user->tarvoUserId;
        EXPECT_NE(aliceId, bobId);

        // Alice picks Bob from her friends and challenges him.
        alice->model->getFriends();
        EXPECT_TRUE(pumpUntil([&] { return !alice->model->friends.empty(); }));
        // Stays empty if no friend has that name, and then the comparison below fails.
        std::string bobsFid;
        for (const auto& f : alice->model->friends)
            if (f->name == "Bob Janssens") bobsFid = f->fid;
        EXPECT_EQ(bobsFid, "100022");
        // Turns the network's id into the backend's: 100022 must give the very id that Bob's own
        // device received when it registered.
        alice->model->facebookIdForTarvoId(bobsFid);
        EXPECT_TRUE(pumpUntil([&] { return alice->looked; }));
        EXPECT_EQ(alice->lookup.value("userId", 0), bobId);
        const auto mine = entry("0", "Bob Janssens");
        // Bob's backend id comes first and Alice's second, followed by two separate entries that
        // both start at time 0.
        alice->model->createGame(alice->lookup.value("userId", 0), aliceId, mine, entry("0", "Bob Janssens"));
        EXPECT_TRUE(pumpUntil([&] { return alice->created == 1; }));
        EXPECT_EQ(*alice->model->currentChallenge->status, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_IS_PENDING);

        // Alice's game: opens, plays, finishes, challenges Bob.
        moveChallenge(*alice, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING);
        // The uploads fall between two status changes: the challenge is first marked as being
        // played by its initiator, and only after the last time is it passed on to Bob.
        play(*alice, aliceTimes);
        moveChallenge(*alice, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED);

        // Bob finds the challenge waiting for him, loads its game and accepts.
        const auto bobs = bob->model->getOrderdList(listOf(*bob));
        // SetUp starts a new server for each test, so the one challenge created above is all that
        // can count here.
        EXPECT_EQ(bob->model->getCompletedAndChallengedGamesBadge(bob->list), 1);
        // An empty list has no front(). The null result then stops the calling test at its
        // is_object() assertion.
        if (bobs.empty()) return Json::Value();
        // Set before the game is requested, because the game that arrives is to be attached to the
        // current challenge, as checked below.
        bob->model->currentChallenge = bobs.front();
        EXPECT_EQ(*bobs.front()->status, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED);
        bob->model->getGame(bobs.front()->gameData->relatedGameId);
        EXPECT_TRUE(pumpUntil([&] { return bob->loaded == 1; }));
        EXPECT_EQ(bob->model->currentChallenge->game, bob->model->currentGame) << "the game joins its challenge";
        moveChallenge(*bob, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED);

        // Bob's game: opens, plays, finishes and decides the winner on his device.
        moveChallenge(*bob, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING);
        play(*bob, bobTimes);
        // Taken after the last upload and used up before the next pump, as an answer may change
        // what the model holds as its current game.
        const auto& game = *bob->model->currentGame;
        // Bob's device knows both times. With 61 for Bob and 95 for Alice it records Bob as winner
        // with 61 and 95 as the loser's time. This must come before the next status change, which
        // sends the challenge with the result in it.
        bob->model->currentChallenge->decideWinner(bobId, game.timeInSecondsOf(bobId),
                                                   bob->model->currentChallenge->facebookinitiatedBy->tarvoUserId,
                                                   game.timeInSecondsOf(aliceId));
        moveChallenge(*bob, C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED);

        // Alice sees the result in her list.
        const auto alices = alice->model->getOrderdList(listOf(*alice));
        EXPECT_EQ(alice->model->getCompletedAndChallengedGamesBadge(alice->list), 1);
        EXPECT_EQ(alices.size(), 1u);
        // Kept for the test bodies, which compare the winner after both devices are gone.
        ids = {aliceId, bobId};
        // Neither device traced a token of the network or a session of the backend.
        for (const Device* d : {alice.get(), bob.get()}) {
            // Without a token, the searches below would prove nothing about the traces.
            EXPECT_FALSE(d->model->user->facebookAccessToken.empty());
            EXPECT_FALSE(traces.contain(d->model->user->facebookAccessToken));
            EXPECT_FALSE(traces.contain(d->model->user->sessionToken));
        }
        // Reads the backend's own record, not a device's copy, by the id Alice still holds. The
        // record is written out and parsed again, so the result does not depend on the server's
        // storage; an unknown challenge gives null.
        return server->backend().challenge(*alice->model->currentChallenge->challengeId).is_null()
                   ? Json::Value()
                   : Json::parse(server->backend().challenge(*alice->model->currentChallenge->challengeId).dump()).value();
    }

    // Alice first, Bob second. Both stay 0 if race() returns early.
    std::pair<std::int32_t, std::int32_t> ids;
};

TEST_F(SocialEndToEndTest, TheFasterPlayerWins) {
    // Only the last time of each player counts, not the sum or the number of uploads: 95 against
    // 61.
    const Json::Value stored = race({"12", "40", "95"}, {"20", "61"});
    ASSERT_TRUE(stored.is_object()) << "the backend keeps the challenge";
    EXPECT_EQ(stored.value("status", ""), C::TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED);
    const Json::Value& result = stored["gameData"];
    EXPECT_EQ(result.value("winnerTarvoUserId", 0), ids.second) << "Bob was faster";
    EXPECT_EQ(result.value("winnerTimeInSeconds", 0), 61);
    EXPECT_EQ(result.value("loserTimeInSeconds", 0), 95);
}

TEST_F(SocialEndToEndTest, EqualTimesAreATie) {
    // The earlier times differ on purpose; only the final 70 and 70 are equal.
    const Json::Value stored = race({"30", "70"}, {"45", "70"});
    ASSERT_TRUE(stored.is_object());
    const Json::Value& result = stored["gameData"];
    // A tie is stored as winner 0. The default of -1 keeps a missing field from passing as a tie.
    EXPECT_EQ(result.value("winnerTarvoUserId", -1), 0);
    EXPECT_EQ(result.value("winnerTimeInSeconds", 0), 70);
    EXPECT_EQ(result.value("loserTimeInSeconds", 0), 70);
}

}  // namespace
}  // namespace integration
