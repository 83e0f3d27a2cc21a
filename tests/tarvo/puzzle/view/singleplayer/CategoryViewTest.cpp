// The library screen with its mediator in the app's context: the overview, the grids,
// taps against swipes, the popups in the one dim overlay, the badge and the previews.

#include <cmath>
#include <filesystem>

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "tarvo/puzzle/view/components/PopupOverlayView.h"
#include "tarvo/puzzle/view/puzzle/popup/NewPuzzlePopup.h"
#include "tarvo/puzzle/view/puzzle/popup/SavedPuzzlePopup.h"
#include "tarvo/puzzle/view/singleplayer/LibraryFixture.h"

using namespace tarvo::puzzle;
using namespace tarvo::puzzle::test;
namespace display = platform::display;

namespace {

// Runs the library screen through its states with real touches on a stage and fake server replies.
// A test writes saves first, then calls loadCatalogue, since that call reads the save folder, and
// then visit, which puts a new screen under the root. State 0 is the overview with its set tiles
// and state 1 the inside of a set, which openLibrary or a tap on the saved tile reaches. A test
// that needs several screens calls leave between them, and the catalogue stays the first one
// loaded because later loadCatalogue calls only read the saves again.
class Library : public LibraryFixture {
protected:
    // The tiles and spacers of the scroll content, in the content's own coordinates.
    std::vector<display::Point> spacers() const {
        std::vector<display::Point> out;
        auto* content = dynamic_cast<display::DisplayObjectContainer*>(view->scroller()->content().get());
        for (const auto& child : content->children())
            if (child->name() == "spacer") out.push_back({child->x(), child->y()});
        return out;
    }
    // Tiles are found by their title, and the result is null when the overview has no such tile,
    // which the tests use to check that a tile is absent.
    std::shared_ptr<SetItemView> libraryTile() const { return view->setItem("All puzzles"); }
    std::shared_ptr<SetItemView> savedTile() const { return view->setItem("Saved puzzles"); }
    // Works only from the overview, as the library tile must be there to be tapped. A fatal
    // assertion in here ends this helper but not the calling test, which goes on with its next
    // line.
    void openLibrary() {
        ASSERT_TRUE(libraryTile());
        tap(*libraryTile());
        ASSERT_EQ(view->currentState(), 1u);
    }
};

// All three cases run in one test on one Config, so they also show that a second and third visit
// follow the save folder as it is then.
TEST_F(Library, TheOverviewShowsTheSavedGamesOnlyWhenThereAreSomeAndTheLibraryAlwaysInItsColumn) {
    struct Case {
        const char* name;
        int saves;
        bool folder;
    };
    for (const Case c : {Case{"no save folder", 0, false}, Case{"an empty folder", 0, true}, Case{"two games", 2, true}}) {
        SCOPED_TRACE(c.name);
        // The folder is cleared before loadCatalogue, so the games of one case can't be read in
        // the next.
        std::filesystem::remove_all(storage / "save");
        if (c.folder) std::filesystem::create_directories(storage / "save");
        // Two saves give ids 1000 and 1001 for the puzzles pm_02 and pm_03. Neither is the first
        // of the catalogue, so the saved tile can't pass by showing the library's picture.
        for (int i = 0; i < c.saves; ++i) writeSave(std::to_string(1000 + i), "pm_0" + std::to_string(i + 2));
        loadCatalogue();
        visit();
        EXPECT_EQ(view->currentState(), 0u);
        ASSERT_TRUE(libraryTile());
        EXPECT_EQ(libraryTile()->x(), 398);
        EXPECT_EQ(libraryTile()->y(), 140);
        EXPECT_EQ(libraryTile()->count(), 5u);
        EXPECT_EQ(libraryTile()->puzzles->size(), 5u);
        if (c.saves) {
            ASSERT_TRUE(savedTile());
            EXPECT_EQ(savedTile()->x(), 100);
            EXPECT_EQ(savedTile()->count(), 2u);
            EXPECT_EQ(savedTile()->puzzleItemVO, catalogueItem("pm_02"));  // the first game's puzzle
            // The saved tile carries a count but no puzzle list, while the library tile carries
            // both.
            EXPECT_FALSE(savedTile()->puzzles);
            EXPECT_EQ(view->setItems().front(), savedTile());
        } else {
            EXPECT_FALSE(savedTile());
        }
        // The social tiles come last, at the bottom corners.
        ASSERT_GE(view->setItems().size(), 3u);
        const auto& friendTile = view->setItems().back();
        EXPECT_TRUE(friendTile->isSocial);
        // The right edge of the 269 wide tile stays 100 from the stage's edge: 1024 - 100 - 269 =
        // 655.
        EXPECT_EQ(friendTile->x(), 1024 - 100 - 269);
        EXPECT_EQ(friendTile->y(), 550);
        ASSERT_TRUE(view->knights());
        EXPECT_TRUE(view->knights()->visible());
        EXPECT_EQ(view->knights()->y() + view->knights()->height(), 768 - 20);
        leave();
    }
}

TEST_F(Library, ACatalogueWithoutPlayablePuzzlesHasNoLibraryTile) {
    writeSave("1000", "pm_01");
    loadCatalogue();
    // The empty catalogue is put in after loadCatalogue, so the save has already been read and
    // matched. Set earlier, it would make loadCatalogue skip the server's reply, as that only
    // looks for an existing catalogue.
    config->setPuzzleConfigVO(std::make_shared<PuzzleConfigVO>());
    visit();
    EXPECT_FALSE(libraryTile());
    EXPECT_TRUE(savedTile());
}

// Columns are 270 apart and rows 360 apart, starting at (140, 100). The spacer stands 400 below
// the top of the last row, so the content reaches past its tiles.
TEST_F(Library, GridsHaveThreeColumnsOnA1024WideStageAndFourOtherwiseWithTheirSpacers) {
    // The widths on both sides of 1024 give four columns too: the rule is equality with 1024, not
    // a threshold.
    for (unsigned width : {1023u, 1025u, 1280u, 2048u}) EXPECT_EQ(CategoryView::gridColumns(width), 4) << width;
    EXPECT_EQ(CategoryView::gridColumns(1024), 3);

    struct Case {
        unsigned width;
        std::vector<display::Point> places;
        float spacerY;
    };
    // Seven tiles leave the last row incomplete in both layouts. Three columns make rows of 3, 3
    // and 1, so the last row is at 820 and the spacer at 1220; four make rows of 4 and 3, so 460
    // and 860.
    const std::vector<Case> cases = {
        {1024, {{140, 100}, {410, 100}, {680, 100}, {140, 460}, {410, 460}, {680, 460}, {140, 820}}, 1220},
        {1280, {{140, 100}, {410, 100}, {680, 100}, {950, 100}, {140, 460}, {410, 460}, {680, 460}}, 860},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The width must be set before visit, as the screen lays itself out from it. The stage
        // itself stays 1024 wide.
        AppConstants::APP_WIDTH = c.width;
        loadCatalogue(7);
        visit();
        openLibrary();
        ASSERT_EQ(view->puzzleItems().size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(view->puzzleItems()[i]->x(), c.places[i].x) << i;
            EXPECT_EQ(view->puzzleItems()[i]->y(), c.places[i].y) << i;
            // A puzzle tile opens a record of only its puzzle.
            EXPECT_EQ(view->puzzleItems()[i]->selectPuzzleVO->puzzleItemVO, view->puzzleItems()[i]->puzzleItemVO);
            // A new puzzle has no state yet; this is what sets its record apart from a saved
            // game's.
            EXPECT_FALSE(view->puzzleItems()[i]->selectPuzzleVO->stateVO);
        }
        ASSERT_EQ(spacers().size(), 1u);
        EXPECT_EQ(spacers()[0].y, c.spacerY);
        EXPECT_FALSE(view->knights()->visible());
        leave();
    }

    // The saved games: a spacer under every tile.
    AppConstants::APP_WIDTH = 1024;
    // Four games of the same puzzle each keep their own tile, so saves are not merged by puzzle.
    // The fourth one starts the second row at y 460.
    for (const char* id : {"1000", "1001", "1002", "1003"}) writeSave(id, "pm_01");
    loadCatalogue();
    visit();
    tap(*savedTile());
    ASSERT_EQ(view->puzzleItems().size(), 4u);
    const auto placed = spacers();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[3].y, 460 + 400);
    // The tile holds the very record of Config's list, not a copy, and in the same order.
    EXPECT_EQ(view->puzzleItems()[3]->selectPuzzleVO, config->saveFileArray()->at(3));
}

// The two kinds of tile have different limits, 8 for a set tile and 10 for a puzzle tile. Both
// limits are inclusive, and each is tried on its last tap and its first swipe.
TEST_F(Library, AMoveOfUpToItsLimitIsATapAndOnePixelMoreASwipeInEveryDirection) {
    struct Case {
        bool puzzleTile;
        float move;
        bool tap;
    };
    // A move of 9 is a swipe on a set tile but would still be a tap on a puzzle tile, so the two
    // limits can't be swapped unnoticed.
    const std::vector<Case> cases = {{false, 8, true}, {false, 9, false}, {true, 10, true}, {true, 11, false}};
    const std::vector<std::pair<float, float>> directions = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    loadCatalogue();
    for (const auto& c : cases)
        for (const auto& [dx, dy] : directions) {
            SCOPED_TRACE(std::to_string(c.puzzleTile) + " " + std::to_string(c.move) + " " + std::to_string(dx) + "," +
                         std::to_string(dy));
            // Each combination gets a fresh screen, because a tap that counts changes the state or
            // opens a popup.
            visit();
            if (c.puzzleTile) openLibrary();
            const display::DisplayObject& target =
                c.puzzleTile ? static_cast<display::DisplayObject&>(*view->puzzleItems()[1]) : *libraryTile();
            // The bounds are taken before the touch, since a tap on the set tile replaces the
            // tiles. Rounding to whole pixels keeps the moved distance exactly 8, 9, 10 or 11,
            // with no float error at the limit.
            const auto b = target.getBounds(nullptr);
            touch(std::round(b.x + 100), std::round(b.y + 100), dx * c.move, dy * c.move);
            if (c.puzzleTile)
                EXPECT_EQ(view->popup() != nullptr, c.tap);
            else
                EXPECT_EQ(view->currentState(), c.tap ? 1u : 0u);
            leave();
        }
}

// The overlay is kept for the whole visit and only attached to the screen while a popup is open.
// Three rounds show that closing leaves nothing behind that would block the next popup.
TEST_F(Library, TheDimLayerClosesEveryPopupOfTheVisitAsTheCloseImageDoes) {
    loadCatalogue();
    visit();
    openLibrary();
    const auto overlay = view->popupOverlay();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        tap(*view->puzzleItems()[round]);
        ASSERT_TRUE(view->popup());
        EXPECT_TRUE(std::dynamic_pointer_cast<NewPuzzlePopup>(view->popup()));
        // The 800 x 700 popup is centred on the stage, at (112, 34).
        EXPECT_EQ(view->popup()->x(), (1024 - 800) / 2);
        EXPECT_EQ(view->popup()->y(), (768 - 700) / 2);
        EXPECT_EQ(overlay->parent(), view.get());
        EXPECT_EQ(view->getChildIndex(overlay.get()), view->numChildren() - 1);  // on top
        // The popup covers x 112 to 912 and y 34 to 734, so (20, 760) is outside it on both axes.
        touch(20, 760);  // the dim layer, outside the popup
        EXPECT_FALSE(view->popup());
        EXPECT_EQ(overlay->parent(), nullptr);
        EXPECT_EQ(overlay->numChildren(), 1);  // only the dim layer stays
    }
    EXPECT_EQ(view->popupOverlay(), overlay);  // one overlay for the visit

    tap(*view->puzzleItems()[0]);
    ASSERT_TRUE(view->popup());
    // The signal is dispatched directly and must end in the same state as a touch on the dim
    // layer.
    view->popup()->closeSignal.dispatch();
    EXPECT_FALSE(view->popup());
    EXPECT_EQ(overlay->parent(), nullptr);
}

// The save file itself says category corvel and title "Saved pm_02", but the popup must show
// brisel and "Title pm_02". The catalogue's record therefore wins over what was written into the
// file.
TEST_F(Library, APuzzleTileOpensThePopupOfItsKindWithTheTextsOfItsCategory) {
    writeSave("1000", "pm_02");
    loadCatalogue({serverItem("pm_01", {{"category", "tesmar"}}), serverItem("pm_02", {{"category", "brisel"}})});
    visit();
    tap(*savedTile());
    tap(*view->puzzleItems()[0]);
    auto saved = std::dynamic_pointer_cast<SavedPuzzlePopup>(view->popup());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->selectedPuzzleVO(), config->saveFileArray()->front());
    EXPECT_EQ(saved->tagline, config->getTextById("tagline_brisel"));
    EXPECT_EQ(saved->tabColor, 1u);
    EXPECT_EQ(saved->titleString, "PelMor brisel:\nTitle pm_02");
    EXPECT_EQ(saved->deleteConfirmText, config->getTextById("delete_puzzle_confirmation_txt"));

    // The popup has to be closed first, as its dim layer lies over the back button. Going back
    // then restores the overview, where openLibrary finds its tile.
    touch(20, 760);
    tap(*view->backButton());
    openLibrary();
    tap(*view->puzzleItems()[0]);
    auto fresh = std::dynamic_pointer_cast<NewPuzzlePopup>(view->popup());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->conceptExplanationText, config->getTextById("explanation_tesmar"));
    EXPECT_EQ(fresh->tabColor, 2u);
    EXPECT_EQ(fresh->difficulty, config->difficulty());
}

TEST_F(Library, TheBadgeTakesSize18BelowTenAnd14From10) {
    loadCatalogue();
    visit();
    // The social tiles end the list, with the challenges tile before the friend tile, so it is
    // found by counting from the back.
    const auto challenges = view->setItems()[view->setItems().size() - 2];
    ASSERT_EQ(challenges->socialType, "SOCIAL_SET_ITEM_TYPE_CHALLENGES");
    struct Case {
        int badge;
        float size, dx, dy;
    };
    // From ten on, the label moves left and down inside the circle to fit two digits: with the
    // circle at (231, -14), a 9 stands at (243, -8) and a 10 at (239, -6).
    for (const Case c : {Case{9, 18, 12, 6}, Case{10, 14, 8, 8}}) {
        SCOPED_TRACE(c.badge);
        // The second call comes while the first badge is still showing, and the badge must then
        // read 10.
        view->addNotification(c.badge);
        ASSERT_TRUE(view->badge());
        EXPECT_EQ(view->badge()->parent(), challenges.get());
        // The order of the badge's children matters here: the circle is drawn first and the number
        // over it.
        auto* circle = dynamic_cast<display::Image*>(view->badge()->getChildAt(0).get());
        auto* label = dynamic_cast<display::TextField*>(view->badge()->getChildAt(1).get());
        ASSERT_TRUE(circle && label);
        EXPECT_EQ(circle->x(), 269 - 38);
        EXPECT_EQ(circle->y(), -14);
        EXPECT_EQ(label->text(), std::to_string(c.badge));
        EXPECT_EQ(label->fontSize(), c.size);
        EXPECT_EQ(label->x(), circle->x() + c.dx);
        EXPECT_EQ(label->y(), circle->y() + c.dy);
    }
    // Back from a set, the badge is gone until it is added again.
    openLibrary();
    view->goBackToSets();
    EXPECT_FALSE(view->badge());
}

TEST_F(Library, OnlyTheFirstNamePlaceholderOfTheChallengeTitleIsReplaced) {
    // Only one occurrence is replaced, so a second placeholder stays in the text as it is.
    EXPECT_EQ(CategoryView::challengeTitle("#name# vs #name#", "Ann"), "Ann vs #name#");
    EXPECT_EQ(CategoryView::challengeTitle("Challenge #name#!", "Bo"), "Challenge Bo!");
    // A title without the placeholder comes back unchanged and the name is dropped.
    EXPECT_EQ(CategoryView::challengeTitle("No name", "Bo"), "No name");
}

// The chain must go on after a failure, or one missing picture would leave all later tiles empty.
TEST_F(Library, PreviewsLoadOneAtATimeAndAFailedOneShowsItsTileAndLetsTheNextLoad) {
    writeSave("1000", "pm_03");
    loadCatalogue(4);
    visit();
    // The saved games' preview first, then the library's: never two at a time.
    EXPECT_EQ(requested(), std::vector<std::string>{catalogueItem("pm_03")->preview_lores});
    // The saved tile's picture fails here, and the request for the library tile's picture must
    // still follow.
    failPreview(requested().front());
    EXPECT_EQ(requested(), std::vector<std::string>{catalogueItem("pm_01")->preview_lores});
    answerPreview(requested().front());
    EXPECT_TRUE(requested().empty());
    ASSERT_TRUE(libraryTile()->preview()->isLoaded());
    // The touch area stands in for the picture as a tap target and goes once the picture is there.
    EXPECT_FALSE(libraryTile()->touchArea());

    openLibrary();
    const auto& tiles = view->puzzleItems();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        // Lets a picture from the disk cache arrive without a request, which then moves the chain
        // on to the next tile.
        drain();
        if (i == 0) {  // the library tile's picture, from the disk cache
            EXPECT_TRUE(tiles[0]->preview()->isLoaded());
            continue;
        }
        ASSERT_EQ(requested().size(), 1u);
        // At index 2 this is pm_03 again, whose picture failed on the overview: a failure is not
        // remembered, so the picture is asked for anew.
        EXPECT_EQ(requested().front(), tiles[i]->puzzleItemVO->preview_lores);
        if (i == 1)
            failPreview(requested().front());
        else
            answerPreview(requested().front());
    }
    EXPECT_TRUE(requested().empty());
    // The failed tile: its plate, its title and the no-internet text, and still a tap target.
    const auto& failed = tiles[1];
    ASSERT_TRUE(failed->plate());
    ASSERT_TRUE(failed->titleLabel());
    ASSERT_TRUE(failed->noInternetLabel());
    EXPECT_EQ(failed->noInternetLabel()->text(), config->getTextById("error_no_internet"));
    EXPECT_TRUE(failed->touchArea());
    EXPECT_FALSE(failed->preview());
    tap(*failed);
    EXPECT_TRUE(view->popup());
}

TEST_F(Library, EveryRebuildGivesTheOneScrollerAFreshContentAndDisposesTheTilesBefore) {
    writeSave("1000", "pm_01");
    loadCatalogue();
    visit();
    const auto scroller = view->scroller();
    const auto overview = scroller->content();
    // A copy of the list, not a reference, so the old tiles stay alive and can be asked whether
    // they were disposed after the rebuild.
    const auto tiles = view->setItems();
    openLibrary();
    EXPECT_EQ(view->scroller(), scroller);
    EXPECT_NE(scroller->content(), overview);
    EXPECT_TRUE(overview->isDisposed());
    for (const auto& tile : tiles) EXPECT_TRUE(tile->isDisposed());
    EXPECT_EQ(scroller->x(), -20);
    EXPECT_EQ(scroller->viewWidth(), 1024);
    EXPECT_EQ(scroller->viewHeight(), 768);
    EXPECT_TRUE(scroller->hasElasticEdges());

    const auto grid = view->puzzleItems();
    // Cleaning empties the content and the tile list, but the scroller and a content container
    // stay.
    view->clean();
    for (const auto& tile : grid) EXPECT_TRUE(tile->isDisposed());
    EXPECT_TRUE(view->puzzleItems().empty());
    auto* content = dynamic_cast<display::DisplayObjectContainer*>(view->scroller()->content().get());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->numChildren(), 0);
}

// The tap on a social tile is split in two by the login: the state changes at once, while the
// set's screen is only built by continueSocialCall.
TEST_F(Library, ASocialTileWithoutLoginAsksForItAndOpensItsSetOnceLoggedIn) {
    loadCatalogue();
    visit();
    const auto friendTile = view->setItems().back();
    tap(*friendTile);
    // Inside the set, with its title on the tab, but the overview stays until the login.
    EXPECT_EQ(view->currentState(), 1u);
    EXPECT_EQ(view->tab()->label().text(), "CHALLENGE A FRIEND");
    EXPECT_FALSE(view->socialView());
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_EQ(alert->shown()[0].title, config->getTextById("error_login_to_facebook"));
    EXPECT_EQ(alert->shown()[0].otherLabels, std::vector<std::string>{"Cancel"});

    // The flag has to be set before the call goes on.
    view->loggedIn = true;
    view->continueSocialCall();
    ASSERT_TRUE(view->socialView());
    EXPECT_EQ(view->socialView()->name(), "SOCIAL_SET_ITEM_TYPE_CHALLENGE");
    EXPECT_TRUE(view->setItems().empty());
    // A friend to invite from the hosted screen goes on out of the library.
    std::vector<std::string> invited;
    // The listener holds a local by reference, so it must not be called after the test body.
    // TearDown disconnects it before the screen is taken down.
    connections += view->inviteFacebookFriendSignal.add(
        [&](std::shared_ptr<FacebookFriendVO> f) { invited.push_back(f->name); });
    auto bob = std::make_shared<FacebookFriendVO>();
    bob->name = "Bob";
    view->socialView()->startInvite.dispatch(bob);
    EXPECT_EQ(invited, std::vector<std::string>{"Bob"});
    view->removeCurrentSocialShizzle();
    EXPECT_FALSE(view->socialView());
}

}  // namespace
