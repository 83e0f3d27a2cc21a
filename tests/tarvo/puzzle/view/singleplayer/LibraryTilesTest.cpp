// The library's tiles: the set tile with its ribbon, the social tile, and the puzzle tile
// with its plate, its title and a saved game's info row.

#include <cmath>

#include "tarvo/puzzle/view/singleplayer/LibraryFixture.h"
#include "tarvo/puzzle/view/singleplayer/SetItemSocialView.h"
#include "tarvo/puzzle/model/services/SequentialImageLoader.h"

using namespace tarvo::puzzle;
using namespace tarvo::puzzle::test;
namespace display = platform::display;

namespace {

// Shows single tiles directly on the stage, without the library screen, and checks their layout,
// texts and preview loading. Most tests build a tile from item, or from savedTile for a saved
// game, and pass it to shown, which loads its preview and answers the request. Tests about the
// loading itself skip shown and take those steps one by one, to look at the tile in between. The
// reports counter is shared by the tiles of a test.
class LibraryTiles : public LibraryFixture {
protected:
    // The title exists in English only, so another locale has to fall back to it. The two preview
    // addresses differ only in "@2x", which lets a test tell which size was asked for.
    static std::shared_ptr<PuzzleItemVO> item(const std::string& id, const std::string& category) {
        auto vo = std::make_shared<PuzzleItemVO>();
        vo->storeKitProductID = id;
        vo->category = category;
        vo->language = {{"en", "The windmills"}};
        vo->preview_lores = kServer + "pictures/" + id + "_preview.jpg";
        vo->preview_hires = kServer + "pictures/" + id + "_preview@2x.jpg";
        return vo;
    }
    // The listener is added before loadImage, so a report can't be missed. A request is answered
    // only if one is still open after the drain: a second tile with the id pm_a finds its picture
    // in the disk cache and asks for nothing.
    template <class Tile>
    std::shared_ptr<Tile> shown(std::shared_ptr<Tile> tile) {
        stage->addChild(tile);
        connections += tile->imageLoadedSignal.add([this] { ++reports; });
        tile->loadImage();
        drain();  // a preview shown before comes from the disk cache
        if (!requested().empty()) answerPreview(requested().front());
        return tile;
    }
    // The default time of 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
    std::shared_ptr<CategoryItemView> savedTile(double percentage, const std::string& time = "3725", int pieces = 150) {
        auto game = makeGame("1000", item("pm_a", "corvel"), pieces, time);
        game->stateVO->percentageComplete = percentage;
        return shown(std::make_shared<CategoryItemView>(game->puzzleItemVO, "en", game));
    }

    // Starts at 0 in each test, as every test gets its own fixture object.
    int reports = 0;
};

TEST_F(LibraryTiles, ASavedGameShowsItsPiecesTimeAndRoundedProgress) {
    struct Case {
        double percentage;
        const char* shown;
    };
    // The fraction is multiplied by 100 and rounded to the nearest whole number, with a half going
    // up: 0.125 gives 12.5 and shows 13%. So 0.995 already shows 100% and 0.004 still 0%. The
    // marker for no percentage shows as 0% rather than as its own value.
    for (const Case c : {Case{0.427, "43%"}, Case{0.995, "100%"}, Case{0.004, "0%"}, Case{0.125, "13%"},
                         Case{1, "100%"}, Case{PuzzleStateVO::kNoPercentage, "0%"}}) {
        SCOPED_TRACE(c.percentage);
        auto tile = savedTile(c.percentage);
        ASSERT_TRUE(tile->infoRow());
        EXPECT_EQ(tile->piecesLabel()->text(), "150");
        EXPECT_EQ(tile->timeLabel()->text(), "01:02:05");
        EXPECT_EQ(tile->progressLabel()->text(), c.shown);
        EXPECT_EQ(tile->infoRow()->y(), 247);
        EXPECT_TRUE(tile->infoRow()->isFlattened());
        EXPECT_EQ(tile->piecesLabel()->x(), 34);
        EXPECT_EQ(tile->timeLabel()->x(), 100);
        EXPECT_EQ(tile->progressLabel()->x(), 170);
        EXPECT_EQ(tile->progressLabel()->y(), 40);
        // Each tile leaves the stage before the next case puts its own there.
        tile->removeFromParent(true);
    }
    // A time that is no number counts nothing.
    EXPECT_EQ(savedTile(0.5, "soon")->timeLabel()->text(), "00:00:00");
}

// The plate comes from three things: the category, the series in the puzzle's id, and whether a
// saved game was passed.
TEST_F(LibraryTiles, PlatesFollowTheCategoryAndTheSeasonalSeries) {
    struct Case {
        const char* id;
        const char* category;
        bool saved;
        const char* plate;
    };
    // An id with "nivol" turns a new corvel puzzle green, with or without a number after it. The
    // saved tile of the same puzzle ignores the series and keeps the yellow plate, so there is no
    // green saved case.
    const std::vector<Case> cases = {
        {"pm_a", "corvel", false, "puzzle_bgshape_yellow"},
        {"pm_nivol_02", "corvel", false, "puzzle_bgshape_green"},
        {"pm_nivol_pack", "corvel", false, "puzzle_bgshape_green"},
        {"pm_nivol_02", "corvel", true, "puzzle_bgshape_yellow_saved_game"},
        {"pm_a", "brisel", false, "puzzle_bgshape_babyblue"},
        {"pm_a", "brisel", true, "puzzle_bgshape_babyblue_saved_game"},
        {"pm_a", "tesmar", false, "puzzle_bgshape_purple"},
        {"pm_a", "tesmar", true, "puzzle_bgshape_purple_saved_game"},
        {"pm_a", "varia", false, "puzzle_bgshape_brown"},
        {"pm_a", "varia", true, "puzzle_bgshape_brown_saved_game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.category + (c.saved ? " saved" : ""));
        auto vo = item(c.id, c.category);
        // A null game makes the tile a new puzzle; nothing else tells the two kinds apart.
        auto game = c.saved ? makeGame("1000", vo) : nullptr;
        auto tile = shown(std::make_shared<CategoryItemView>(vo, "en", game));
        ASSERT_TRUE(tile->plate());
        EXPECT_EQ(tile->plate()->texture(), Assets::getTexture(c.plate));
        EXPECT_EQ(tile->plate()->y(), 247);
        EXPECT_EQ(tile->isSavedGame(), c.saved);
        EXPECT_EQ(tile->infoRow() != nullptr, c.saved);
        tile->removeFromParent(true);
    }
}

// The title is built from the category and the puzzle's name on two lines and put in capitals. One
// line stands at y 256; two lines move up by 5 to 251.
TEST_F(LibraryTiles, ATwoLineTitleInItsBoxStandsFivePixelsHigher) {
    auto tile = shown(std::make_shared<CategoryItemView>(item("pm_a", "corvel"), "en"));
    ASSERT_TRUE(tile->titleLabel());
    EXPECT_EQ(tile->titleLabel()->text(), "PELMOR CORVEL:\nTHE WINDMILLS");
    EXPECT_EQ(tile->titleLabel()->width(), 220);
    EXPECT_EQ(tile->titleLabel()->height(), 30);
    EXPECT_EQ(tile->titleLabel()->numLines(), 2);
    EXPECT_EQ(tile->titleLabel()->x(), 10);
    EXPECT_EQ(tile->titleLabel()->y(), 256 - 5);
    // A saved game's box is taller; a missing title in the locale shows the English one.
    auto saved = shown(std::make_shared<CategoryItemView>(item("pm_a", "tesmar"), "fr", makeGame("1", item("pm_a", "tesmar"))));
    // The box is 40 high for a saved game against 30 for a new puzzle, at the same text length.
    // The locale "fr" has no title here, so the English one is used.
    EXPECT_EQ(saved->titleLabel()->height(), 40);
    EXPECT_EQ(saved->titleLabel()->text(), "PELMOR TESMAR:\nTHE WINDMILLS");
}

TEST_F(LibraryTiles, APuzzleTileShowsNothingButItsTouchAreaUntilThePreviewAndThenFadesItInOnce) {
    // The tile is put up without shown, so that its state before the picture can be checked.
    auto tile = std::make_shared<CategoryItemView>(item("pm_a", "corvel"), "en");
    stage->addChild(tile);
    ASSERT_TRUE(tile->touchArea());
    EXPECT_EQ(tile->touchArea()->width(), 227);
    EXPECT_EQ(tile->touchArea()->height(), 227);
    EXPECT_FALSE(tile->plate());
    connections += tile->imageLoadedSignal.add([this] { ++reports; });
    tile->loadImage();
    EXPECT_EQ(requested(), std::vector<std::string>{kServer + "pictures/pm_a_preview.jpg"});
    // The picture is sent at twice the tile's size, so the 227 x 250 below proves that it is
    // scaled to the tile and not shown at its own size.
    answerPreview(requested().front(), 454, 500);
    EXPECT_EQ(reports, 1);
    // The tile has dropped its listeners after the one report, so a tile reports no second time.
    EXPECT_EQ(tile->imageLoadedSignal.numListeners(), 0u);
    EXPECT_FALSE(tile->touchArea());
    ASSERT_TRUE(tile->preview()->image());
    EXPECT_EQ(tile->preview()->image()->width(), 227);
    EXPECT_EQ(tile->preview()->image()->height(), 250);
    EXPECT_LT(tile->preview()->alpha(), 0.1f);
    // The tile may only be flattened once the fade is over, since flattening fixes its picture
    // while the alpha is still changing.
    EXPECT_FALSE(tile->isFlattened());
    for (int i = 0; i < 40; ++i) frame();  // 0.6 s and a little
    EXPECT_FLOAT_EQ(tile->preview()->alpha(), 1);
    EXPECT_TRUE(tile->isFlattened());

    // Above a scale of 1.5 the large preview.
    Assets::getInstance().setContentScaleFactor(2);
    // The tile is made after the scale was raised to 2, which is above the limit, so it asks for
    // the "@2x" address. SetUp puts the scale back to 1 for the next test.
    auto large = std::make_shared<CategoryItemView>(item("pm_b", "corvel"), "en");
    stage->addChild(large);
    large->loadImage();
    EXPECT_EQ(requested(), std::vector<std::string>{kServer + "pictures/pm_b_preview@2x.jpg"});
}

TEST_F(LibraryTiles, TheRibbonsNumberSitsFurtherInBelowNine) {
    float x8 = 0, y8 = 0;
    // The step lies between 8 and 9, not between one and two digits: 9 and 10 share the same
    // place, and 8 is 4 further right and down.
    for (unsigned count : {8u, 9u, 10u}) {
        SCOPED_TRACE(count);
        auto tile = shown(std::make_shared<SetItemView>(item("pm_a", "corvel"), "All puzzles", count));
        ASSERT_TRUE(tile->ribbon());
        EXPECT_EQ(tile->ribbon()->x(), 151);
        EXPECT_EQ(tile->ribbon()->y(), -4);
        const auto& label = tile->countLabel();
        EXPECT_EQ(label->text(), std::to_string(count));
        EXPECT_EQ(label->fontSize(), 18);
        EXPECT_NEAR(label->rotation(), M_PI / 4, 1e-6);
        // The place for 9 and more, measured from the ribbon's middle: 6 to the right and 30 up.
        const float x = 151 + tile->ribbon()->width() / 2 + 6, y = -4 + tile->ribbon()->height() / 2 - 30;
        if (count == 8) {
            x8 = label->x();
            y8 = label->y();
            EXPECT_FLOAT_EQ(x8, x + 4);
            EXPECT_FLOAT_EQ(y8, y + 4);
        } else {
            EXPECT_FLOAT_EQ(label->x(), x);
            EXPECT_FLOAT_EQ(label->y(), y);
        }
        EXPECT_TRUE(tile->titleLabel());
        EXPECT_EQ(tile->titleLabel()->y(), 256);
        tile->removeFromParent(true);
    }
    // One report for each of the three tiles, also for those whose picture came from the disk
    // cache.
    EXPECT_EQ(reports, 3);
}

TEST_F(LibraryTiles, ASetTileReportsAFailedPreviewTooAndASocialTileNeverReports) {
    auto tile = std::make_shared<SetItemView>(item("pm_a", "corvel"), "Saved puzzles", 2);
    // The social tile is given a puzzle on purpose: it must not keep it, as the check for a null
    // puzzleItemVO shows.
    auto social = std::make_shared<SetItemSocialView>(item("pm_b", "corvel"), "Your challenges", "social_button_icon_trophy");
    stage->addChild(tile);
    stage->addChild(social);
    connections += tile->imageLoadedSignal.add([this] { ++reports; });
    connections += social->imageLoadedSignal.add([this] { ++reports; });
    // The type is spelled out so that both kinds of tile go into the chain as SetItemView, as they
    // do on the screen.
    SequentialImageLoader::loadSequentialItems(std::vector<std::shared_ptr<SetItemView>>{tile, social});
    ASSERT_EQ(requested().size(), 1u);
    // The failure has to count as a report, because the chain waits for one before it turns to the
    // next tile.
    failPreview(requested().front());
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(requested().empty());  // the social tile asks for nothing
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(social->puzzleItemVO);
    EXPECT_TRUE(social->isSocial);
    ASSERT_TRUE(social->face() && social->icon());
    EXPECT_EQ(social->face()->width(), 269);
    EXPECT_EQ(social->icon()->x(), 20);
    EXPECT_EQ(social->icon()->y(), 25);
    EXPECT_EQ(social->titleLabel()->x(), 50);
    EXPECT_EQ(social->titleLabel()->y(), 26);
}

}  // namespace
