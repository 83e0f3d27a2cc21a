/*
 * Takes the whole game screen from opening through loading, building and playing to leaving, and
 * checks what the player, the save files and the log see. open() shows a game, answerPictures()
 * lets its pictures arrive, and frames or seconds then carry the build on; buildAndSettle() does
 * all of this up to a playable board. Taps and drags go through the stage like real touches. The
 * fixture's log, its counter of saves and its list of screen requests grow over a test, so some
 * tests clear them before the part they check.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "GameScreenFixture.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/ProgressBar.h"
#include "tarvo/puzzle/view/components/Vignettes.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBackground.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBuilder.h"
#include "tarvo/puzzle/view/puzzle/popup/GatherConfirmationPopup.h"

namespace tarvo::puzzle::test {
namespace {

using platform::display::Point;
using Log = std::vector<std::string>;

class PuzzleScreenTest : public GameScreenTest {};

TEST_F(PuzzleScreenTest, OpeningFillsTheModelAndTheTextsAndTakesThePieceCountFromTheStateElseFromConfig) {
    // A piece count in the game's state wins over the one in the config. Two different config
    // values with an empty state show that the config is really read and no fixed number is used.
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
        // Leaves the screen so that the next case opens a new one, with two frames for the change
        // of screens.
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
    // Zooms are set relative to this scale, so the checks below multiply 0.8 and 0.5 by it.
    const double nice = v.puzzle()->niceScale;
    EXPECT_EQ(logOf("analytics Puzzle "), (Log{"analytics Puzzle start puzzle"}));
    EXPECT_FALSE(v.buildComplete());
    ASSERT_TRUE(v.puzzleMenuView());
    // 240 pieces at ten a frame make 24 frames for each of three passes, 72 frames or 1.2 seconds
    // in all. After 0.6 seconds the zoom has arrived and the build is still running.
    seconds(0.6);
    EXPECT_NEAR(v.canvas()->scaleX(), 0.8 * nice, 1e-6) << "zoomed to 0.8 while the pieces are cut";
    EXPECT_TRUE(v.puzzleMenuView()->slider()->isOpen());
    EXPECT_EQ(v.puzzleMenuView()->slider()->x(), PuzzleMenuSlider::OPEN_X);
    EXPECT_LE(v.puzzleMenuView()->timerTab()->getBounds(nullptr).bottom(), 0) << "the tab slid out of sight";
    EXPECT_TRUE(v.loadingBar()->visible());
    tap(menuButton("btn_home"));
    EXPECT_TRUE(screenRequests.empty()) << "taps are dead during the build";
    EXPECT_FALSE(v.buildComplete());

    // The limit turns a build that hangs into a failed check below rather than an endless loop.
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
    // Comparing the complete list of addresses checks the order and also that the screen has no
    // further child.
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
    // A missing file reads as an empty text, which does not parse, so the check below fails
    // instead of the test reading on. The time is kept in the file as text, the pieces as a list.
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
    // The first snap triggers the save; building the board alone has written no file.
    dragFromTrayToItsPlace(0);
    EXPECT_TRUE(piece(0).snappedToBorder());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(saveFileCount(), 1u);
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    // The state is the snapshot, put into the very game the library handed over.
    EXPECT_EQ(v.state(), opened);
    EXPECT_EQ(opened->stateVO->pieces.size(), 4u);
    // The piece that snapped must be recorded as out of the tray in the saved entries as well, not
    // just on the screen.
    EXPECT_FALSE(opened->stateVO->pieces[0].inTray);
}

TEST_F(PuzzleScreenTest, CompletingAGameLogsItsStepsInOrderAndSavesTheFinalTimeLast) {
    auto& v = open(game("4"));
    buildAndSettle();
    for (int id : {0, 1, 2}) dragFromTrayToItsPlace(id);
    // Three of the four pieces are in place. The log is cleared so that it holds just what the
    // last one sets off.
    log.clear();
    const auto* menu = v.puzzleMenuView().get();
    // What the screen shows at two of the steps.
    bool panelBeforeSignal = true, trayOpenAtSignal = false, panelBeforeDone = false, trayShutBeforeDone = false;
    connections += context->injector().getInstance<PuzzleFinishedSignal>()->add([&] {
        // At this point the panel must not show the final time yet. The second condition keeps a 0
        // that happens to equal a time of 0 from counting as a match.
        panelBeforeSignal = menu->secondCounter == puzzleModel->time && menu->secondCounter != 0;
        trayOpenAtSignal = v.tray()->isOpen();
    });
    std::function<void()> check = [&] {
        panelBeforeDone = menu->secondCounter == puzzleModel->time;
        trayShutBeforeDone = !v.tray()->isOpen();
    };
    // A local class cannot capture the variables around it, so it is given a reference to the
    // check. It runs the check before passing the event on, which catches the state of the screen
    // just as this step is reported.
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
    // The clock may tick while the last piece is being dragged, so the final time can be later
    // than the one read before.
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
    // Two more seconds would move a running clock on. They also give the zoom, the tray and the
    // timer tab time to reach their end positions.
    seconds(2);
    EXPECT_EQ(puzzleModel->time, final) << "the clock stopped";
    EXPECT_NEAR(v.canvas()->scaleX(), 0.8 * v.puzzle()->niceScale, 1e-6);
    EXPECT_EQ(v.tray()->x(), v.tray()->closedX());
    EXPECT_EQ(v.puzzleMenuView()->timerTab()->y(), 0) << "the tab is back with the final time";
}

TEST_F(PuzzleScreenTest, APictureOrPreviewThatFailsToLoadEndsInAnAlertAndHomeAndKeepsTheSaveFile) {
    // In the first round the picture itself fails. In the second it loads, and the preview fails
    // after it.
    for (bool previewFails : {false, true}) {
        SCOPED_TRACE(previewFails ? "preview" : "picture");
        auto resumed = game("4");
        // Each round has its own id and so its own save file, and the second cannot pass on what
        // the first left behind.
        resumed->setId(previewFails ? "1700000000001" : "1700000000000");
        const auto file = SavePuzzleService::saveFolder() / (resumed->id() + ".json");
        // The content is a mark and not a whole game. Any rewriting of the file would change it,
        // and the text is compared in full at the end.
        ASSERT_TRUE(platform::runtime::Files::writeText(file, "{\"id\": \"as it was\"}"));
        auto& v = open(resumed);
        if (previewFails) {
            http->respondToUrl(kPicture, completed(pngOf(600, 400)));
            frames(3);
            http->respondToUrl(kPreview, completed("missing", 404));
        } else {
            http->respondToUrl(kPicture, completed("missing", 404));
        }
        frames(3);
        ASSERT_EQ(alert->openCount(), 1u);
        const auto& shown = alert->shown().back();
        EXPECT_EQ(shown.title, config->getTextById("error_something_went_wrong"));
        EXPECT_EQ(shown.message, "");
        EXPECT_EQ(shown.cancelLabel, "OK");
        EXPECT_FALSE(v.loadingBar()->visible()) << "no bar left blocking the screen";
        EXPECT_FALSE(v.puzzle()->timerRunning());
        // The failure alone does not leave the screen; the player goes home by pressing the
        // alert's button.
        EXPECT_TRUE(screenRequests.empty());
        alert->press(0);
        frames(3);
        EXPECT_EQ(screenRequests, Log{"home"});
        EXPECT_EQ(navigation->activeScreenID(), "home");
        EXPECT_EQ(platform::runtime::Files::readText(file).value_or(""), "{\"id\": \"as it was\"}");
        EXPECT_EQ(saves, 0);
    }
}

TEST_F(PuzzleScreenTest, ASavedGameThatIsAlreadyCompleteCompletesDuringTheRestoreAndTheTrayStillSlidesIn) {
    open(game("4"));
    buildAndSettle();
    for (int id : {0, 1, 2, 3}) dragFromTrayToItsPlace(id);
    tap(menuButton("btn_home"));
    frames(3);
    ASSERT_EQ(navigation->activeScreenID(), "home");
    // The state holds the time as text, so it is turned into a number to compare it with the
    // model's clock.
    const int savedTime = std::stoi(opened->stateVO->time);
    // Clears what the first session logged and saved, so that the checks below speak of the
    // continued game alone.
    log.clear();
    saves = 0;

    // The same game, continued from its save.
    auto& v = open(opened);
    answerPictures();
    // The frames are stepped here one by one, because the test has to see that "finished" is
    // logged while the build is still going on.
    for (int i = 0; i < 200 && !v.buildComplete(); ++i) {
        frame();
        if (!logOf("finished").empty()) {
            EXPECT_FALSE(v.buildComplete()) << "completed while restoring";
        }
    }
    ASSERT_TRUE(v.buildComplete());
    EXPECT_EQ(logOf("finished"), Log{"finished"});
    // The restored pieces make no snap sound of their own; the completion is the one sound heard.
    EXPECT_EQ(logOf("sound "), Log{"sound puzzleCompleted"});
    EXPECT_EQ(saves, 0) << "nothing is saved before the build completes";
    EXPECT_EQ(v.puzzleMenuView()->secondCounter, puzzleModel->time);
    EXPECT_GE(puzzleModel->time, savedTime);
    seconds(1);
    EXPECT_EQ(v.tray()->x(), v.tray()->openX()) << "the tray slid in at the end of the build";
    // A game finished by hand ends at 0.8, but here the end of the build comes after the
    // completion, so the board goes to the 0.5 used for playing.
    EXPECT_NEAR(v.canvas()->scaleX(), 0.5 * v.puzzle()->niceScale, 1e-6);
}

TEST_F(PuzzleScreenTest, TwoFingersLandingTogetherOnTheBoardSwitchThePiecesOffUntilTheLastFingerLifts) {
    auto& v = open(game("54"));
    buildAndSettle();
    auto* loose = v.tray()->pieces().front().get();
    const int id = loose->id();
    // A piece far from its place, and one still in the tray.
    const auto place = loose->finalPlace();
    // The piece's own place mirrored through the middle of the layer, so that dropping it there
    // does not snap it in.
    const auto far = v.pieceLayer()->localToGlobal({float(-place.x), float(-place.y)});
    const auto from = centreOf(*loose);
    touches->beginTouch(1, from.x, from.y);
    frame();
    // Eight small steps, each with its own frame, so that the piece is pulled out of the tray as
    // by a moving finger.
    for (int i = 1; i <= 8; ++i) {
        touches->moveTouch(1, from.x + (far.x - from.x) * i / 8, from.y + (far.y - from.y) * i / 8);
        frame();
    }
    touches->endTouch(1, far.x, far.y);
    frame();
    ASSERT_FALSE(piece(id).inTray());
    // The first piece has left the tray, so the front is now a different one.
    auto* inTray = v.tray()->pieces().front().get();
    const Point trayStrip{float(AppConstants::APP_WIDTH) - 10, 700};
    const Point board1{300, 150}, board2{450, 650};

    struct Case {
        const char* what;
        bool together;     // both fingers land in one event
        Point second;      // where the second finger lands and lifts
    } cases[] = {{"two on the board together", true, board2},
                 {"the second on the tray", true, trayStrip},
                 {"one after the other", false, board2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        touches->beginTouch(1, board1.x, board1.y);
        // A frame between the two touches makes them separate events. The second finger then comes
        // too late to count as landing together, and the pieces stay touchable.
        if (!c.together) frame();
        touches->beginTouch(2, c.second.x, c.second.y);
        frame();
        EXPECT_EQ(piece(id).touchable(), !c.together);
        EXPECT_EQ(inTray->touchable(), !c.together);
        touches->endTouch(1, board1.x, board1.y);
        frame();
        // Lifting one finger does not switch the pieces back on. Otherwise the finger still down
        // could grab a piece at the end of a two-finger gesture.
        EXPECT_EQ(piece(id).touchable(), !c.together) << "one finger is still down";
        touches->endTouch(2, c.second.x, c.second.y);
        frame();
        EXPECT_TRUE(piece(id).touchable()) << "the last finger lifted";
        EXPECT_TRUE(inTray->touchable());
    }
}

TEST_F(PuzzleScreenTest, TheGatherQuestionShowsOnceAndYesPutsTheLoosePiecesBackWithoutASave) {
    auto& v = open(game("54"));
    buildAndSettle();
    // Three pieces out on the board, far from their places.
    std::vector<int> out;
    for (int n = 0; n < 3; ++n) {
        auto* p = v.tray()->pieces().front().get();
        // The id is noted at once, because the front of the tray is another piece after this one
        // has left.
        out.push_back(p->id());
        const auto from = centreOf(*p);
        // The three pieces go to x 250, 400 and 550, all at the same height.
        const Point to{250.f + 150 * n, 300};
        touches->beginTouch(1, from.x, from.y);
        frame();
        for (int i = 1; i <= 8; ++i) {
            touches->moveTouch(1, from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
            frame();
        }
        touches->endTouch(1, to.x, to.y);
        frame();
        ASSERT_FALSE(piece(out.back()).inTray());
    }
    const int savesBefore = saves;
    // Called on the spot to find the button by its name. It returns a value, so a fatal ASSERT
    // cannot be used inside; ADD_FAILURE marks the test as failed and an empty point is returned.
    const auto gather = [&] {
        for (const auto& child : v.tray()->children())
            if (child->name() == "btn_gather_pieces") return centreOf(*child);
        ADD_FAILURE() << "no gather button";
        return Point{};
    }();
    tap(gather);
    ASSERT_TRUE(v.gatherPopup());
    auto* popup = v.gatherPopup().get();
    EXPECT_EQ(v.children().back().get(), popup) << "on top of everything";
    EXPECT_EQ(popup->header()->text(), config->getTextById("gather_pieces_header"));
    // The popup is centred on a width of 1024 and rounded to a whole unit: a background 401 wide
    // would give 311.5 and so 312.
    EXPECT_EQ(popup->x(), std::round((1024 - popup->background()->width()) / 2));
    // A second tap at the button's place while the question is open must not put another popup
    // over it.
    tap(gather);
    int popups = 0;
    for (const auto& child : v.children()) popups += dynamic_cast<GatherConfirmationPopup*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 1) << "one question at a time";

    // Answering no closes the question and leaves the three pieces where they lie.
    tap(centreOf(*popup->noButton()));
    EXPECT_EQ(v.gatherPopup(), nullptr);
    for (int id : out) EXPECT_FALSE(piece(id).inTray());

    tap(gather);
    ASSERT_TRUE(v.gatherPopup());
    tap(centreOf(*v.gatherPopup()->yesButton()));
    EXPECT_EQ(v.gatherPopup(), nullptr);
    for (int id : out) {
        EXPECT_TRUE(piece(id).inTray()) << id;
        EXPECT_EQ(piece(id).parent(), v.tray()->pieceContainer().get()) << id;
    }
    // Compared with the count from before the question, not with 0, so that earlier saves do not
    // matter here.
    EXPECT_EQ(saves, savesBefore) << "gathering writes no save";
}

TEST_F(PuzzleScreenTest, GoingToTheBackgroundSavesASinglePlayerGameOnlyOnceItIsBuilt) {
    auto& v = open(game("54"));
    answerPictures();
    // 54 pieces need 18 frames, so after five the build is still in its first pass.
    frames(5);
    ASSERT_FALSE(v.buildComplete());
    application.setActive(false);
    application.setActive(true);
    EXPECT_EQ(saves, 0) << "a half-built board is not saved";
    for (int i = 0; i < 400 && !v.buildComplete(); ++i) frame();
    seconds(2);
    application.setActive(false);
    // The log is compared as a whole, so this also shows that the earlier trip to the background
    // left no save behind.
    EXPECT_EQ(logOf("save "), Log{"save " + std::to_string(puzzleModel->time)});
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    // The game has to become active again first, so that the next step is once more a change to
    // the background.
    application.setActive(true);

    // A game with an opponent or a challenge writes no save file.
    socialModel->currentChallenge = std::make_shared<SocialChallengeVO>();
    application.setActive(false);
    EXPECT_EQ(saves, 1);
    socialModel->currentChallenge.reset();
}

TEST_F(PuzzleScreenTest, LeavingMidBuildMidTweenOrWithTheQuestionOpenLeavesNothingBehind) {
    enum class At { Loading, Building, Tweening, Question, Help };
    for (At at : {At::Loading, At::Building, At::Tweening, At::Question, At::Help}) {
        SCOPED_TRACE(static_cast<int>(at));
        auto& v = open(game("54"));
        // Weak pointers watch the objects without keeping them alive, so expired() at the end
        // tells whether anything else still holds them. If the screen is left while loading, the
        // others stay empty and count as expired, and that round tests the screen itself.
        std::weak_ptr<platform::display::DisplayObject> screen = v.shared_from_this();
        std::weak_ptr<Puzzle> board;
        std::weak_ptr<platform::display::DisplayObject> builder, canvas, tray, menu;
        if (at != At::Loading) {
            answerPictures();
            board = v.puzzle();
            builder = v.builder();
            canvas = v.canvas();
            menu = v.puzzleMenuView();
            tray = v.tray();
            // Three of the 18 frames, so the builder is in the middle of its work when the screen
            // goes.
            if (at == At::Building) frames(3);
            if (at != At::Building) {
                for (int i = 0; i < 400 && !v.buildComplete(); ++i) frame();
                frames(2);  // the tray and the zoom are sliding
            }
            if (at == At::Question) v.showGatherConfirmationPopup();
            if (at == At::Help) {
                tap(menuButton("btn_help"));
                seconds(0.6);  // the panel is there and fading in
            }
        }
        // Read before leaving, because the reference to the screen must not be used once the
        // screen has been freed.
        const bool built = v.buildComplete();
        // Home goes by the button once built; the screen can be left by code at any time.
        if (built)
            tap(menuButton("btn_home"));
        else
            context->injector().getInstance<NavigationSignal>()->dispatch("home");
        // Gives the change of screens time to end, since the old screen may live on until then.
        seconds(2);
        EXPECT_EQ(navigation->activeScreenID(), "home");
        EXPECT_TRUE(screen.expired());
        EXPECT_TRUE(board.expired());
        EXPECT_TRUE(builder.expired());
        EXPECT_TRUE(canvas.expired());
        EXPECT_TRUE(tray.expired());
        EXPECT_TRUE(menu.expired());
        EXPECT_TRUE(puzzleModel->pieceVOs().empty()) << "the board freed its pieces";
        // The screen is gone, so the fixture lets go of its pointer to it before the next round.
        view = nullptr;
    }
}

}  // namespace
}  // namespace tarvo::puzzle::test
