// The library's mediator: what it fills in, the hand-over of a game to the game screen,
// the piece counts it keeps, deleting saved games, the buttons and the waits it starts.

#include <filesystem>

#include "platform/display/Event.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/SettingsModel.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/model/services/DialogService.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/signals/PuzzleDeletedSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/view/puzzle/popup/NewPuzzlePopup.h"
#include "tarvo/puzzle/view/puzzle/popup/SavedPuzzlePopup.h"
#include "tarvo/puzzle/harness/ScriptRunner.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"
#include "tarvo/puzzle/view/singleplayer/LibraryFixture.h"

using namespace tarvo::puzzle;
using namespace tarvo::puzzle::test;
namespace fs = std::filesystem;

namespace {

// Shortcuts on top of LibraryFixture. In the tests below, saved games are written and the
// catalogue is loaded before visit(), because the view takes its data before it builds.
class LibraryMediator : public LibraryFixture {
protected:
    // The tests count on repeated calls for a type giving the same object: state set through one
    // call is read back through a later one, and the mediator works on it too.
    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }
    // Null when the overview has no tile of that title, so a test can also check that a set is
    // absent.
    std::shared_ptr<SetItemView> tile(const std::string& title) const { return view->setItem(title); }
    // The assertion ends this helper alone, not the calling test: a missing tile is reported with
    // its title, the tap is skipped and the test runs on.
    void open(const std::string& setTitle) {
        ASSERT_TRUE(tile(setTitle)) << setTitle;
        tap(*tile(setTitle));
    }
    // Sends the choice on the view itself with no popup open. The event bubbles, like the one a
    // popup's difficulty button sends, so the same listener can take it.
    void level(const std::string& text) {
        platform::display::Event event(SettingEventNames::LEVEL, true, text);
        view->dispatchEvent(event);
    }
};

TEST_F(LibraryMediator, StartClearsTheOpponentAndTheChallengeHandsTheGameOverCleansAndThenOpensTheGame) {
    loadCatalogue();
    // Leftovers of a social game, set before the visit so that their clearing can be seen when a
    // normal game starts.
    get<PuzzleModel>()->facebookFriendVO = std::make_shared<FacebookFriendVO>();
    get<SocialModel>()->currentGame = std::make_shared<SocialGameVO>();
    visit();
    open("All puzzles");
    tap(*view->puzzleItems()[2]);
    auto popup = std::dynamic_pointer_cast<NewPuzzlePopup>(view->popup());
    ASSERT_TRUE(popup);

    std::vector<std::string> steps;
    // Both listeners record the state at the moment their signal fires. Looked at after the tap,
    // the tiles and the popup would be gone and the order of the steps lost.
    connections += get<SettingsUpdateSignal>()->add([&](const std::shared_ptr<SelectedPuzzleVO>&) {
        steps.push_back("hand-over, opponent " + std::string(get<PuzzleModel>()->facebookFriendVO ? "set" : "cleared") +
                        ", challenge " + (get<SocialModel>()->currentGame ? "set" : "reset") + ", tiles " +
                        std::to_string(view->puzzleItems().size()));
    });
    connections += get<NavigationSignal>()->add([&](const std::string& id) {
        steps.push_back("navigate " + id + ", tiles " + std::to_string(view->puzzleItems().size()) + ", popup " +
                        (view->popup() ? "open" : "closed"));
    });
    tap(*popup->playButton());
    // The five tiles still stand at the hand-over and are gone at the navigation, so the cleaning
    // falls between the two. The game screen must find its puzzle already handed over when it is
    // asked for.
    EXPECT_EQ(steps, (std::vector<std::string>{"hand-over, opponent cleared, challenge reset, tiles 5",
                                               "navigate puzzle, tiles 0, popup closed"}));
    const auto handed = get<SettingsModel>()->selectedPuzzleVO;
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->puzzleItemVO, catalogueItem("pm_03"));
    // A new game: only the switches, no time and no piece count; the id is made later.
    ASSERT_TRUE(handed->stateVO);
    EXPECT_TRUE(handed->stateVO->time.empty());
    EXPECT_TRUE(handed->stateVO->difficulty.empty());
    EXPECT_TRUE(handed->storedId().empty());
    EXPECT_TRUE(sentEvent("Overview", "Start normal puzzle: pm_03"));
    EXPECT_TRUE(sentEvent("Puzzle Started", "Piececount " + config->difficulty()));
}

TEST_F(LibraryMediator, ASavedGameIsHandedOverAsTheListedGameWithItsId) {
    writeSave("1767225600000", "pm_02", 54, "3725");
    loadCatalogue();
    visit();
    open("Saved puzzles");
    tap(*view->puzzleItems()[0]);
    auto popup = std::dynamic_pointer_cast<SavedPuzzlePopup>(view->popup());
    ASSERT_TRUE(popup);
    tap(*popup->continueButton());
    EXPECT_EQ(screenRequests, std::vector<std::string>{"puzzle"});
    const auto handed = get<SettingsModel>()->selectedPuzzleVO;
    // Compares the pointers: the game screen gets the very object from config's list, not a copy
    // of it.
    EXPECT_EQ(handed, config->saveFileArray()->front());
    EXPECT_EQ(handed->storedId(), "1767225600000");
    EXPECT_EQ(handed->puzzleItemVO, catalogueItem("pm_02"));
    EXPECT_EQ(handed->stateVO->pieces.size(), 54u);
}

TEST_F(LibraryMediator, OnlyTheEightCountsOfNormalGamesBecomeThePieceCount) {
    loadCatalogue();
    visit();
    struct Case {
        const char* text;
        const char* count;
    };
    // Names map to counts, as "uber" to 1000 and "advanced" to 240. The counts 4, 15 and 40 leave
    // 54 standing here, though the settings panel accepts 4 and 40.
    for (const Case c : {Case{"150", "150"}, Case{"uber", "1000"}, Case{"intermediate", "54"}, Case{"15", "54"},
                         Case{"40", "54"}, Case{"4", "54"}, Case{"beginner", "54"}, Case{"12", "54"},
                         Case{"advanced", "240"}}) {
        SCOPED_TRACE(c.text);
        // Config and the view each hold the count, so both go back to 54 before every case.
        // Otherwise the 150 of the first case would still stand when a later text is ignored.
        config->setDifficulty("54");
        view->difficulty = "54";
        level(c.text);
        EXPECT_EQ(config->difficulty(), c.count);
        EXPECT_EQ(view->difficulty, c.count);
    }
    // A count picked in one popup is selected in the next popup of the visit.
    open("All puzzles");
    tap(*view->puzzleItems()[0]);
    auto first = std::dynamic_pointer_cast<NewPuzzlePopup>(view->popup());
    ASSERT_TRUE(first);
    // Sent from the button inside the popup, so the choice has to bubble up to the view to be
    // heard.
    first->difficultyButtons()[3]->dispatchEventWith(SettingEventNames::LEVEL, true, std::string("150"));
    EXPECT_EQ(config->difficulty(), "150");
    // Closes the first popup so that the next tap opens a new one, which has to take its count
    // from the view or config rather than from the old popup.
    first->closeSignal.dispatch();
    tap(*view->puzzleItems()[1]);
    auto second = std::dynamic_pointer_cast<NewPuzzlePopup>(view->popup());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->difficulty, "150");
    // Nothing is written: the settings panel writes the file.
    EXPECT_FALSE(fs::exists(storage / "config" / "config.json"));
}

TEST_F(LibraryMediator, ADeleteRemovesItsFileAndShowsTheRestOrTheOverviewWhenNoneIsLeft) {
    writeSave("1000", "pm_01");
    writeSave("1001", "pm_02");
    loadCatalogue();
    visit();
    open("Saved puzzles");
    ASSERT_EQ(view->puzzleItems().size(), 2u);

    tap(*view->puzzleItems()[0]);
    auto popup = std::dynamic_pointer_cast<SavedPuzzlePopup>(view->popup());
    ASSERT_TRUE(popup);
    // The popup only asks for the deletion. The file is removed when drain() runs the waiting
    // work, and the report of it then closes the popup and fills the list again.
    popup->deletePuzzle.dispatch(popup->selectedPuzzleVO());
    EXPECT_TRUE(view->popup());  // the file goes on a later turn
    drain();
    EXPECT_FALSE(fs::exists(storage / "save" / "1000.json"));
    EXPECT_FALSE(view->popup());
    // State 1 is an opened set and state 0 the overview. With one saved game left the set stays
    // open.
    EXPECT_EQ(view->currentState(), 1u);
    ASSERT_EQ(view->puzzleItems().size(), 1u);
    EXPECT_EQ(view->puzzleItems()[0]->selectPuzzleVO->storedId(), "1001");
    EXPECT_TRUE(sentEvent("Overview", "Deleted puzzle"));

    tap(*view->puzzleItems()[0]);
    std::dynamic_pointer_cast<SavedPuzzlePopup>(view->popup())->deletePuzzle.dispatch(
        view->puzzleItems()[0]->selectPuzzleVO);
    drain();
    EXPECT_FALSE(view->popup());
    // The last saved game is gone, so there is no set to show: the view falls back to the
    // overview, which is built again without the "Saved puzzles" tile.
    EXPECT_EQ(view->currentState(), 0u);
    EXPECT_FALSE(tile("Saved puzzles"));
    EXPECT_TRUE(tile("All puzzles"));
    EXPECT_EQ(view->tab()->label().text(), "OVERVIEW");
}

TEST_F(LibraryMediator, ADeleteThatFailsClosesThePopupAndShowsTheFolderAsItIs) {
    writeSave("1000", "pm_01");
    writeSave("1001", "pm_02");
    loadCatalogue();
    visit();
    open("Saved puzzles");
    tap(*view->puzzleItems()[1]);
    auto popup = std::dynamic_pointer_cast<SavedPuzzlePopup>(view->popup());
    ASSERT_TRUE(popup);
    fs::remove(storage / "save" / "1001.json");  // gone behind the library's back
    popup->deletePuzzle.dispatch(popup->selectedPuzzleVO());
    // The failed deletion is reported too, and the list is read anew from the folder. The vanished
    // 1001 drops out and 1000 stays.
    drain();
    EXPECT_FALSE(view->popup());
    ASSERT_EQ(view->puzzleItems().size(), 1u);
    EXPECT_EQ(view->puzzleItems()[0]->selectPuzzleVO->storedId(), "1000");
}

TEST_F(LibraryMediator, AnIdThatIsNotOursNamesNoFile) {
    writeSave("1000", "pm_01");
    writeStorage("precious.json", "{}");
    loadCatalogue();
    visit();
    // Put after the save folder and given the .json ending, this id would lead to the
    // precious.json written above. The id has to be refused before a path is made of it.
    view->requestDeletionSignal.dispatch("../precious");
    drain();
    EXPECT_TRUE(fs::exists(storage / "precious.json"));
    EXPECT_TRUE(fs::exists(storage / "save" / "1000.json"));
}

TEST_F(LibraryMediator, BackLeavesFromTheOverviewAndReturnsToItFromASetAndHomeAlwaysLeaves) {
    loadCatalogue();
    visit();
    open("All puzzles");
    // Inside a set, back goes one level up and requests no screen; the second press, on the
    // overview, leaves for home.
    tap(*view->backButton());
    EXPECT_EQ(view->currentState(), 0u);
    EXPECT_TRUE(screenRequests.empty());
    EXPECT_TRUE(tile("All puzzles"));
    tap(*view->backButton());
    EXPECT_EQ(screenRequests, std::vector<std::string>{"home"});
    EXPECT_TRUE(view->setItems().empty());  // cleaned before leaving
    EXPECT_TRUE(sentEvent("Overview", "Back button pressed"));
    leave();

    visit();
    open("All puzzles");
    // Pressed with a set open: home skips the overview. The list of requests runs on from the
    // first visit, hence two entries.
    tap(*view->homeButton());
    EXPECT_EQ(screenRequests, (std::vector<std::string>{"home", "home"}));
    EXPECT_TRUE(view->puzzleItems().empty());
}

TEST_F(LibraryMediator, TheLoginQuestionHearsOnlyItsOwnAlertAndCancelStartsNothing) {
    loadCatalogue();
    visit();
    // The login starts: with the social network the context maps, it is asked to log in.
    const auto loginsStarted = [this] {
        int n = 0;
        for (const auto& h : events()) n += h.name == "Overview" && h.action == "Facebook login started";
        return n;
    };
    // The last tile of the overview is the one that raises the login question.
    tap(*view->setItems().back());
    ASSERT_EQ(alert->openCount(), 1u);
    // Another alert of the app opens over the question and is closed with its first button.
    get<DialogService>()->showAlert("other", "", "OK");
    // Presses the topmost alert, which is the other one. The question underneath must not take
    // this answer for its own, although the button index is the same.
    alert->press(0);
    EXPECT_EQ(loginsStarted(), 0);
    alert->press(0);  // the question's "OK"
    EXPECT_EQ(loginsStarted(), 1);

    tap(*view->setItems().back());
    alert->press(1);  // "Cancel"
    EXPECT_EQ(loginsStarted(), 1);
}

TEST_F(LibraryMediator, NothingTheLibraryWaitsForReachesItOnceItIsGone) {
    writeSave("1000", "pm_01");
    loadCatalogue();
    visit();
    tap(*view->setItems().back());  // the login question stays open
    open("Saved puzzles");
    view->requestDeletionSignal.dispatch("1000");  // its report comes after the library is left
    // A weak pointer, so that the test itself does not keep the view alive and expired() can tell
    // whether anything else still does.
    std::weak_ptr<CategoryView> left = view;
    leave();
    // Started after leaving, so it holds only what is traced by the late answers that follow.
    TraceCapture traces;
    drain();
    alert->press(0);
    // Sent once more by hand, to show that a deletion report with no library behind it does no
    // harm.
    get<PuzzleDeletedSignal>()->dispatch("1000");
    EXPECT_EQ(traces.text().find("startLoginOnDemand"), std::string::npos);
    EXPECT_TRUE(left.expired());
    // Leaving drops the listener, not the work: the deletion asked for before still removes the
    // file.
    EXPECT_FALSE(fs::exists(storage / "save" / "1000.json"));
}

TEST_F(LibraryMediator, TheViewGetsConfigsTextsAndDataBeforeItBuildsAndTheNewCatalogueOnAChange) {
    writeSave("1000", "pm_01");
    loadCatalogue();
    // Set before the visit because the link is followed while the view builds. The flag is used up
    // by that, while the type keeps its value.
    get<SocialModel>()->deeplinkToSocialChallenges = true;
    get<SocialModel>()->deeplinkToSocialChallengeType = CategoryView::SOCIAL_DEEPLINK_TYPE_CHALLENGE;
    visit();
    EXPECT_EQ(view->locale, "en");
    EXPECT_EQ(view->btnTextBack, "Back");
    EXPECT_EQ(view->difficulty, config->difficulty());
    EXPECT_EQ(view->puzzleConfigVO, config->puzzleConfigVO());
    // The deep link opened the current challenges at the end of the build, and asked for a login.
    EXPECT_EQ(view->currentState(), 1u);
    EXPECT_EQ(view->tab()->label().text(), "YOUR CHALLENGES");
    EXPECT_EQ(alert->shown().size(), 1u);
    EXPECT_FALSE(get<SocialModel>()->deeplinkToSocialChallenges);
    EXPECT_EQ(get<SocialModel>()->deeplinkToSocialChallengeType, CategoryView::SOCIAL_DEEPLINK_TYPE_CHALLENGE);

    auto next = std::make_shared<PuzzleConfigVO>();
    config->setPuzzleConfigVO(next);
    EXPECT_EQ(view->puzzleConfigVO, next);
}

}  // namespace

namespace {

// The player has id 7 in every challenge made here, so initiatedBy 7 means he began it himself and
// 9 that the opponent did.
std::shared_ptr<SocialChallengeVO> challenge(const char* status, std::int32_t initiatedBy) {
    auto c = std::make_shared<SocialChallengeVO>(nullptr, initiatedBy);
    c->status = status;
    c->user = std::make_shared<UserVO>();  // the player, as the list answer carries him
    c->user->tarvoUserId = 7;
    return c;
}

TEST_F(LibraryMediator, LoggedInTheBadgeCountsTheChallengesOfOneAnswerPerRequest) {
    loadCatalogue();
    auto social = get<SocialModel>();
    // Login and user must be in place before the visit, which hands loggedIn to the view and makes
    // the request that the first list answers.
    social->loggedIn = true;
    social->user = std::make_shared<UserVO>();
    social->user->tarvoUserId = 7;
    visit();
    EXPECT_TRUE(view->loggedIn);
    auto shows = [this](const std::string& text) {
        return view->badge() && harness::ScriptRunner::textVisible(*view->badge(), text);
    };
    // Two statuses, each begun once by the opponent and once by the player; two of the four count.
    // The completed one begun by 7 is among them, as the one-entry list further down gives "1".
    const SocialModel::ChallengeList list = {challenge("OPPONENTCHALLENGED", 9), challenge("OPPONENTCHALLENGED", 7),
                                             challenge("COMPLETED", 7), challenge("COMPLETED", 9)};
    social->challengeListUpdatedSignal.dispatch(list);
    ASSERT_TRUE(view->badge());
    EXPECT_TRUE(shows("2"));

    // One answer per request: a later list is not for this one.
    social->challengeListUpdatedSignal.dispatch(SocialModel::ChallengeList{challenge("COMPLETED", 7)});
    // Had the later list been heard, the badge would read "1".
    EXPECT_TRUE(shows("2"));

    // Back from a set asks again; none is shown until the answer.
    tap(*tile("All puzzles"));
    tap(*view->backButton());
    EXPECT_FALSE(view->badge());
    social->challengeListUpdatedSignal.dispatch(SocialModel::ChallengeList{challenge("COMPLETED", 7)});
    EXPECT_TRUE(shows("1"));
    // Nothing to count, nothing shown.
    tap(*tile("All puzzles"));
    tap(*view->backButton());
    social->challengeListUpdatedSignal.dispatch(SocialModel::ChallengeList{challenge("PENDING", 7)});
    // A pending challenge counts for nothing, and a count of zero gives no badge at all rather
    // than a "0".
    EXPECT_FALSE(view->badge());
}

TEST_F(LibraryMediator, TheFirstSocialFailureOfTheVisitAlertsWhenItIsTheConnection) {
    loadCatalogue();
    visit();
    auto social = get<SocialModel>();
    platform::services::SocialNetworkEvent refused;
    refused.errorCode = platform::services::SocialNetworkEvent::FAILED;
    // This failure shows no alert because its code is not the missing connection, yet it uses up
    // the one hearing of the visit.
    social->facebookFailedError.dispatch(refused);
    EXPECT_TRUE(alert->shown().empty());
    platform::services::SocialNetworkEvent offline;
    offline.errorCode = platform::services::SocialNetworkEvent::NO_CONNECTION;
    social->facebookFailedError.dispatch(offline);  // heard once per visit, whatever the code
    EXPECT_TRUE(alert->shown().empty());

    // Connection errors have a hearing of their own, not used up by the failures above. It too is
    // good for one alert per visit, so the repeat below adds none.
    social->connectionError.dispatch("account/register");
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_EQ(alert->shown()[0].title, config->getTextById("error_no_internet"));
    EXPECT_EQ(alert->shown()[0].cancelLabel, "OK");
    EXPECT_TRUE(sentEvent("Overview", "Connection error"));
    social->connectionError.dispatch("account/register");
    EXPECT_EQ(alert->shown().size(), 1u);
    leave();

    visit();
    // A new visit listens afresh, so the same event that was ignored before now alerts. The shown
    // alerts add up over both visits: one from the first, one from this.
    social->facebookFailedError.dispatch(offline);
    EXPECT_EQ(alert->shown().size(), 2u);
    EXPECT_TRUE(sentEvent("Overview", "Facebook login failed"));
}

}  // namespace
