// The current-challenges screen: what each row shows, which challenges are listed and in
// what order, the seen-marks of finished challenges, and the answers to the rows' buttons.

#include <gtest/gtest.h>

#include "platform/display/Event.h"
#include "tarvo/puzzle/model/SettingsModel.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/signals/AcceptSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/ContinueSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/components/Tab.h"
#include "tarvo/puzzle/view/social/CurrentChallengesFixture.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengeItemRenderer.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengesTextClass.h"

using namespace tarvo::puzzle;
using namespace tarvo::puzzle::test;
using Row = SocialCurrentChallengeItemRenderer;
using Texts = SocialCurrentChallengesTextClass;

namespace {

// These ids match those used by challengeBetween, where a challenge started by 7 is against 9 and
// one started by anyone else is against 7.
constexpr std::int32_t kMe = 7, kBob = 9;

// Templates that show which text a row took and where its values went.
void useProbeTexts() {
    // The texts are static and stay set after a test, so each test of contentOf sets them first.
    // Every template has its own wording, which lets a title show which one was chosen.
    Texts::YOU_ARE_CHALLENGING = "challenging #name#";
    Texts::YOU_CHALLENGED = "challenged #name#";
    Texts::CHALLENGED_YOU = "#name# challenges you";
    // Both placeholders stand here twice, to show that only the first of each kind is replaced.
    Texts::YOU_WON_FROM = "beat #name# by #num# (#name#, #num#)";
    Texts::YOU_LOST_FROM = "#name# won by #num#";
    Texts::SOCIAL_EQUALIZED = "tie with #name# #num#";
    Texts::PIECES = "pieces";
    // The challenge is named "Harbour" in en and "Le port" in fr, so the French name proves that
    // the locale picks the title.
    Texts::LOCALE = "fr";
}

std::shared_ptr<SocialChallengeVO> rowChallenge(const char* status, std::int32_t initiator) {
    auto me = player(kMe, "Dora", "100077");
    auto c = challengeBetween(1, status, initiator, me);
    // Opponent and starter get different addresses, so the picture in a row tells from which of
    // the two records it was taken.
    c->gameData->facebookOpponent()->imageUrl = "http://pictures.test/bob.png";
    c->gameData->facebookinitiatedBy()->avatarUrl = "http://pictures.test/initiator.png";
    return c;
}

// The same status means different things to the two sides. ACCEPTED gives the challenged player a
// Continue button on white, while the one who started it can only wait, without buttons and not on
// white. The picture is that of the other player: the opponent's for an own challenge, the
// starter's for a received one.
TEST(ChallengeRow, EachSideAndStatusShowsItsColourButtonsTitleAndPicture) {
    useProbeTexts();
    struct Case {
        const char* status;
        std::int32_t initiator;
        bool white;
        Row::Buttons buttons;
        const char* title;
        const char* picture;
    };
    using B = Row::Buttons;
    const Case cases[] = {
        {"INITIATORPLAYING", kMe, true, B::Continue, "challenging Bob", "http://pictures.test/bob.png"},
        {"OPPONENTCHALLENGED", kMe, false, B::None, "challenged Bob", "http://pictures.test/bob.png"},
        {"ACCEPTED", kMe, false, B::None, "challenged Bob", "http://pictures.test/bob.png"},
        {"OPPONENTISPLAYING", kMe, false, B::None, "challenged Bob", "http://pictures.test/bob.png"},
        {"OPPONENTCHALLENGED", kBob, true, B::DeclineAccept, "Bob challenges you", "http://pictures.test/initiator.png"},
        {"ACCEPTED", kBob, true, B::Continue, "Bob challenges you", "http://pictures.test/initiator.png"},
        {"OPPONENTISPLAYING", kBob, true, B::Continue, "Bob challenges you", "http://pictures.test/initiator.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.initiator == kMe ? " own" : " other's"));
        // contentOf works out a row from the challenge alone, so these tests need neither a stage
        // nor a context.
        const auto content = Row::contentOf(*rowChallenge(c.status, c.initiator));
        EXPECT_EQ(content.white, c.white);
        EXPECT_EQ(content.buttons, c.buttons);
        EXPECT_EQ(content.title, c.title);
        EXPECT_EQ(content.pictureUrl, c.picture);
        EXPECT_FALSE(content.result);
        EXPECT_EQ(content.pieceLine, "Le port, 15 pieces");
    }
}

// The title is told from the side of player 7 and depends on the winner's id, while the two lines
// below follow the result. The difference is loser minus winner: 90 - 75 gives 15, and 3700 - 61
// gives 3639. Seconds become hours, minutes and seconds, so 3700 is 01:01:40.
TEST(ChallengeRow, AFinishedChallengeShowsTheResultAndBothTimesWinnerFirst) {
    useProbeTexts();
    struct Case {
        const char* what;
        const char* status;
        std::int32_t initiator, winner, winnerSeconds, loserSeconds;
        const char* title;
        const char* winnerLine;
        const char* loserLine;
    };
    // A winner id of 0 means a tie. COMPLETED and COMPLETEDSEEN must read alike here, since the
    // seen-mark is only a matter for the list, and the cases mix both.
    const Case cases[] = {
        // Only the first placeholder of each kind is filled.
        {"own, won", "COMPLETED", kMe, kMe, 75, 90, "beat Bob by 15 (#name#, #num#)", "Dora - 00:01:15",
         "Bob - 00:01:30"},
        {"own, lost", "COMPLETEDSEEN", kMe, kBob, 75, 90, "Bob won by 15", "Bob - 00:01:15", "Dora - 00:01:30"},
        {"other's, won", "COMPLETED", kBob, kMe, 75, 90, "beat Bob by 15 (#name#, #num#)", "Dora - 00:01:15",
         "Bob - 00:01:30"},
        {"other's, lost", "COMPLETEDSEEN", kBob, kBob, 61, 3700, "Bob won by 3639", "Bob - 00:01:01",
         "Dora - 01:01:40"},
        // A tie names the opponent first, both with the same time, and has no difference.
        {"own, tie", "COMPLETED", kMe, 0, 80, 80, "tie with Bob #num#", "Bob - 00:01:20", "Dora - 00:01:20"},
        {"other's, tie", "COMPLETEDSEEN", kBob, 0, 80, 80, "tie with Bob #num#", "Dora - 00:01:20", "Bob - 00:01:20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto challenge = rowChallenge(c.status, c.initiator);
        challenge->gameData->winnerTarvoUserId = c.winner;
        challenge->gameData->winnerTimeInSeconds = c.winnerSeconds;
        challenge->gameData->loserTimeInSeconds = c.loserSeconds;
        const auto content = Row::contentOf(*challenge);
        EXPECT_TRUE(content.result);
        // A finished row is never white and has no buttons, whichever side started the challenge.
        EXPECT_FALSE(content.white);
        EXPECT_EQ(content.buttons, Row::Buttons::None);
        EXPECT_EQ(content.title, c.title);
        EXPECT_EQ(content.winnerLine, c.winnerLine);
        EXPECT_EQ(content.loserLine, c.loserLine);
    }
}

TEST(ChallengeRow, MissingPlayerRecordsOrGameDataLeaveNamesAndPictureEmpty) {
    useProbeTexts();
    // Only the status and the winner's id are left to go by. Bob as the winner selects the text
    // for a lost game, whose name then stays empty: " won by 0".
    auto noRecords = rowChallenge("COMPLETED", kBob);
    noRecords->gameData = std::make_shared<SocialChallengeTO>();
    noRecords->gameData->winnerTarvoUserId = kBob;
    auto content = Row::contentOf(*noRecords);
    EXPECT_EQ(content.title, " won by 0");
    EXPECT_EQ(content.winnerLine, " - 00:00:00");
    EXPECT_EQ(content.pictureUrl, "");
    // Empty game data still gives a piece line with its blanks filled by nothing and 0; it is the
    // null data below that leaves the line out altogether.
    EXPECT_EQ(content.pieceLine, ", 0 pieces");

    auto noData = rowChallenge("OPPONENTCHALLENGED", kBob);
    noData->gameData = nullptr;
    content = Row::contentOf(*noData);
    EXPECT_EQ(content.title, " challenges you");
    // The buttons follow from the status and the starter, so they are there even without game
    // data.
    EXPECT_EQ(content.buttons, Row::Buttons::DeclineAccept);
    EXPECT_EQ(content.pieceLine, "");
}

// Adds to the shared fixture a log of the games handed over and opened, and ways to read the rows
// and the status updates sent. The tests play the backend: they dispatch a list, a game or an
// updated challenge, and look at what the screen does next.
class CurrentChallengesScreen : public CurrentChallengesFixture {
protected:
    std::vector<std::shared_ptr<SelectedPuzzleVO>> handed, accepted, continued;
    // Follows the three signals by which a game leaves the screen. Call it before the action under
    // test, since earlier signals are not recorded.
    void recordHandOvers() {
        connections += context->injector().getInstance<SettingsUpdateSignal>()->add(
            [this](const std::shared_ptr<SelectedPuzzleVO>& e) { handed.push_back(e); });
        connections += context->injector().getInstance<AcceptSocialPuzzleSignal>()->add(
            [this](const std::shared_ptr<SelectedPuzzleVO>& e) {
                // At the moment a game is opened there must be one hand-over more than games
                // opened before. For the second game that is 2 handed over against 1 opened plus
                // 1; a game opened before its hand-over would find only 1.
                EXPECT_EQ(handed.size(), accepted.size() + continued.size() + 1) << "handed over first";
                accepted.push_back(e);
            });
        connections += context->injector().getInstance<ContinueSocialPuzzleSignal>()->add(
            [this](const std::shared_ptr<SelectedPuzzleVO>& e) {
                EXPECT_EQ(handed.size(), accepted.size() + continued.size() + 1) << "handed over first";
                continued.push_back(e);
            });
    }
    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }
    // The library's current-challenges tile tapped: the screen it hosts.
    std::shared_ptr<SocialCurrentChallengesView> openFromTheLibrary() {
        // The listeners go in before the visit, so nothing raised during the build is missed. This
        // way of opening leaves the fixture's `screen` unset, so tests that use it work with the
        // returned view and not with row() or shownIds().
        recordHandOvers();
        visit();
        tap(*view->setItem("Your challenges"));
        return std::dynamic_pointer_cast<SocialCurrentChallengesView>(view->socialView());
    }
    // Rows are counted in display order, not in the order of the answer. The reference belongs to
    // the present list and must not be kept across a new one.
    Row& row(std::size_t i) {
        auto list = screen->list();
        EXPECT_TRUE(list);
        return static_cast<Row&>(*list->renderers().at(i));
    }
    // Gives each update as "id status", oldest first. The fixture reads requests still pending, so
    // updates stay in the result over the whole test and later checks include the earlier ones.
    std::vector<std::string> statusesSent() const {
        std::vector<std::string> out;
        for (const auto& payload : sent("challenge/update"))
            out.push_back(std::to_string(payload.value("challengeId", -1)) + " " + payload.value("status", ""));
        return out;
    }
};

TEST_F(CurrentChallengesScreen, ListsWhatThePlayerMaySeeInDisplayOrderAndMarksOwnResultsSeenOnce) {
    showScreen();
    // The spinner is there before any sign-in; the list is asked for only once the player is
    // known.
    ASSERT_TRUE(screen->spinner());
    EXPECT_TRUE(screen->spinner()->isShowing());
    EXPECT_EQ(screen->tab()->label().text(), "CHALLENGES");
    signedIn();
    EXPECT_EQ(sent("challenge/list").size(), 1u);

    // The fourteen cover the statuses from both sides in mixed order. Five are kept off the
    // screen: both PENDING ones (3, 7), both REJECTED ones (6, 8), and 5, where Bob has started
    // but not yet finished his own game.
    listed({challenge(1, "COMPLETEDSEEN", kBob), challenge(2, "COMPLETED", kMe), challenge(3, "PENDING", kBob),
            challenge(4, "OPPONENTCHALLENGED", kMe), challenge(5, "INITIATORPLAYING", kBob),
            challenge(6, "REJECTED", kBob), challenge(7, "PENDING", kMe), challenge(8, "REJECTED", kMe),
            challenge(9, "OPPONENTCHALLENGED", kBob), challenge(10, "INITIATORPLAYING", kMe),
            challenge(11, "OPPONENTISPLAYING", kBob), challenge(12, "COMPLETED", kBob),
            challenge(13, "ACCEPTED", kMe), challenge(14, "COMPLETED", kMe)});
    // Waiting for the player, under way, the player's own to finish, own challenged, finished, seen.
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{9, 11, 13, 10, 4, 12, 1, 2, 14}));
    // Only the player's own finished challenges, 2 and 14, are marked as seen. They then stand
    // with 1 in the last group, in the order they came, while 12, finished but started by Bob, is
    // not marked and stays ahead of them.
    EXPECT_EQ(statusesSent(), (std::vector<std::string>{"2 COMPLETEDSEEN", "14 COMPLETEDSEEN"}));
    EXPECT_EQ(screen->list()->renderers().size(), 9u);
    EXPECT_FALSE(screen->spinner());
    EXPECT_FALSE(screen->emptyText());

    // The next list holds them as seen already: nothing more is sent.
    listed({challenge(2, "COMPLETEDSEEN", kMe), challenge(14, "COMPLETEDSEEN", kMe)});
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{2, 14}));
    EXPECT_EQ(statusesSent().size(), 2u);
}

TEST_F(CurrentChallengesScreen, TwoSignInsLeaveOneListBuiltFromTheLaterAnswer) {
    showScreen();
    signedIn();
    signedIn();
    EXPECT_EQ(sent("challenge/list").size(), 2u);
    // Both answers are heard, and the second has to replace what the first built, not add to it.
    listed({challenge(1, "OPPONENTCHALLENGED", kBob)});
    listed({challenge(2, "ACCEPTED", kBob), challenge(3, "INITIATORPLAYING", kMe)});
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{2, 3}));
    // Counting the children finds a list that was left on the screen even though list() no longer
    // points to it.
    int lists = 0;
    for (int i = 0; i < screen->numChildren(); ++i)
        if (dynamic_cast<platform::controls::List*>(screen->getChildAt(i).get())) ++lists;
    EXPECT_EQ(lists, 1);
}

TEST_F(CurrentChallengesScreen, WithoutAnyChallengeTheEmptyTextStandsInPlaceOfTheList) {
    showScreen();
    signedIn();
    // The answer itself is not empty. The empty text has to depend on what remains after the
    // filter, and here both challenges are dropped.
    listed({challenge(3, "PENDING", kBob), challenge(8, "REJECTED", kMe)});
    EXPECT_FALSE(screen->list());
    ASSERT_TRUE(screen->emptyText());
    EXPECT_EQ(screen->emptyText()->text(), "You have no challenges yet. Challenge a friend!");
    EXPECT_FALSE(screen->spinner());
}

TEST_F(CurrentChallengesScreen, AFailedSignInKeepsTheSpinnerAndListsNothing) {
    // Started before the screen so that the trace written on the failure is caught.
    TraceCapture traces;
    showScreen();
    social->authenticationDidFailedSignal.dispatch(Json::Value());
    // A few frames pass so that a request sent with a delay would show up too.
    frames(5);
    EXPECT_TRUE(sent("challenge/list").empty());
    ASSERT_TRUE(screen->spinner());
    EXPECT_TRUE(screen->spinner()->isShowing());
    EXPECT_NE(traces.text().find("authentication failed"), std::string::npos);
}

TEST_F(CurrentChallengesScreen, RowsDrawTheirButtonsLinesAndBackground) {
    showScreen();
    signedIn();
    // Given as already seen, so that showing it sends no update.
    auto finished = challenge(2, "COMPLETEDSEEN", kMe);
    finished->gameData->winnerTarvoUserId = kMe;
    finished->gameData->winnerTimeInSeconds = 75;
    finished->gameData->loserTimeInSeconds = 90;
    // These stand in display order already: waiting, under way, finished. The row numbers below
    // therefore follow the list as written.
    listed({challenge(1, "OPPONENTCHALLENGED", kBob), challenge(3, "ACCEPTED", kBob), finished});

    Row& waiting = row(0);
    EXPECT_EQ(waiting.background()->color(), 0xFFFFFFu);
    ASSERT_TRUE(waiting.acceptButton() && waiting.declineButton());
    EXPECT_FALSE(waiting.continueButton());
    EXPECT_EQ(waiting.acceptButton()->label()->text(), "ACCEPT");
    EXPECT_EQ(waiting.declineButton()->label()->text(), "DECLINE");
    EXPECT_EQ(waiting.declineButton()->x(), 550);
    EXPECT_EQ(waiting.acceptButton()->x(), 670);
    EXPECT_EQ(waiting.titleLabel()->text(), "Bob challenged you!");
    EXPECT_EQ(waiting.titleLabel()->y(), 20);
    EXPECT_EQ(waiting.pieceLabel()->text(), "Harbour, 15 pieces");
    EXPECT_FALSE(waiting.winnerLabel());

    Row& underWay = row(1);
    ASSERT_TRUE(underWay.continueButton());
    EXPECT_EQ(underWay.continueButton()->label()->text(), "CONTINUE");
    EXPECT_FALSE(underWay.acceptButton());

    Row& result = row(2);
    EXPECT_EQ(result.background()->color(), 0xCCCCCCu);
    EXPECT_FALSE(result.acceptButton() || result.declineButton() || result.continueButton());
    EXPECT_EQ(result.titleLabel()->text(), "You beat Bob by 15 sec.");
    // The title moves up from 20 to 10 in a row with a result.
    EXPECT_EQ(result.titleLabel()->y(), 10);
    ASSERT_TRUE(result.winnerLabel() && result.loserLabel());
    EXPECT_EQ(result.winnerLabel()->text(), "Dora - 00:01:15");
    EXPECT_EQ(result.loserLabel()->text(), "Bob - 00:01:30");
    // The times stand right of the piece line's text, one above the other.
    const float pieceEnd = result.pieceLabel()->x() + result.pieceLabel()->textBounds().width;
    EXPECT_GT(result.winnerLabel()->x(), pieceEnd + 50);
    EXPECT_EQ(result.winnerLabel()->x(), result.loserLabel()->x());
    EXPECT_LT(result.winnerLabel()->y(), result.loserLabel()->y());
    EXPECT_EQ(row(1).y() - row(0).y(), Row::HEIGHT);
}

TEST_F(CurrentChallengesScreen, ButtonsRaiseTheirSignalWithTheRowsChallengeAndTrackTheResponse) {
    showScreen();
    signedIn();
    const auto waiting = challenge(1, "OPPONENTCHALLENGED", kBob);
    const auto underWay = challenge(3, "INITIATORPLAYING", kMe);
    listed({waiting, underWay});
    std::vector<std::string> raised;
    // Makes a listener that notes the button's name with the challenge it was given, so one list
    // shows the order of the taps and that each row passes its own challenge.
    auto record = [&](const char* name) {
        return [&raised, name](std::shared_ptr<SocialChallengeVO> c) {
            raised.push_back(std::string(name) + " " + std::to_string(c->challengeId.value_or(-1)));
        };
    };
    connections += screen->acceptChallenge.add(record("accept"));
    connections += screen->declineChallenge.add(record("decline"));
    connections += screen->continueChallenge.add(record("continue"));

    // Taps beside the buttons do nothing.
    tap(*row(0).titleLabel());
    tap(*row(0).pieceLabel());
    EXPECT_TRUE(raised.empty());
    tap(*row(1).continueButton());
    // Nothing has been answered yet, so the row and its buttons are still there and the same row
    // can be declined and then accepted.
    tap(*row(0).declineButton());
    tap(*row(0).acceptButton());
    EXPECT_EQ(raised, (std::vector<std::string>{"continue 3", "decline 1", "accept 1"}));
    for (const char* action : {"Continue", "Decline", "Accept"})
        EXPECT_TRUE(sentEvent("Puzzle/Social/Challenge Response", action)) << action;
    // The library hears nothing of the rows' buttons.
    EXPECT_TRUE(screenRequests.empty());
}

// Accepting takes two answers. The tap marks the challenge and asks for its game; the loaded game
// lets the status be sent; and only the backend's answer for that same challenge hands the game
// over and opens it.
TEST_F(CurrentChallengesScreen, AcceptSendsTheStatusThenHandsThePlayersOwnEntryOverAndOpensIt) {
    recordHandOvers();
    showScreen();
    signedIn();
    const auto seen = challenge(2, "COMPLETED", kMe);
    const auto waiting = challenge(1, "OPPONENTCHALLENGED", kBob);
    listed({waiting, seen});
    screen->acceptChallenge.dispatch(waiting);
    EXPECT_EQ(social->currentChallenge, waiting);
    // The status changes on the local record at once, before anything is sent.
    EXPECT_EQ(*waiting->status, "ACCEPTED");
    ASSERT_EQ(sent("game/get").size(), 1u);
    // The fixture numbers a game 500 plus the challenge's id, so challenge 1 asks for 501.
    EXPECT_EQ(sent("game/get")[0]["gameId"], 501);

    // A game answer without a game does nothing.
    auto none = gameOf(*waiting);
    // A game id of 0 stands for an answer without a game. The only update so far is the seen-mark
    // from the listing, and no ACCEPTED follows.
    none->gameId = 0;
    social->gameLoadedSignal.dispatch(none);
    EXPECT_EQ(statusesSent(), (std::vector<std::string>{"2 COMPLETEDSEEN"}));

    screen->acceptChallenge.dispatch(waiting);
    // Bob started this challenge, so his entry with 40 comes first and the player's with 33
    // second. Finding 33 in the opened game shows that the player's own entry was taken.
    const auto game = gameOf(*waiting, "33");
    social->gameLoadedSignal.dispatch(game);
    EXPECT_EQ(social->currentGame, game);
    EXPECT_EQ(statusesSent(), (std::vector<std::string>{"2 COMPLETEDSEEN", "1 ACCEPTED"}));
    // The seen-mark's answer is not this challenge's.
    social->currentChallengeUpdatedSignal.dispatch(seen);
    EXPECT_TRUE(handed.empty());
    social->currentChallengeUpdatedSignal.dispatch(waiting);
    ASSERT_EQ(accepted.size(), 1u);
    ASSERT_TRUE(accepted[0]->stateVO);
    EXPECT_EQ(accepted[0]->stateVO->time, "33");
    EXPECT_EQ(handed[0], accepted[0]);
    EXPECT_TRUE(continued.empty());
    // Heard once.
    social->currentChallengeUpdatedSignal.dispatch(waiting);
    EXPECT_EQ(accepted.size(), 1u);
}

TEST_F(CurrentChallengesScreen, ContinueOpensARaceUnderWayWithoutSendingAndAnAcceptedOneThroughAccept) {
    recordHandOvers();
    showScreen();
    signedIn();
    const auto playing = challenge(3, "OPPONENTISPLAYING", kBob);
    const auto mine = challenge(4, "INITIATORPLAYING", kMe);
    // The trailing underscore keeps this challenge apart from the `accepted` log of the fixture.
    const auto accepted_ = challenge(5, "ACCEPTED", kBob);
    listed({playing, mine, accepted_});

    // One was started by Bob, the other by the player, so the player's entry is second in one game
    // and first in the other. Both open as soon as the game is loaded, with no status sent.
    for (const auto& c : {playing, mine}) {
        screen->continueChallenge.dispatch(c);
        social->gameLoadedSignal.dispatch(gameOf(*c, "21"));
    }
    EXPECT_TRUE(statusesSent().empty());
    ASSERT_EQ(continued.size(), 2u);
    EXPECT_EQ(continued[1]->stateVO->time, "21");
    EXPECT_EQ(*mine->status, "INITIATORPLAYING");

    // Continue on an ACCEPTED challenge takes the longer way: the status is sent, its answer
    // awaited, and the game leaves through the accept signal. The number of continued games stays
    // at 2.
    screen->continueChallenge.dispatch(accepted_);
    social->gameLoadedSignal.dispatch(gameOf(*accepted_));
    EXPECT_EQ(statusesSent(), (std::vector<std::string>{"5 ACCEPTED"}));
    social->currentChallengeUpdatedSignal.dispatch(accepted_);
    EXPECT_EQ(accepted.size(), 1u);
    EXPECT_EQ(continued.size(), 2u);
}

TEST_F(CurrentChallengesScreen, DecliningTheOnlyRowShowsTheEmptyText) {
    recordHandOvers();
    showScreen();
    signedIn();
    const auto waiting = challenge(1, "OPPONENTCHALLENGED", kBob);
    listed({waiting});
    // Declining goes through the same steps as accepting: the status is set locally, the game is
    // loaded, and then the update is sent.
    tap(*row(0).declineButton());
    EXPECT_EQ(*waiting->status, "REJECTED");
    social->gameLoadedSignal.dispatch(gameOf(*waiting));
    EXPECT_EQ(statusesSent(), (std::vector<std::string>{"1 REJECTED"}));
    // The row stays until the backend has confirmed the refusal.
    EXPECT_TRUE(screen->list());
    // The answer is a different object with the same id, so the row to remove can't be found by
    // comparing pointers.
    social->currentChallengeUpdatedSignal.dispatch(challenge(1, "REJECTED", kBob));
    frame();
    EXPECT_FALSE(screen->list());
    ASSERT_TRUE(screen->emptyText());
    EXPECT_TRUE(screen->challenges().empty());
    EXPECT_TRUE(handed.empty());
}

TEST_F(CurrentChallengesScreen, AChallengeWithoutGameDataOrAGameWithoutThePlayersEntryOpensNothing) {
    recordHandOvers();
    TraceCapture traces;
    showScreen();
    signedIn();
    const auto playing = challenge(3, "OPPONENTISPLAYING", kBob);
    auto bare = challenge(4, "OPPONENTCHALLENGED", kBob);
    // Without game data there is no game id to ask for. The accept has to stop before it changes
    // the status, so the player can still answer the challenge later.
    bare->gameData = nullptr;
    listed({bare, playing});
    tap(*row(0).acceptButton());
    EXPECT_TRUE(sent("game/get").empty());
    EXPECT_EQ(*bare->status, "OPPONENTCHALLENGED");
    EXPECT_NE(traces.text().find("names no game"), std::string::npos);
    screen->continueChallenge.dispatch(playing);
    // The id 503 is the right one for challenge 3, but the players are Bob and 12. Nothing but the
    // missing entry of player 7 can stop this game from opening.
    auto game = newGame(kBob, 12, entry("40"), entry("1"));
    game->gameId = 503;
    social->gameLoadedSignal.dispatch(game);
    EXPECT_TRUE(handed.empty());
    EXPECT_NE(traces.text().find("no entry of the player"), std::string::npos);
}

TEST_F(CurrentChallengesScreen, LeavingStopsEveryAnswerAndReleasesTheScreen) {
    recordHandOvers();
    showScreen();
    signedIn();
    const auto playing = challenge(3, "OPPONENTISPLAYING", kBob);
    listed({playing});
    // Leaves a game request open, so the screen goes away in the middle of a wait.
    screen->continueChallenge.dispatch(playing);
    // Removal without asking for disposal; one frame later the screen is expected to be disposed
    // all the same.
    screen->removeFromParent();
    frame();
    EXPECT_TRUE(screen->isDisposed());
    // The game, the list and the sign-in are all answered after the leave. None may hand over a
    // game, and the count of list requests stays at the one from the first sign-in.
    social->gameLoadedSignal.dispatch(gameOf(*playing));
    social->challengeListUpdatedSignal.dispatch(SocialModel::ChallengeList{challenge(1, "ACCEPTED", kBob)});
    signedIn();
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(sent("challenge/list").size(), 1u);
}

TEST_F(CurrentChallengesScreen, TheLibraryHostsTheScreenAndOpensAnAcceptedGameWithoutCleaning) {
    // Here the library hosts the screen, so the accept has to reach past it: to the settings, to
    // the navigation and to the closing of the social view.
    const auto hosted = openFromTheLibrary();
    ASSERT_TRUE(hosted);
    EXPECT_EQ(hosted->name(), "SOCIAL_SET_ITEM_TYPE_CHALLENGES");
    EXPECT_EQ(hosted->tab()->label().text(), "CHALLENGES");
    EXPECT_TRUE(hosted->spinner());

    signedIn();
    const auto waiting = challenge(1, "OPPONENTCHALLENGED", kBob);
    listed({waiting});
    ASSERT_TRUE(hosted->list());
    hosted->acceptChallenge.dispatch(waiting);
    social->gameLoadedSignal.dispatch(gameOf(*waiting, "5"));
    social->currentChallengeUpdatedSignal.dispatch(waiting);
    frame();
    ASSERT_EQ(accepted.size(), 1u);
    // The settings hold the very record that was opened, since the puzzle screen is requested
    // after the hand-over.
    EXPECT_EQ(get<SettingsModel>()->selectedPuzzleVO, accepted[0]);
    EXPECT_EQ(screenRequests, std::vector<std::string>{"puzzle"});
    // Only the social view went; the library's own parts stay until the navigator removes it.
    EXPECT_FALSE(view->socialView());
    EXPECT_TRUE(hosted->isDisposed());
    EXPECT_TRUE(view->scroller());
    EXPECT_EQ(view->currentState(), 1u);
}

TEST_F(CurrentChallengesScreen, TheLibraryOpensAContinuedGameTheSameWay) {
    const auto hosted = openFromTheLibrary();
    ASSERT_TRUE(hosted);
    signedIn();
    const auto playing = challenge(3, "OPPONENTISPLAYING", kBob);
    listed({playing});
    hosted->continueChallenge.dispatch(playing);
    // A race under way needs no status answer, so the loaded game alone leads to the puzzle
    // screen.
    social->gameLoadedSignal.dispatch(gameOf(*playing));
    frame();
    EXPECT_EQ(continued.size(), 1u);
    EXPECT_EQ(screenRequests, std::vector<std::string>{"puzzle"});
    EXPECT_FALSE(view->socialView());
}

TEST_F(CurrentChallengesScreen, TheHomeWidgetsDeepLinkOpensTheScreenAndBackFromItEndsIt) {
    // As with a tap on the tile, the result is the hosted screen, but the link must be in the
    // model before the visit builds the library.
    social->deeplinkToSocialChallenges = true;
    social->deeplinkToSocialChallengeType = SocialModel::SOCIAL_DEEPLINK_TYPE_CHALLENGE;
    recordHandOvers();
    visit();
    const auto hosted = std::dynamic_pointer_cast<SocialCurrentChallengesView>(view->socialView());
    ASSERT_TRUE(hosted);
    EXPECT_TRUE(hosted->spinner());
    signedIn();
    const auto playing = challenge(3, "OPPONENTISPLAYING", kBob);
    listed({playing});
    ASSERT_TRUE(hosted->list());

    tap(*view->backButton());
    // Back leads from the sets of state 1, where the screen is hosted, to state 0.
    EXPECT_EQ(view->currentState(), 0u);
    EXPECT_FALSE(view->socialView());
    EXPECT_TRUE(hosted->isDisposed());
    // The screen's mediator is gone with it: its waits end, its buttons' answers open nothing.
    hosted->continueChallenge.dispatch(playing);
    // The view is kept alive by the local pointer, so its signal can still be raised. With no one
    // listening, neither a request for the game nor a hand-over may follow.
    social->gameLoadedSignal.dispatch(gameOf(*playing));
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(sent("game/get").empty());
}

}  // namespace
