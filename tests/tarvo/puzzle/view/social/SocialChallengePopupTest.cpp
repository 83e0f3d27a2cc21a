/*
 * Drives the challenge popup by itself on a stage, tapping its real buttons and looking at the
 * record it would send. A popup is made over a numbered set of puzzles with Bob as the friend,
 * then shown, and only then tapped. Each Play lands in one list and each change of piece count in
 * another, so a test can compare what the player chose with what left the popup. Pictures are
 * answered or failed by hand, which lets the layout be checked before and after loading.
 */
#include "tarvo/puzzle/view/social/SocialChallengePuzzlePopup.h"

#include <any>
#include <cmath>
#include <numbers>

#include "platform/display/DropShadowFilter.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/puzzle/popup/PopupFixture.h"

using namespace tarvo::puzzle;
using platform::display::Event;

namespace {

using Names = std::vector<std::string>;

// Keeps two logs, `sent` for the records given out by Play and `levels` for the count events that
// reach the stage. The connections are members, so both end with the fixture.
class SocialChallengePopupTest : public popup_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        bob->name = "Bob";
        bob->fid = "100022";
        // Listening on the stage catches the event only if it travels up from the popup. The cast
        // throws if the event carries anything but a std::string.
        levelListener = stage->addEventListener("onLevelEvent", [this](Event& e) {
            levels.push_back(std::any_cast<std::string>(e.data()));
        });
    }

    // The names run from pm_01 upwards; the fixed "pm_0" keeps them two digits long for counts up
    // to 9.
    static std::vector<std::shared_ptr<PuzzleItemVO>> puzzles(int count) {
        std::vector<std::shared_ptr<PuzzleItemVO>> list;
        for (int i = 1; i <= count; ++i) list.push_back(popup_test::item("pm_0" + std::to_string(i)));
        return list;
    }
    std::shared_ptr<SocialChallengePuzzlePopup> make(int count = 3) {
        auto popup = std::make_shared<SocialChallengePuzzlePopup>(puzzles(count), bob, "Magnetic edges", "Start puzzle");
        popup->titleString = "Challenge Bob";
        // A test may make several popups in a loop, so each one starts with an empty log.
        sent.clear();
        connections += popup->playButtonClicked.add(
            [this](std::shared_ptr<SelectedPuzzleVO> game) { sent.push_back(game); });
        return popup;
    }
    // An empty name stands for a record without a puzzle.
    static std::string shown(const SocialChallengePuzzlePopup& popup) {
        const auto& item = popup.selectedPuzzleVO()->puzzleItemVO;
        return item ? item->storeKitProductID : "";
    }
    // Collects every selected button, so a result of one name also proves that the other was
    // released.
    static Names selected(const SocialChallengePuzzlePopup& popup) {
        Names names;
        for (const auto& button : popup.difficultyButtons())
            if (button->isSelected()) names.push_back(button->name());
        return names;
    }

    std::shared_ptr<FacebookFriendVO> bob = std::make_shared<FacebookFriendVO>();
    std::vector<std::shared_ptr<SelectedPuzzleVO>> sent;
    std::vector<std::string> levels;
    platform::wiring::ScopedConnection levelListener;
    platform::wiring::ConnectionSet connections;
};

// Stepping wraps at both ends: with three puzzles, previous from pm_01 gives pm_03. With a single
// puzzle either arrow leads back to pm_01, yet still makes a new record and loads the picture
// anew.
TEST_F(SocialChallengePopupTest, TheArrowsBrowseRoundAtBothEndsAndEachPuzzleGetsAFreshRecord) {
    struct Case {
        int puzzles;
        std::vector<int> steps;  // +1 next, -1 previous
        Names shownAfterEach;
    } cases[] = {
        {3, {-1, -1, -1}, {"pm_03", "pm_02", "pm_01"}},
        {3, {1, 1, 1, -1}, {"pm_02", "pm_03", "pm_01", "pm_03"}},
        {1, {1, -1}, {"pm_01", "pm_01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.puzzles);
        auto popup = make(c.puzzles);
        EXPECT_EQ(shown(*popup), "pm_01");
        show(popup);
        ASSERT_EQ(requested(), Names{popup_test::kPictures + "pm_01_lores.jpg"});
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // Holding the old record keeps its address in use, so the later inequality can't be
            // spoiled by a new object at the same place.
            const auto before = popup->selectedPuzzleVO();
            const auto picture = popup->picture();
            tapOn(c.steps[i] > 0 ? *popup->nextButton() : *popup->previousButton());
            EXPECT_EQ(shown(*popup), c.shownAfterEach[i]);
            EXPECT_NE(popup->selectedPuzzleVO(), before);
            EXPECT_NE(popup->selectedPuzzleVO()->stateVO, before->stateVO);
            // The shown picture goes; the new puzzle's full picture loads in its place.
            EXPECT_TRUE(picture->isDisposed());
            EXPECT_EQ(popup->picture()->parent(), popup.get());
            // The list has exactly one entry, so the request of the replaced picture must be gone
            // from it.
            EXPECT_EQ(requested(), Names{popup_test::kPictures + c.shownAfterEach[i] + "_lores.jpg"});
        }
        popup->removeFromParent(true);
        // The next case again expects a single request, so nothing of this popup may be left over.
        drain();
    }
}

TEST_F(SocialChallengePopupTest, CountAndBorderChoicesSurviveBrowsingAndPlaySendsThemWithTheFriendAndNoRotation) {
    auto popup = make();
    show(popup);
    EXPECT_EQ(popup->difficultyButtons().size(), 2u);
    EXPECT_EQ(selected(*popup), Names{"15"});
    EXPECT_TRUE(popup->borderOn()->visible());
    EXPECT_FALSE(popup->borderOff()->visible());

    tapOn(*popup->difficultyButtons()[1]);
    EXPECT_EQ(levels, Names{"40"});
    EXPECT_EQ(selected(*popup), Names{"40"});
    // The visible button shows the present state, so tapping the "on" button switches the border
    // off and brings the "off" button in its place.
    tapOn(*popup->borderOn());
    EXPECT_FALSE(popup->selectedPuzzleVO()->stateVO->borderSnapping);
    EXPECT_TRUE(popup->borderOff()->visible());
    EXPECT_FALSE(popup->borderOn()->visible());
    // Each step makes a new record, so the count and the border have to be carried over from the
    // popup's choices. Two steps lead from pm_01 to pm_03.
    tapOn(*popup->nextButton());
    tapOn(*popup->nextButton());
    EXPECT_EQ(selected(*popup), Names{"40"});
    EXPECT_FALSE(popup->selectedPuzzleVO()->stateVO->borderSnapping);
    EXPECT_TRUE(popup->borderOff()->visible());

    tapOn(*popup->playButton());
    tapOn(*popup->playButton());
    ASSERT_EQ(sent.size(), 2u);
    // The same record both times, and the popup stays.
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_FALSE(popup->isDisposed());
    const auto& game = *sent[0];
    EXPECT_EQ(game.puzzleItemVO->storeKitProductID, "pm_03");
    EXPECT_TRUE(game.storedId().empty());
    const auto& state = *game.stateVO;
    EXPECT_EQ(state.difficulty, "40");
    EXPECT_EQ(state.time, "0");
    EXPECT_EQ(state.percentageComplete, 0);
    EXPECT_FALSE(state.borderSnapping);
    EXPECT_FALSE(state.isRotation);
    EXPECT_EQ(state.facebookFriendVO, bob);
    EXPECT_TRUE(state.pieces.empty());
    EXPECT_FALSE(state.isGameFinished);

    // Border on again, the next Play sends it on.
    tapOn(*popup->borderOff());
    tapOn(*popup->playButton());
    EXPECT_TRUE(sent.back()->stateVO->borderSnapping);
}

TEST_F(SocialChallengePopupTest, PartsLieWhereTheLayoutPutsThem) {
    auto popup = make();
    show(popup);
    const auto& picture = popup->picture();
    EXPECT_EQ(picture->y(), 70);
    ASSERT_TRUE(picture->loadIndicator());
    // The picture has no width of its own before loading; the indicator must still stand at 400,
    // the middle of a popup 800 wide.
    EXPECT_EQ(picture->x() + picture->loadIndicator()->x(), 400);
    answer(requested().front(), 1200, 800);
    // The 1200 by 800 answer is shown at half size, and (800 - 600) / 2 puts it at x 100.
    EXPECT_EQ(picture->getImageWidth(), 600);
    EXPECT_EQ(picture->x(), 100);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::DropShadowFilter>(picture->filter()));
    EXPECT_FLOAT_EQ(picture->alpha(), 0);
    seconds(1.3);
    EXPECT_FLOAT_EQ(picture->alpha(), 1);

    const auto& next = popup->nextButton();
    const auto& previous = popup->previousButton();
    EXPECT_EQ(next->x(), 720);
    EXPECT_EQ(next->y(), 350 - next->height());
    EXPECT_EQ(previous->x(), 80);
    // Turned half round about its corner, the button extends up and to the left of its position.
    // Its y of 350 is therefore its lower edge, level with that of the next button.
    EXPECT_EQ(previous->y(), 350);
    // Half a turn may be held as plus or minus pi, so only the size of the angle counts.
    EXPECT_NEAR(std::abs(previous->rotation()), std::numbers::pi_v<float>, 1e-5);
    const auto& counts = popup->difficultyButtons();
    EXPECT_EQ(counts[0]->x(), 100);
    EXPECT_EQ(counts[1]->x(), 186);
    EXPECT_EQ(counts[0]->y(), 528);
    EXPECT_EQ(counts[1]->label()->text(), "40");

    const auto& play = popup->playButton();
    EXPECT_EQ(play->name(), "playButton");
    EXPECT_FLOAT_EQ(play->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(play->x(), 800 - play->width() - 95);
    EXPECT_FLOAT_EQ(play->y(), 700 - play->height() - 34);
    EXPECT_EQ(play->label()->text(), "START PUZZLE");
    const auto& on = popup->borderOn();
    const auto& off = popup->borderOff();
    EXPECT_EQ(on->name(), "borderSnapButton");
    // Both buttons carry the same name, so a name alone does not tell which state was tapped.
    EXPECT_EQ(off->name(), "borderSnapButton");
    EXPECT_FLOAT_EQ(on->y(), play->y() - on->height() - 40);
    EXPECT_FLOAT_EQ(on->x(), 800 - on->width() - 170);
    EXPECT_FLOAT_EQ(off->x(), 800 - off->width() - 168);
    EXPECT_EQ(popup->borderLabel()->text(), "MAGNETIC EDGES");
    EXPECT_FLOAT_EQ(popup->borderLabel()->y(), on->y() + 40);
}

TEST_F(SocialChallengePopupTest, TheFullPictureOfItsScaleLoadsAndAFailedOneLeavesTheControlsWorking) {
    // Set before the popup is made, so that it asks for the "hires" file instead of "lores".
    Assets::getInstance().setContentScaleFactor(2);
    auto popup = make();
    show(popup);
    ASSERT_EQ(requested(), Names{popup_test::kPictures + "pm_01_hires.jpg"});
    fail(requested().front());
    // The failed picture keeps its indicator, and browsing and Play must not depend on it having
    // loaded.
    EXPECT_TRUE(popup->picture()->loadIndicator());
    tapOn(*popup->nextButton());
    EXPECT_EQ(shown(*popup), "pm_02");
    tapOn(*popup->playButton());
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SocialChallengePopupTest, DisposeDropsThePlayListeners) {
    auto popup = make();
    show(popup);
    popup->removeFromParent(true);
    // make() added one listener, so zero here means that disposing removed it.
    EXPECT_EQ(popup->playButtonClicked.numListeners(), 0u);
}

}  // namespace
