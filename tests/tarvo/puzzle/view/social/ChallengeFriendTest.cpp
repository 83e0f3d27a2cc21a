// Challenge a friend inside the library: the friends screen and its rows, the popup it
// opens, and the library's road from Play to the game (the friend's backend account, the
// game and its challenge, the hand-over), with the social model's answers given by hand.

#include <any>

#include "platform/controls/List.h"
#include "platform/display/TextField.h"
#include "tarvo/puzzle/enum/SocialConstants.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/SettingsModel.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/components/PopupOverlayView.h"
#include "tarvo/puzzle/view/components/Tab.h"
#include "tarvo/puzzle/view/singleplayer/LibraryFixture.h"
#include "tarvo/puzzle/view/social/SocialChallengeItemRenderer.h"
#include "tarvo/puzzle/view/social/SocialChallengePuzzlePopup.h"
#include "tarvo/puzzle/view/social/SocialChallengeView.h"

using namespace tarvo::puzzle;
using namespace tarvo::puzzle::test;
using platform::runtime::Json;

namespace {

using Names = std::vector<std::string>;

// The id goes in through imageUrlForId, so it becomes part of the record's picture address. For
// dirk that address holds "/100044/picture", which the first test looks for among the requests.
std::shared_ptr<FacebookFriendVO> friendNamed(const std::string& name, const std::string& fid) {
    auto f = std::make_shared<FacebookFriendVO>();
    f->name = name;
    f->imageUrlForId(fid);
    return f;
}

// Signs player 7 in and loads a catalogue of three puzzles before each test. The friends list, the
// account lookup and the finished creation are then given by hand through the helpers below, so
// each test decides when, and how often, an answer arrives.
class ChallengeFriend : public LibraryFixture {
protected:
    void SetUp() override {
        // The base comes first: it sets up the context whose injector the next lines use.
        LibraryFixture::SetUp();
        social = context->injector().getInstance<SocialModel>();
        social->loggedIn = true;
        social->user = std::make_shared<UserVO>();
        social->user->tarvoUserId = 7;
        // The service keeps its own user pointer, so the model's UserVO is set there too and both
        // speak for the same player.
        context->injector().getInstance<TarvoGameAndChallengeService>()->user = social->user;
        loadCatalogue(3);
    }

    // The library's challenge tile opened, with these friends answered.
    std::shared_ptr<SocialChallengeView> openScreen() {
        visit();
        // The challenge tile is taken as the last of the set items. If the library hosts another
        // kind of view, or none, the cast gives null, which is why the first test asserts the
        // screen before using it.
        tap(*view->setItems().back());
        return std::dynamic_pointer_cast<SocialChallengeView>(view->socialView());
    }
    void answerFriends(std::vector<std::shared_ptr<FacebookFriendVO>> friends) {
        // The signal carries no argument, so its listeners can only read the friends from the
        // model. The list must therefore be in place before the dispatch.
        social->friendsWhoHasInstalledTheApplication = std::move(friends);
        social->friendsLoadedResultSignal.dispatch();
    }
    // Looks the row up anew on every call, because an answer of friends replaces the whole list.
    // An index past the end throws from at().
    std::shared_ptr<SocialChallengeItemRenderer> row(const SocialChallengeView& screen, std::size_t i) {
        return std::dynamic_pointer_cast<SocialChallengeItemRenderer>(screen.list()->renderers().at(i));
    }
    // Null both when nothing is open and when the open popup is of another type, so a test can use
    // it as a yes or no as well as for access.
    std::shared_ptr<SocialChallengePuzzlePopup> popup() const {
        return std::dynamic_pointer_cast<SocialChallengePuzzlePopup>(view->popup());
    }
    // Counts by substring over all requests seen so far, so a repeated action shows as a higher
    // number and an ignored one leaves it unchanged.
    int sent(const std::string& call) const {
        int n = 0;
        for (const auto& url : requested()) n += url.find(call) != std::string::npos ? 1 : 0;
        return n;
    }
    // The value is passed on as the backend's reply: an object with userId and facebookId names an
    // account, a null value means there is none.
    void answerLookup(const Json::Value& answer) { social->facebookIdForTarvoIdDidCompletedWithResultSignal.dispatch(answer); }
    void completeCreation() {
        // Both objects are new and know nothing of the popup. A test that finds the popup's record
        // handed over therefore knows that it was not taken from this answer.
        social->challengeAndGameCreationDidCompleteSignal.dispatch(std::make_shared<SocialChallengeVO>(nullptr, 7),
                                                                   std::make_shared<SocialGameVO>());
    }

    std::shared_ptr<SocialModel> social;
    std::shared_ptr<FacebookFriendVO> bob = friendNamed("Bob Janssens", "100022");
    std::shared_ptr<FacebookFriendVO> carol = friendNamed("Carol Peeters", "100033");
    // The small d matters: a label turned into capitals or title case would no longer match this
    // name.
    std::shared_ptr<FacebookFriendVO> dirk = friendNamed("dirk de Smet", "100044");
};

TEST_F(ChallengeFriend, TheScreenSpinsUntilTheFriendsArriveThenListsThemAndOnlyTheLatestAnswer) {
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parent(), view->scroller()->content().get());
    EXPECT_EQ(screen->holder()->x(), 292);
    EXPECT_EQ(screen->holder()->y(), 130);
    EXPECT_EQ(screen->holder()->width(), 440);
    EXPECT_EQ(screen->holder()->height(), 570);
    EXPECT_EQ(screen->tab()->label().text(), "CHALLENGE A FRIEND");
    EXPECT_EQ(screen->tab()->y(), 123);
    // Centred on a stage 1024 wide and rounded to a whole pixel, so the expected value follows the
    // tab's measured width instead of a fixed number.
    EXPECT_EQ(screen->tab()->x(), std::round((1024 - screen->tab()->width()) / 2));
    ASSERT_TRUE(screen->spinner());
    EXPECT_TRUE(screen->spinner()->isShowing());
    EXPECT_EQ(screen->spinner()->x(), 341);
    EXPECT_EQ(screen->spinner()->y(), 180);
    EXPECT_FALSE(screen->list());
    // A failed sign-in changes nothing.
    social->authenticationDidFailedSignal.dispatch(Json::Value());
    // The failed sign-in gives no friends, so the screen has to go on waiting for an answer that
    // may still come.
    EXPECT_TRUE(screen->spinner());

    answerFriends({bob, carol, dirk});
    EXPECT_FALSE(screen->spinner());
    // Held by its own pointer so that the old list can still be asked whether it was disposed
    // after the screen has dropped it.
    const auto list = screen->list();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->x(), 332);
    EXPECT_EQ(list->y(), 210);
    EXPECT_EQ(list->viewWidth(), 400);
    EXPECT_EQ(list->viewHeight(), 470);
    EXPECT_TRUE(list->hasElasticEdges());
    ASSERT_EQ(list->renderers().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto r = row(*screen, i);
        // Rows stand 70 apart, so the three lie at 0, 70 and 140, well inside the view height of
        // 470.
        EXPECT_EQ(r->y(), 70.f * float(i));
        EXPECT_EQ(r->index(), i);
        EXPECT_EQ(r->owner(), list.get());
    }
    // Names as they are, not in capitals; each picture from the friend's address.
    EXPECT_EQ(row(*screen, 2)->nameLabel()->text(), "dirk de Smet");
    EXPECT_EQ(row(*screen, 2)->nameLabel()->color(), 0x2E4471u);
    EXPECT_EQ(row(*screen, 2)->nameLabel()->x(), 70);
    EXPECT_EQ(row(*screen, 2)->picture()->x(), 10);
    EXPECT_EQ(sent("/100044/picture"), 1);

    // A second answer (a second sign-in) replaces the list; the old one is gone.
    answerFriends({carol});
    EXPECT_TRUE(list->isDisposed());
    ASSERT_EQ(screen->list()->renderers().size(), 1u);
    EXPECT_EQ(row(*screen, 0)->friendVO(), carol);

    // No friends: the tab and an empty panel.
    answerFriends({});
    // An empty answer still builds a list, only without rows; before the first answer list() is
    // null. The two states must stay distinct, since the spinner belongs to the waiting one alone.
    EXPECT_TRUE(screen->list()->renderers().empty());
    EXPECT_FALSE(screen->spinner());
}

// The popup follows a change of selection, not the tap itself. Closing it leaves Bob selected, so
// tapping Bob again changes nothing; choosing Carol moves the selection and makes Bob available
// again.
TEST_F(ChallengeFriend, ATappedFriendOpensItsPopupOnceUntilAnotherIsChosen) {
    auto screen = openScreen();
    answerFriends({bob, carol});
    tap(*row(*screen, 0));
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->titleString, "Challenge Bob Janssens");
    EXPECT_EQ(popup()->tabColor, 0u);
    EXPECT_EQ(popup()->index(), 0u);
    // A new popup starts at the first puzzle of the catalogue.
    EXPECT_EQ(popup()->selectedPuzzleVO()->puzzleItemVO, catalogueItem("pm_01"));
    EXPECT_TRUE(row(*screen, 0)->isSelected());
    view->popupOverlay()->closeSignal.dispatch();
    ASSERT_FALSE(popup());

    // The selected friend again: nothing.
    tap(*row(*screen, 0));
    EXPECT_FALSE(popup());
    tap(*row(*screen, 1));
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->titleString, "Challenge Carol Peeters");
    EXPECT_FALSE(row(*screen, 0)->isSelected());
    view->popupOverlay()->closeSignal.dispatch();
    tap(*row(*screen, 0));
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->titleString, "Challenge Bob Janssens");
}

TEST_F(ChallengeFriend, ATouchEndingOutsideTheRowOrScrollingTheListIsNoTap) {
    auto screen = openScreen();
    answerFriends({bob, carol});
    const auto bounds = row(*screen, 1)->getBounds(nullptr);
    // With rows 70 apart, 35 down is the middle of the row, so a drag of 20 up or down still ends
    // on it. Those two cases can then fail to select only because the touch became a scroll.
    const float x = bounds.x + 75, y = bounds.y + 35;
    struct Case {
        const char* what;
        float dx, dy;
    } cases[] = {{"ends right of the row", 300, 0}, {"scrolls the list", 0, 20}, {"scrolls the list up", 0, -20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        touch(x, y, c.dx, c.dy);
        // The same point is touched in the next case, so the list gets time to come back to rest
        // after the drag.
        frames(60);
        EXPECT_FALSE(row(*screen, 1)->isSelected());
        EXPECT_FALSE(popup());
    }
    // The library's own scroller stays where it is while the list is dragged.
    const int id = platform::display::TouchProcessor::MOUSE_ID;
    // This touch is built step by step because the drag states have to be read while the finger is
    // still down. Both scrollers lie under it, and only the inner one may take it.
    touches->beginTouch(id, x, y);
    frame();
    touches->moveTouch(id, x, y - 30);
    frame();
    EXPECT_TRUE(screen->list()->isDragging());
    EXPECT_FALSE(view->scroller()->isDragging());
    EXPECT_EQ(view->scroller()->verticalScrollPosition(), 0);
    touches->endTouch(id, x, y - 30);
    frames(60);
    // A plain touch at the same point selects the row, which shows that the cases above did hit it
    // and were refused for their movement.
    touch(x, y);
    EXPECT_TRUE(row(*screen, 1)->isSelected());
}

TEST_F(ChallengeFriend, OnlyARowsFirstPictureFadesIn) {
    auto screen = openScreen();
    answerFriends({bob});
    auto r = row(*screen, 0);
    answerPreview(bob->imageUrl, 50, 50);
    ASSERT_TRUE(r->picture()->isLoaded());
    // The picture is loaded but still invisible: the fade starts from 0 on arrival. It is past
    // half after 8 frames and complete after 18.
    EXPECT_FLOAT_EQ(r->picture()->alpha(), 0);
    frames(8);
    EXPECT_GT(r->picture()->alpha(), 0.5f);
    EXPECT_LT(r->picture()->alpha(), 1);
    frames(10);
    EXPECT_FLOAT_EQ(r->picture()->alpha(), 1);

    // Another friend in the same row: the picture is new and shows at once.
    const auto first = r->picture();
    // Data is set on the living row directly, as happens when a row is given another friend. The
    // old picture is disposed, not reloaded, and the new one must not fade.
    r->setData(carol);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(r->nameLabel()->text(), "Carol Peeters");
    answerPreview(carol->imageUrl, 50, 50);
    // No frame passes between the answer and this check, so a fade would still show 0 here.
    EXPECT_FLOAT_EQ(r->picture()->alpha(), 1);
}

TEST_F(ChallengeFriend, PlayLooksUpTheFriendOnceCreatesOneGameAndHandsItOverBeforeOpeningIt) {
    auto screen = openScreen();
    answerFriends({bob, carol});
    tap(*row(*screen, 0));
    // Kept so that the popup's buttons and record stay reachable, whatever the library does with
    // its own pointer.
    auto shown = popup();
    ASSERT_TRUE(shown);
    tap(*shown->playButton());
    tap(*shown->playButton());
    // Each Play asks; one answer is heard.
    EXPECT_EQ(sent("getuseridbyfacebookid"), 2);
    EXPECT_TRUE(sentEvent("Overview", "Start social puzzle: pm_01"));
    const auto record = shown->selectedPuzzleVO();

    // An answer about another friend makes no game against Bob.
    answerLookup({{"userId", 99}, {"facebookId", "100033"}});
    EXPECT_EQ(sent("game/create"), 0);
    answerLookup({{"userId", 1001}, {"facebookId", "100022"}});
    answerLookup({{"userId", 1001}, {"facebookId", "100022"}});
    // The second matching answer finds the wait over. Without that, two taps on Play would make
    // two games.
    EXPECT_EQ(sent("game/create"), 1);
    EXPECT_EQ(context->injector().getInstance<PuzzleModel>()->facebookFriendVO, bob);
    EXPECT_TRUE(screenRequests.empty());
    // Play while the game is being made starts nothing more.
    tap(*shown->playButton());
    EXPECT_EQ(sent("getuseridbyfacebookid"), 2);

    // Each entry notes the popup's state at the moment of its signal, so the comparison below
    // checks the order of the signals and the closing of the popup between them.
    std::vector<std::string> steps;
    connections += context->injector().getInstance<SettingsUpdateSignal>()->add(
        [&](const std::shared_ptr<SelectedPuzzleVO>& game) {
            steps.push_back(std::string("hand-over of ") + (game == record ? "the record" : "another") + ", popup " +
                            (view->popup() ? "open" : "closed"));
        });
    connections += context->injector().getInstance<NavigationSignal>()->add(
        [&](const std::string& id) { steps.push_back("navigate " + id + ", popup " + (view->popup() ? "open" : "closed")); });
    completeCreation();
    completeCreation();
    // The record is handed over while the popup is still open, and only then does the popup close
    // and the game open. The second completion adds no entry.
    EXPECT_EQ(steps, (Names{"hand-over of the record, popup open", "navigate puzzle, popup closed"}));
    EXPECT_EQ(context->injector().getInstance<SettingsModel>()->selectedPuzzleVO, record);
    EXPECT_FALSE(view->socialView());
    EXPECT_TRUE(sentEvent("Overview", "Social game and challenge created"));
    // The record kept what Play wrote; the piece count stays the normal games' one.
    EXPECT_EQ(record->stateVO->difficulty, "15");
    EXPECT_FALSE(record->stateVO->isRotation);
    EXPECT_EQ(config->difficulty(), "54");
}

TEST_F(ChallengeFriend, AFriendWithoutAnAccountAlertsAndLeavesThePopupToTryAgain) {
    auto screen = openScreen();
    answerFriends({bob});
    tap(*row(*screen, 0));
    auto shown = popup();
    tap(*shown->playButton());
    // A null answer is the case of a friend without an account.
    answerLookup(Json::Value());
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_EQ(alert->shown()[0].title, config->getTextById("error_no_tarvo_id"));
    EXPECT_EQ(sent("game/create"), 0);
    EXPECT_TRUE(screenRequests.empty());
    // The same popup object is still open, not a new one in its place.
    EXPECT_EQ(popup(), shown);

    // Browsing on and playing again must start a fresh lookup wait, so the failed answer may not
    // leave the popup blocked.
    tap(*shown->nextButton());
    tap(*shown->playButton());
    answerLookup({{"userId", 1001}, {"facebookId", "100022"}});
    EXPECT_EQ(sent("game/create"), 1);
}

TEST_F(ChallengeFriend, LeavingTheScreenEndsItsWaitsAndTheScreen) {
    auto screen = openScreen();
    // Checked before leaving, so that the zero afterwards proves a removal and not a listener that
    // was never added.
    EXPECT_GT(social->friendsLoadedResultSignal.numListeners(), 0u);
    view->goBackToSets();
    EXPECT_TRUE(screen->isDisposed());
    EXPECT_EQ(social->friendsLoadedResultSignal.numListeners(), 0u);
    EXPECT_EQ(social->authenticationDidCompletedForUser.numListeners(), 0u);
    // The local pointer keeps the disposed screen alive, so it can be shown that a late answer
    // builds no list in it.
    answerFriends({bob});
    EXPECT_FALSE(screen->list());
}

TEST_F(ChallengeFriend, TheTeaserLinkOpensTheFriendsScreenRightAfterTheBuild) {
    // The link is put in the model before the visit, because the library acts on it while it is
    // being built.
    social->deeplinkToSocialChallenges = true;
    social->deeplinkToSocialChallengeType = SocialConstants::SOCIAL_DEEPLINK_TYPE_TEASER;
    visit();
    EXPECT_EQ(view->currentState(), 1u);
    EXPECT_EQ(view->tab()->label().text(), "CHALLENGE A FRIEND");
    auto screen = std::dynamic_pointer_cast<SocialChallengeView>(view->socialView());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->spinner());
    EXPECT_TRUE(alert->shown().empty());
    bool page = false;
    for (const auto& h : analytics->hits())
        page = page || (h.kind == Hit::Kind::Screen && h.name == "Home/Overview/Social/ChallengeFriend");
    EXPECT_TRUE(page);
    // The screen reached by the link waits for the same signal as one opened by its tile.
    answerFriends({bob});
    EXPECT_EQ(screen->list()->renderers().size(), 1u);
}

}  // namespace
