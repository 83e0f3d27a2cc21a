/*
 * Puts pieces on a board and checks how they are picked, turned, dragged, joined, locked, offered
 * to the tray and destroyed. start() builds the board and has to come first; putOnBoard() then
 * places pieces in board units, and onStage() converts such a place to the stage units that
 * touches use. Touches wait until the next frame() handles them. Results are read from the pieces
 * and from the shared log, where a release shows as "dropped" with the piece's id.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "BoardViewFixture.h"
#include "tarvo/puzzle/view/puzzle/components/PieceImageTexture.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleTrayEvent.h"

namespace tarvo::puzzle::test {
namespace {

constexpr double pi = std::numbers::pi;

class PuzzlePieceTest : public BoardViewTest {};

TEST_F(PuzzlePieceTest, APieceIsNamedByItsIdAndTurnsAboutItsCentre) {
    start({.columns = 5, .rows = 3, .shuffleSeed = 11});
    PuzzlePiece& p = piece(7);
    EXPECT_EQ(p.name(), "7");
    // With five columns, id 7 is row 7 / 5 = 1 and column 7 % 5 = 2, both counted from zero.
    EXPECT_EQ(p.vo().rowId, 1);
    EXPECT_EQ(p.vo().columnId, 2);
    EXPECT_FLOAT_EQ(p.pivotX(), 70);
    EXPECT_FLOAT_EQ(p.pivotY(), 60);
    EXPECT_TRUE(p.inTray());
    EXPECT_FALSE(p.hasBoardTouchHandling());
    p.setInTray(false);
    // Repeating the call must change nothing: the touch handling is on after both calls, and a
    // single move back to the tray below switches it off.
    p.setInTray(false);
    EXPECT_TRUE(p.hasBoardTouchHandling());
    p.setInTraySavedGame(true);
    EXPECT_FALSE(p.hasBoardTouchHandling());
}

// Two pieces side by side overlap by their padding: the finger picks the one whose own
// shape is under it, even below the other.
TEST_F(PuzzlePieceTest, TheFingerPicksThePieceWhoseShapeIsUnderIt) {
    start({});
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);  // on top; its image reaches 30..170
    // The cells meet at 50, but the images overlap from 30 to 70. At 45 the upper image of piece 1
    // has just padding, so the touch falls through to piece 0.
    EXPECT_EQ(stage->hitTest(onStage(45, 0)), &piece(0));
    EXPECT_EQ(stage->hitTest(onStage(55, 0)), &piece(1));
    EXPECT_EQ(stage->hitTest(onStage(0, 45)), stage.get()) << "the padding below the cell is no piece's";
    piece(1).setTouchable(false);
    // With piece 1 out of play the point at 55 belongs to nobody. Piece 0 has its padding there,
    // and that does not count.
    EXPECT_EQ(stage->hitTest(onStage(55, 0)), stage.get());
}

TEST(PieceImageTextureTest, CoverageScalesFromTheTexturesUnitsToTheMasksPixels) {
    // Pixel columns 0 to 3 are covered. Without a drawable the texture takes its size from the
    // mask, so one unit is one pixel here: 3.5 falls into column 3 and is covered, while 4 is the
    // first column outside.
    auto mask = PieceAlphaMask::fromCoverage(8, 8, [](int x, int) { return x < 4; });
    PieceImageTexture noDrawable(nullptr, mask);
    EXPECT_EQ(noDrawable.width(), 8);
    EXPECT_TRUE(noDrawable.covers(3.5f, 7));
    EXPECT_FALSE(noDrawable.covers(4, 0));
    PieceImageTexture noMask(nullptr, {});
    EXPECT_FALSE(noMask.covers(0, 0)) << "no size, nothing to cover";
}

TEST_F(PuzzlePieceTest, AQuickTapTurnsAQuarterAndATapOf150MsIsARelease) {
    start({});
    putOnBoard(4, 0, 0);
    const auto at = onStage(0, 0);
    // Four taps go once round. The third gives -pi / 2 and not 3 * pi / 2, and the fourth gives
    // exactly 0, so rounding errors do not add up over the turns.
    for (double expected : {pi / 2, pi, -pi / 2, 0.0}) {
        press(at, 149);
        EXPECT_EQ(piece(4).rotation(), expected);
        EXPECT_EQ(piece(4).vo().rotation, expected);
        // The qualified call asks the base class for the angle that is displayed. It is compared
        // with a tolerance, while the piece's own angle and the record's must match exactly.
        EXPECT_NEAR(piece(4).Image::rotation(), expected, 1e-6);
    }
    EXPECT_TRUE(log.empty()) << "a turn is no release";
    press(at, 150);
    EXPECT_EQ(piece(4).rotation(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"dropped 4"});
}

TEST_F(PuzzlePieceTest, WithRotationOffATapChangesNothingAndAGroupNeverTurns) {
    start({.rotation = false});
    putOnBoard(4, 0, 0);
    press(onStage(0, 0), 50);
    EXPECT_EQ(piece(4).rotation(), 0);
    EXPECT_TRUE(log.empty());

    // The second half needs a fresh board, so the fixture is taken down and set up again by hand
    // before start() is called once more.
    BoardViewTest::TearDown();
    BoardViewTest::SetUp();
    start({});
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);
    // Joins piece 1 to its neighbour, piece 0. From here on the two are a group, and even a 50 ms
    // tap counts as a release.
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    press(onStage(100, 0), 50);
    EXPECT_EQ(piece(1).rotation(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"dropped 1"});
}

TEST_F(PuzzlePieceTest, DraggingMovesThePieceOrItsWholeGroupAndBringsItToTheTop) {
    start({});
    layer->setScale(0.5);  // board units are twice the stage's
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);
    putOnBoard(2, 200, 0);
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    const auto at = onStage(0, 0);
    touches.beginTouch(0, at.x, at.y);
    frame();
    EXPECT_EQ(layerOrder(), (std::vector<int>{2, 1, 0})) << "a touch brings the group to the top in group order";
    touches.moveTouch(0, at.x + 10, at.y + 20);
    // The 0.2 seconds carry the touch past the 150 ms limit of a tap. At scale 0.5 the finger's 10
    // and 20 stage units become 20 and 40 on the board; piece 1 moves along from 100 to 120, and
    // the loose piece 2 stays at 200.
    frame(0.2);
    EXPECT_FLOAT_EQ(piece(0).x(), 20);
    EXPECT_FLOAT_EQ(piece(0).y(), 40);
    EXPECT_FLOAT_EQ(piece(1).x(), 120);
    EXPECT_FLOAT_EQ(piece(2).x(), 200);
    EXPECT_FLOAT_EQ(piece(0).localTouchOffset.x, 0);
    touches.endTouch(0, at.x + 10, at.y + 20);
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"dropped 0"});
    EXPECT_EQ(layerOrder(), (std::vector<int>{1, 0, 2})) << "the release restacks the group, in group order, below the loose piece";
}

TEST_F(PuzzlePieceTest, ALockedPieceDoesNotMoveUnderTheFinger) {
    start({});
    const BoardPoint f = finalPlace(0);
    // Three units beside its place, near enough for snapBorder() to accept, which then puts the
    // piece exactly there and locks it.
    putOnBoard(0, f.x + 3, f.y);
    ASSERT_TRUE(piece(0).snapBorder(piece(0).vo().neighbours()[0]));
    piece(0).setTouchable(true);  // as after a two-finger guard; still locked
    // Asks for the touch handling on the board again, so that the lock is what has to hold the
    // piece in place.
    piece(0).setInTray(false);
    drag(onStage(f.x, f.y), onStage(f.x + 50, f.y));
    EXPECT_FLOAT_EQ(piece(0).x(), static_cast<float>(f.x));
}

TEST_F(PuzzlePieceTest, ASecondFingerMakesThePieceUntouchable) {
    start({});
    putOnBoard(4, 0, 0);
    const auto at = onStage(0, 0);
    touches.beginTouch(0, at.x, at.y);
    // Both fingers go down before one frame, so they are handled together. The second lands far
    // from the piece and still makes it untouchable, and lifting both counts neither as a turn nor
    // as a release.
    touches.beginTouch(1, 10, 10);
    frame();
    EXPECT_FALSE(piece(4).touchable());
    touches.endTouch(0, at.x, at.y);
    touches.endTouch(1, 10, 10);
    frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(PuzzlePieceTest, PastTheRightEdgeALoosePieceAsksForTheTrayOnEveryMoveAndAGroupNever) {
    start({});
    int toTray = 0;
    std::shared_ptr<PuzzlePiece> offered;
    // The listener sits on the layer and not on the piece, so the request has to travel up from
    // the piece to be heard.
    layer->addEventListener(PuzzleTrayEvent::PIECE_TO_TRAY, [&](platform::display::Event& e) {
        ++toTray;
        offered = static_cast<PuzzleTrayEvent&>(e).piece();
    }).release();
    putOnBoard(4, 0, 0);
    // From stage x 512 to 1012 in 5 moves of 100: 912 is not past 924, 1012 is.
    drag(onStage(0, 0), {1012, kCentreY}, 5);
    EXPECT_EQ(toTray, 1);
    EXPECT_EQ(offered.get(), &piece(4));
    toTray = 0;
    // The finger moves left, but all three steps, at about 1008, 1004 and 1000, are still past
    // 924. The position decides, not the direction.
    drag({1012, kCentreY}, {1000, kCentreY}, 3);
    EXPECT_EQ(toTray, 3);

    toTray = 0;
    putOnBoard(0, 0, 200);
    putOnBoard(1, 100, 200);
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    // Four steps of 124.5 take the finger from 512 to 1010, so the last one ends past 924. A loose
    // piece would ask for the tray there.
    drag(onStage(0, 200), {1010, onStage(0, 200).y}, 4);
    EXPECT_EQ(toTray, 0);
}

TEST_F(PuzzlePieceTest, DestroyEmptiesTheGroupAndLetsGoOfEverything) {
    start({});
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    // The test keeps its own hold on the group and the piece, so both can still be looked at after
    // destroy(). The second call has to be harmless. A group of two is emptied completely, not
    // left with one member.
    auto group = piece(0).cluster();
    auto p = shared(0);
    p->destroy();
    p->destroy();
    EXPECT_EQ(group->length(), 0);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_TRUE(p->isDisposed());
    EXPECT_FALSE(p->hasBoardTouchHandling());
    EXPECT_EQ(p->droppedSignal.numListeners(), 0u);
}

}  // namespace
}  // namespace tarvo::puzzle::test
