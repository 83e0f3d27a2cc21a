#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "../BoardViewFixture.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/MainQueue.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/utils/VectorUtils.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleTrayEvent.h"
#include "tarvo/puzzle/view/puzzle/tray/PuzzleTray.h"
#include "tarvo/puzzle/view/touch/VerticalScrollController.h"

namespace tarvo::puzzle::test {
namespace {

using platform::display::Event;
using platform::display::Point;

// The board of BoardViewTest (pieces 140 x 120, the piece layer centred at scale 1) with
// the tray above it, wired as the game screen wires them: a board piece dragged to the
// edge goes to the tray, a piece dropped left of the tray goes to the board.
class TrayTest : public BoardViewTest {
protected:
    static constexpr int kFinger = 7;

    static void SetUpTestSuite() {
        auto& assets = Assets::getInstance();
        assets.setContentScaleFactor(1);
        assets.prepareAll();
        if (Assets::getTexture("puzzle_tray_side_menu_btn")) return;
        platform::runtime::MainQueue atlasQueue;
        bool loaded = false;
        assets.setMainQueue(&atlasQueue);
        assets.addAtlasQueue("assets/spritesheets/homepage_1x.png", "assets/spritesheets/homepage_1x.xml",
                             [&] { loaded = true; });
        assets.startLoadingAtlasQueue();
        for (int i = 0; i < 100 && (!loaded || !atlasQueue.empty()); ++i) atlasQueue.drain();
        assets.setMainQueue(nullptr);
        ASSERT_TRUE(loaded);
    }
    void SetUp() override {
        BoardViewTest::SetUp();
        PuzzleDragLayer::currentScale = 1;
        RandomSource::seed(11);
    }
    void TearDown() override {
        if (tray) tray->dispose();
        BoardViewTest::TearDown();
    }

    // A game of columns x rows pieces with the tray built from it; every piece listed in
    // `onBoard` lies on the board (at the origin) instead of in the tray.
    void makeTray(int columns, int rows, const std::string& difficulty = "", std::vector<int> onBoard = {}) {
        newGame(columns, rows);
        if (!difficulty.empty()) model->difficulty = difficulty;
        for (int id : onBoard) putOnBoard(id, 0, 0);
        tray = std::make_shared<PuzzleTray>("Border pieces");
        tray->gatherConfirmationPopupTextObject.header = "Gather";
        tray->init(*model);
        stage->addChild(tray);
        layer->addEventListener(PuzzleTrayEvent::PIECE_TO_TRAY, [this](Event& e) {
            tray->addPieceFromPuzzle(static_cast<PuzzleTrayEvent&>(e).piece());
            e.stopPropagation();
        }).release();
        tray->addEventListener(PuzzleTrayEvent::PIECE_TO_PUZZLE, [this](Event& e) {
            log.push_back("toPuzzle " + static_cast<PuzzleTrayEvent&>(e).piece()->name());
            puzzle->addPieceFromTray(static_cast<PuzzleTrayEvent&>(e).piece());
        }).release();
    }
    // Ends the game and the tray before, if any.
    void newGame(int columns, int rows) {
        if (tray) tray->dispose();
        tray.reset();
        if (puzzle) puzzle->destroy();
        start({.columns = columns, .rows = rows});
    }
    // Opens the tray and lets the pieces slide into their slots.
    void showSettled() {
        tray->show();
        settle(4);
    }

    void tick(double seconds = 1.0 / 60) {
        touches.advanceTime(seconds);
        platform::motion::Juggler::main().advanceTime(seconds);
        stage->advanceTime(seconds);
        clock.advance(seconds * 1000);
        scheduler.advanceFrame();
    }
    void settle(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) tick();
    }
    void down(Point at) {
        finger = at;
        touches.beginTouch(kFinger, at.x, at.y);
        tick();
    }
    // In `steps` moves of a twentieth of a second each.
    void moveTo(Point to, int steps = 1) {
        const Point from = finger;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            finger = from + (to - from) * t;
            touches.moveTouch(kFinger, finger.x, finger.y);
            tick(0.05);
        }
    }
    void up() {
        touches.endTouch(kFinger, finger.x, finger.y);
        tick(0.05);
        tick(1);  // beyond the next tap's reach
    }

    bool listed(const PuzzlePiece& p) const {
        return std::ranges::count_if(tray->pieces(), [&](auto& l) { return l.get() == &p; }) == 1;
    }
    Point centreOnStage(const PuzzlePiece& p) const { return p.parent()->localToGlobal({p.x(), p.y()}); }
    // A stage point over the tray's list, `y` in the list's own coordinates.
    Point overList(float y) const { return tray->pieceContainer()->localToGlobal({51, y}); }

    std::shared_ptr<PuzzleTray> tray;
    Point finger;
};

TEST_F(TrayTest, TheFirstShuffledPieceSizesAllAndTheLargestGamesShowThemSmaller) {
    struct Case {
        const char* difficulty;
        bool firstTurned;
        double shownUprightWidth;
    };
    const Case cases[] = {
        {"96", false, 85},
        {"1000", false, 63.75},
        {"756", false, 63.75},
        {"504", false, 85},
        // A quarter-turned first piece counts with its turned width, the image's height:
        // 102 / (1.2 x 120), so an upright piece shows 140 x 0.708 wide.
        {"96", true, 140 * 102 / (1.2 * 120)},
    };
    for (const auto& c : cases) {
        RandomSource::seed(11);
        newGame(3, 3);
        model->difficulty = c.difficulty;
        auto copy = model->pieceVOs();
        VectorUtils::shufflePieces(copy);
        auto& first = *PuzzlePiece::of(copy.front()->piece.get());
        if (c.firstTurned) first.setRotation(std::numbers::pi / 2);
        // Piece 8 of the copy lies on the board: it keeps its place and is not listed.
        auto& boardPiece = *PuzzlePiece::of(copy.back()->piece.get());
        putOnBoard(boardPiece.id(), 0, 0);

        RandomSource::seed(11);
        tray = std::make_shared<PuzzleTray>("Border pieces");
        tray->init(*model);
        ASSERT_EQ(tray->pieces().size(), 8u) << c.difficulty;
        for (std::size_t i = 0; i < 8; ++i) {
            auto& p = *tray->pieces()[i];
            EXPECT_EQ(p.vo().id(), copy[i]->id()) << c.difficulty;
            EXPECT_EQ(p.trayIndex, static_cast<int>(i));
            EXPECT_FALSE(p.visible());
            EXPECT_EQ(p.x(), 51);
            EXPECT_GE(p.y(), 768);
            if (p.rotation() == 0) {
                EXPECT_NEAR(p.width(), c.shownUprightWidth, 1e-3) << c.difficulty;
            }
        }
        EXPECT_FALSE(listed(boardPiece));
        EXPECT_EQ(boardPiece.parent(), layer.get());
        EXPECT_EQ(tray->x(), 1024 + 20);
    }
}

TEST_F(TrayTest, PiecesShowOnlyWithinTheBandAroundTheScreenBoundsIncluded) {
    makeTray(2, 1);
    auto& p = *tray->pieces()[0];
    const float containerY = tray->pieceContainer()->y();
    ASSERT_EQ(containerY, 205);
    struct Case {
        float onScreen;
        bool shown;
    };
    const Case cases[] = {{-100, true}, {-100.5f, false}, {868, true}, {868.5f, false}, {400, true}};
    for (const auto& c : cases) {
        p.setY(c.onScreen - containerY);
        tray->layout();
        EXPECT_EQ(p.visible(), c.shown) << c.onScreen;
    }
}

TEST_F(TrayTest, BorderOnlyHidesTheInnerPiecesWhichTakeNoRoom) {
    makeTray(3, 3);  // piece 4, in the middle, is the only one without a border side
    showSettled();
    const auto& list = tray->pieces();
    auto inner = std::ranges::find_if(list, [](auto& p) { return p->id() == 4; });
    ASSERT_NE(inner, list.end());
    ASSERT_NE(inner + 1, list.end()) << "seed 11 lists the inner piece last";
    auto& after = **(inner + 1);
    const float kept = after.y();

    tray->pieceContainer()->setY(100);
    tray->toggleBorderPieces();
    EXPECT_EQ(tray->pieceContainer()->y(), 205);  // the list jumps home
    std::vector<bool> toggles;  // "on", then "off"
    for (const auto& child : tray->children())
        if (child->name() == "btn_toggle_border") toggles.push_back(child->visible());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    settle(4);
    EXPECT_FALSE((*inner)->visible());
    EXPECT_NEAR(after.y(), kept - (*inner)->height(), 0.01);  // moved up into the free slot
    double slot = 0;
    for (auto& p : list) {
        if (!p->isBorder()) continue;
        EXPECT_NEAR(p->y(), slot, 0.01);
        slot += p->height();
    }

    tray->toggleBorderPieces();
    settle(4);
    EXPECT_TRUE((*inner)->visible());
    EXPECT_NEAR(after.y(), kept, 0.01);
}

TEST_F(TrayTest, APieceFromTheBoardIsInsertedBeforeTheFirstListedPieceAsLowOrLower) {
    struct Case {
        const char* name;
        float y;  // where it is let go, in the list's coordinates
        std::size_t index;
    };
    const Case cases[] = {
        {"between", 50, 1},
        {"level with one", 100, 1},
        {"below all", 250, 3},
        {"above all", -40, 0},
    };
    for (const auto& c : cases) {
        makeTray(2, 2, "", {3});
        tray->setX(tray->openX());
        const auto& list = tray->pieces();
        ASSERT_EQ(list.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) list[i]->setY(100.f * static_cast<float>(i));
        auto& p = piece(3);
        const Point at = layer->globalToLocal(overList(c.y));
        p.setPosition(at.x, at.y);
        tray->addPieceFromPuzzle(shared(3));
        ASSERT_EQ(list.size(), 4u) << c.name;
        EXPECT_EQ(list[c.index].get(), &p) << c.name;
        EXPECT_TRUE(p.inTray()) << c.name;
        EXPECT_FALSE(p.hasBoardTouchHandling()) << c.name;
        EXPECT_EQ(p.parent(), tray->pieceContainer().get()) << c.name;
        EXPECT_FLOAT_EQ(p.scaleX(), static_cast<float>(tray->itemScale())) << c.name;
        EXPECT_FALSE(tray->isDragging()) << c.name;
        EXPECT_TRUE(tray->scroller()->active()) << c.name;
    }
    // An empty list takes the piece.
    makeTray(2, 1, "", {0, 1});
    tray->setX(tray->openX());
    ASSERT_TRUE(tray->pieces().empty());
    const Point at = layer->globalToLocal(overList(300));
    piece(1).setPosition(at.x, at.y);
    tray->addPieceFromPuzzle(shared(1));
    EXPECT_EQ(tray->pieces().size(), 1u);
}

TEST_F(TrayTest, TheHandleTogglesOnATapAndADragOpensItFromHalfOut) {
    makeTray(2, 2);
    const Point onHandle{1000, 388};  // the handle shows at the right edge when closed
    down(onHandle);
    up();
    settle(1);
    EXPECT_TRUE(tray->isOpen());
    EXPECT_EQ(tray->x(), tray->openX());
    EXPECT_FLOAT_EQ(tray->arrow()->rotation(), 0);
    EXPECT_EQ(tray->arrow()->x(), 44);
    down({tray->openX() - 40, 388});
    up();
    settle(1);
    EXPECT_FALSE(tray->isOpen());
    EXPECT_EQ(tray->x(), tray->closedX());
    EXPECT_FLOAT_EQ(std::abs(tray->arrow()->rotation()), std::numbers::pi_v<float>);
    EXPECT_EQ(tray->arrow()->x(), 34);

    struct Case {
        float dx;
        bool opens;
    };
    // Let go at 1024 - 51 the tray is more than half out: it opens; a pixel less, it closes.
    for (const Case c : {Case{-71, true}, Case{-70, false}, Case{-600, true}}) {
        down(onHandle);
        moveTo({onHandle.x + c.dx, 388}, 4);
        EXPECT_EQ(tray->x(), std::max(tray->closedX() + c.dx, tray->openX())) << c.dx;  // never further than open
        up();
        settle(1);
        EXPECT_EQ(tray->isOpen(), c.opens) << c.dx;
        EXPECT_EQ(tray->x(), c.opens ? tray->openX() : tray->closedX()) << c.dx;
        if (c.opens) {
            tray->closeTray();
            settle(1);
        }
    }
}

TEST_F(TrayTest, APieceComesOutSidewaysAfterFiftyPixelsWhileAVerticalSwipeScrolls) {
    makeTray(6, 5, "1000");
    showSettled();
    PuzzleDragLayer::currentScale = 0.5;
    const auto shown = static_cast<float>(tray->itemScale() * 0.75);
    auto p = tray->pieces()[0];
    const std::size_t count = tray->pieces().size();
    ASSERT_TRUE(p->visible());
    EXPECT_FLOAT_EQ(p->scaleX(), shown);
    down(centreOnStage(*p));
    moveTo(finger + Point{0, -60}, 3);
    EXPECT_NEAR(tray->pieceContainer()->y(), 205 - 60, 0.01);
    EXPECT_TRUE(listed(*p));
    moveTo(finger + Point{-50, 0}, 2);
    EXPECT_TRUE(listed(*p)) << "50 pixels sideways is not yet more than 50";
    EXPECT_FALSE(tray->isDragging());
    moveTo(finger + Point{-1, 0});
    EXPECT_TRUE(tray->isDragging());
    EXPECT_FALSE(listed(*p));
    EXPECT_EQ(tray->pieces().size(), count - 1);
    EXPECT_FALSE(tray->scroller()->active());
    EXPECT_FLOAT_EQ(p->scaleX(), shown);  // still over the tray

    // While it is dragged, the list stays and a second finger on another piece does nothing.
    const float listY = tray->pieceContainer()->y();
    auto other = tray->pieces()[1];
    touches.beginTouch(kFinger + 1, centreOnStage(*other).x, centreOnStage(*other).y);
    tick();
    touches.moveTouch(kFinger + 1, centreOnStage(*other).x - 80, centreOnStage(*other).y + 30);
    tick();
    touches.endTouch(kFinger + 1);
    tick();
    EXPECT_TRUE(listed(*other));
    moveTo({600, 300}, 4);
    EXPECT_EQ(tray->pieceContainer()->y(), listY);
    EXPECT_FLOAT_EQ(p->scaleX(), 0.5f);  // off the tray, at the board's scale
    up();
    EXPECT_EQ(log.front(), "toPuzzle " + p->name());
    EXPECT_EQ(p->parent(), layer.get());
    EXPECT_FALSE(p->inTray());
    EXPECT_TRUE(p->hasBoardTouchHandling());
    EXPECT_EQ(p->scaleX(), 1);
    EXPECT_NEAR(centreOnStage(*p).x, 600, 1e-3);
    EXPECT_NEAR(centreOnStage(*p).y, 300, 1e-3);
    EXPECT_TRUE(tray->scroller()->active());

    // Pulled out and let go over the tray, a piece goes back into the list at its size.
    auto q = tray->pieces()[2];
    down(centreOnStage(*q));
    moveTo(finger + Point{-60, 0}, 3);
    moveTo(finger + Point{40, 40}, 2);
    up();
    EXPECT_TRUE(listed(*q));
    EXPECT_TRUE(q->inTray());
    EXPECT_FLOAT_EQ(q->scaleX(), shown);
}

TEST_F(TrayTest, WithTheTrayClosedABoardPieceDraggedPastTheEdgeStaysUnderTheFinger) {
    makeTray(3, 3, "", {4});
    auto& p = piece(4);
    p.setPosition(300, 0);  // stage (812, 384)
    const Point grab{820, 390};
    down(grab);
    moveTo({1000, 420}, 6);
    EXPECT_EQ(p.parent(), layer.get());
    EXPECT_FALSE(p.inTray());
    EXPECT_TRUE(p.hasBoardTouchHandling());
    EXPECT_FALSE(listed(p));
    // Handed to the tray and straight back on every move past the line: it does not run off.
    EXPECT_NEAR(centreOnStage(p).x, 1000, 1e-3);
    EXPECT_NEAR(centreOnStage(p).y, 420, 1e-3);
    moveTo({700, 300}, 3);
    EXPECT_NEAR(centreOnStage(p).x, 700, 1e-3);
    EXPECT_NEAR(centreOnStage(p).y, 300, 1e-3);
    up();
    EXPECT_EQ(std::ranges::count(log, "dropped " + p.name()), 1);

    // Gathered while the board is zoomed far out, board x 1024 shows left of the tray:
    // the gathered pieces go straight back, at that point.
    layer->setScale(0.2f);
    tray->setX(tray->openX());
    for (auto& gathered : puzzle->gatherLoosePieces()) tray->addPieceFromPuzzle(gathered);
    EXPECT_EQ(p.parent(), layer.get());
    EXPECT_FALSE(p.inTray());
    EXPECT_NEAR(p.x(), 1024, 1e-2);
}

TEST_F(TrayTest, APieceDraggedFromTheBoardIntoTheTrayAndOutAgainKeepsItsTouch) {
    makeTray(3, 3, "", {4});
    showSettled();
    const auto before = tray->pieces();
    auto& p = piece(4);
    p.setPosition(200, 0);  // stage (712, 384)
    down({712, 384});
    moveTo({990, 384}, 7);
    // Over the open tray it went into the list, then came out again under the same finger.
    EXPECT_EQ(p.parent(), tray->pieceContainer().get());
    EXPECT_TRUE(p.inTray());
    EXPECT_FALSE(p.hasBoardTouchHandling());
    moveTo({500, 300}, 8);
    EXPECT_TRUE(tray->isDragging());
    EXPECT_FALSE(listed(p));
    up();
    EXPECT_EQ(p.parent(), layer.get());
    EXPECT_FALSE(p.inTray());
    EXPECT_TRUE(p.hasBoardTouchHandling());
    EXPECT_NEAR(centreOnStage(p).x, 500, 1e-3);
    EXPECT_NEAR(centreOnStage(p).y, 300, 1e-3);
    EXPECT_EQ(tray->pieces(), before);

    // Into the tray again, and let go there: listed once, a tray piece.
    down(centreOnStage(p));
    moveTo({980, 500}, 8);
    up();
    EXPECT_TRUE(listed(p));
    EXPECT_TRUE(p.inTray());
    EXPECT_EQ(tray->pieces().size(), before.size() + 1);
    // The board no longer moves it; the tray does.
    settle(4);
    down(centreOnStage(p));
    moveTo(finger + Point{-200, 0}, 4);
    EXPECT_TRUE(tray->isDragging());
    up();
    EXPECT_EQ(p.parent(), layer.get());
}

TEST_F(TrayTest, APieceListedBeforeTheLayoutRunsIsPulledOutByItselfNotByAStaleIndex) {
    makeTray(3, 3, "", {4});
    tray->setX(tray->openX());  // open, but the per-frame layout has not started
    const auto before = tray->pieces();
    auto& p = piece(4);
    p.trayIndex = 0;
    const Point at = layer->globalToLocal(overList(5000));
    p.setPosition(at.x, at.y);
    tray->addPieceFromPuzzle(shared(4));
    ASSERT_EQ(tray->pieces().back().get(), &p);
    EXPECT_EQ(p.trayIndex, 0);  // stale until a layout
    // Pull it out, and let it go over the tray again.
    tray->pieceContainer()->setY(205 - 5000 + 300);
    down(centreOnStage(p));
    moveTo(finger + Point{-60, 0}, 3);
    ASSERT_TRUE(tray->isDragging());
    EXPECT_EQ(tray->pieces(), before);
    moveTo(finger + Point{40, 0}, 2);
    up();
    EXPECT_EQ(std::ranges::count(tray->pieces(), shared(4)), 1);
    EXPECT_EQ(tray->pieces().size(), before.size() + 1);
}

TEST_F(TrayTest, ANewSlideStopsTheRunningOne) {
    makeTray(2, 2);
    tray->closeTray();
    tick(0.05);
    tray->show();  // shorter than the close, which would otherwise end last
    settle(1);
    EXPECT_EQ(tray->x(), tray->openX());
    EXPECT_TRUE(tray->isOpen());
    EXPECT_TRUE(tray->isLayoutRunning());
    // A slide-in cut short still starts the layout.
    makeTray(2, 2);
    tray->show();
    tick(0.1);
    tray->closeTray();
    settle(1);
    EXPECT_EQ(tray->x(), tray->closedX());
    EXPECT_TRUE(tray->isLayoutRunning());
}

TEST_F(TrayTest, AShortListSettlesWithItsTopAtTheThresholdBelowHome) {
    makeTray(3, 1);  // three pieces, 218 high: shorter than the threshold of 281
    tray->show();
    settle(10);
    EXPECT_NEAR(tray->pieceContainer()->y(), 281, 0.01);
}

}  // namespace
}  // namespace tarvo::puzzle::test
