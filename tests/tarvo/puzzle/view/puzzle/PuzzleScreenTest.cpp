#include <gtest/gtest.h>

#include <numbers>

#include "GameScreenFixture.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/view/components/ProgressBar.h"
#include "tarvo/puzzle/view/components/Vignettes.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBackground.h"
#include "tarvo/puzzle/view/puzzle/popup/GatherConfirmationPopup.h"

namespace tarvo::puzzle::test {
namespace {

using platform::display::Point;
using Log = std::vector<std::string>;

class PuzzleScreenTest : public GameScreenTest {};

TEST_F(PuzzleScreenTest, OpeningFillsTheModelAndTheTextsAndTakesThePieceCountFromTheStateElseFromConfig) {
    struct Case {
        const char* state;
        const char* config;
        const char* expected;
    } cases[] = {{"", "240", "240"}, {"96", "240", "96"}, {"", "54", "54"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + "/" + c.config);
        config->setDifficulty(c.config);
        auto& v = open(game(c.state));
        EXPECT_EQ(puzzleModel->difficulty, c.expected);
        EXPECT_EQ(puzzleModel->selectedPuzzleVO, opened);
        EXPECT_EQ(puzzleModel->puzzleID(), opened->id());
        EXPECT_EQ(puzzleModel->progressStartText, config->getTextById("puzzleprogress_start"));
        EXPECT_EQ(v.loadingText, "Loading puzzle…");
        EXPECT_EQ(v.sliderMenuTextObject.puzzleMenuHome, "Home");
        EXPECT_EQ(v.sliderMenuTextObject.helpHeaderRotate, config->getTextById("help_header_rotate"));
        EXPECT_EQ(v.gatherConfirmationPopupTextObject.header, config->getTextById("gather_pieces_header"));
        EXPECT_EQ(v.gatherConfirmationPopupTextObject.yes, config->getTextById("gen_yes_text"));
        EXPECT_EQ(v.model, puzzleModel);
        context->injector().getInstance<NavigationSignal>()->dispatch("home");
        frames(2);
    }
}

TEST_F(PuzzleScreenTest, TheGameStartsWhenThePictureIsInAndIsPlayableOnlyFromTheEndOfTheBuild) {
    config->setDifficulty("240");
    auto& v = open(game());
    EXPECT_EQ(log.front(), "page Home/Overview/Puzzle");
    ASSERT_TRUE(v.loadingBar());
    EXPECT_TRUE(v.loadingBar()->visible());
    // The bar's backdrop takes every touch, so the menu, the board and the tray are dead.
    seconds(2);
    EXPECT_EQ(puzzleModel->time, 0) << "no clock before the picture";
    answerPictures();
    const double nice = v.puzzle()->niceScale;
    EXPECT_EQ(logOf("analytics Puzzle "), (Log{"analytics Puzzle start puzzle"}));
    EXPECT_FALSE(v.buildComplete());
    ASSERT_TRUE(v.puzzleMenuView());
    seconds(0.6);
    EXPECT_NEAR(v.canvas()->scaleX(), 0.8 * nice, 1e-6) << "zoomed to 0.8 while the pieces are cut";
    EXPECT_TRUE(v.puzzleMenuView()->slider()->isOpen());
    EXPECT_EQ(v.puzzleMenuView()->slider()->x(), PuzzleMenuSlider::OPEN_X);
    EXPECT_LE(v.puzzleMenuView()->timerTab()->getBounds(nullptr).bottom(), 0) << "the tab slid out of sight";
    EXPECT_TRUE(v.loadingBar()->visible());
    tap(menuButton("btn_home"));
    EXPECT_TRUE(screenRequests.empty()) << "taps are dead during the build";
    EXPECT_FALSE(v.buildComplete());

    for (int i = 0; i < 400 && !v.buildComplete(); ++i) frame();
    ASSERT_TRUE(v.buildComplete());
    EXPECT_EQ(puzzleModel->time, 1) << "the 1.2 seconds of the build count";
    EXPECT_EQ(v.builder(), nullptr) << "the cutter is gone";
    EXPECT_FALSE(v.loadingBar()->visible());
    EXPECT_EQ(puzzleModel->pieceVOs().size(), 240u);
    seconds(0.6);
    EXPECT_NEAR(v.canvas()->scaleX(), 0.5 * nice, 1e-6);
    EXPECT_EQ(v.tray()->x(), v.tray()->openX()) << "the tray slid in";
    EXPECT_EQ(saves, 0);

    // Layers bottom to top: canvas (with the wood and the mat), shading, pieces, menu, tray, bar.
    using Layer = const platform::display::DisplayObject*;
    std::vector<Layer> layers;
    for (const auto& child : v.children()) layers.push_back(child.get());
    EXPECT_EQ(layers, (std::vector<Layer>{v.canvas().get(), v.vignettes().get(), v.pieceLayer().get(),
                                          v.puzzleMenuView().get(), v.tray().get(), v.loadingBar().get()}));
    EXPECT_EQ(v.background()->parent(), v.canvas().get());

    // Home: the clock stops, the game is saved with the time now, and the player goes home.
    const int now = puzzleModel->time;
    tap(menuButton("btn_home"));
    EXPECT_EQ(screenRequests, Log{"home"});
    EXPECT_EQ(logOf("save "), Log{"save " + std::to_string(now)});
    const auto saved = platform::runtime::Json::parse(platform::runtime::Files::readText(saveFile()).value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["stateVO"]["time"], std::to_string(now));
    EXPECT_EQ((*saved)["stateVO"]["pieces"].size(), 240u);
    EXPECT_EQ((*saved)["stateVO"]["difficulty"], "240");
    seconds(3);
    EXPECT_EQ(navigation->activeScreenID(), "home");
}

TEST_F(PuzzleScreenTest, ASnapWritesOneSaveFileOfTheSelectedGame) {
    auto& v = open(game("4"));
    buildAndSettle();
    EXPECT_EQ(saveFileCount(), 0u);
    dragFromTrayToItsPlace(0);
    EXPECT_TRUE(piece(0).snappedToBorder());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(saveFileCount(), 1u);
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    // The state is the snapshot, put into the very game the library handed over.
    EXPECT_EQ(v.state(), opened);
    EXPECT_EQ(opened->stateVO->pieces.size(), 4u);
    EXPECT_FALSE(opened->stateVO->pieces[0].inTray);
}

TEST_F(PuzzleScreenTest, CompletingAGameLogsItsStepsInOrderAndSavesTheFinalTimeLast) {
    auto& v = open(game("4"));
    buildAndSettle();
    for (int id : {0, 1, 2}) dragFromTrayToItsPlace(id);
    log.clear();
    const auto* menu = v.puzzleMenuView().get();
    // What the screen shows at two of the steps.
    bool panelBeforeSignal = true, trayOpenAtSignal = false, panelBeforeDone = false, trayShutBeforeDone = false;
    connections += context->injector().getInstance<PuzzleFinishedSignal>()->add([&] {
        panelBeforeSignal = menu->secondCounter == puzzleModel->time && menu->secondCounter != 0;
        trayOpenAtSignal = v.tray()->isOpen();
    });
    std::function<void()> check = [&] {
        panelBeforeDone = menu->secondCounter == puzzleModel->time;
        trayShutBeforeDone = !v.tray()->isOpen();
    };
    struct Probe : LoggingAnalytics {
        Probe(Log& l, std::function<void()>& c) : LoggingAnalytics(l), check(c) {}
        void trackEvent(const std::string& category, const std::string& action,
                        const std::optional<std::string>& label) override {
            if (action == "puzzle done - single player") check();
            LoggingAnalytics::trackEvent(category, action, label);
        }
        std::function<void()>& check;
    };
    auto probe = GoogleAnalyticsService::install(std::make_shared<Probe>(log, check));
    const int before = puzzleModel->time;
    dragFromTrayToItsPlace(3);
    const int final = puzzleModel->time;
    EXPECT_GE(final, before);
    // The board reports the completion before the completing snap's own sound and save.
    EXPECT_EQ(log, (Log{"analytics Puzzle/Action completed puzzle", "sound puzzleCompleted", "finished",
                        "analytics Puzzle/Action Puzzle done" /* the panel */, "analytics Puzzle close tray", "analytics Puzzle puzzle finished",
                        "analytics Puzzle/Action puzzle done - single player", "sound puzzlePieceSnap",
                        "save " + std::to_string(final)}));
    EXPECT_FALSE(panelBeforeSignal);
    EXPECT_TRUE(trayOpenAtSignal);
    EXPECT_TRUE(panelBeforeDone);
    EXPECT_TRUE(trayShutBeforeDone);
    EXPECT_DOUBLE_EQ(opened->stateVO->percentageComplete, 1);
    seconds(2);
    EXPECT_EQ(puzzleModel->time, final) << "the clock stopped";
    EXPECT_NEAR(v.canvas()->scaleX(), 0.8 * v.puzzle()->niceScale, 1e-6);
    EXPECT_EQ(v.tray()->x(), v.tray()->closedX());
    EXPECT_EQ(v.puzzleMenuView()->timerTab()->y(), 0) << "the tab is back with the final time";
}

}  // namespace
}  // namespace tarvo::puzzle::test
