/*
 * Checks how pieces turn, snap to a neighbour, join into groups, lock at the border and stack,
 * with fake pieces on small grids and exact coordinates. A test places pieces, calls snapTarget()
 * or snapBorder() for one side, then reads positions, side marks and groups. Such a snap may move
 * or merge whole groups; consolidateNeighbours() follows to mark inner sides still open, pull in
 * pieces that now fit and bring locked groups to their final places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BoardFixture.h"

namespace tarvo::puzzle::test {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int LEFT = PieceNeighbour::NEIGHBOUR_LEFT, TOP = PieceNeighbour::NEIGHBOUR_TOP,
              RIGHT = PieceNeighbour::NEIGHBOUR_RIGHT, BOTTOM = PieceNeighbour::NEIGHBOUR_BOTTOM;

// Keeps the order of the group's own list, which the merge tests rely on: the absorbing group's
// pieces come first and the absorbed ones follow.
std::vector<int> ids(const PieceCluster& group) {
    std::vector<int> out;
    for (const BoardPiece* p : group.pieces()) out.push_back(p->id());
    return out;
}

TEST(RotationRuleTest, AnglesComeIntoMinusPiToPiAndOffMeansUpright) {
    struct Case {
        double angle;
        bool canRotate;
        double shown;
    };
    // Angles a full turn apart count as the same: 3 * pi / 2 - 2 * pi = -pi / 2, and -3 * pi / 2 +
    // 2 * pi = pi / 2, while pi itself stays pi. NAN counts as upright.
    for (Case c : {Case{0, true, 0}, Case{2 * pi, true, 0}, Case{-4 * pi, true, 0}, Case{pi, true, pi},
                   Case{pi / 2, true, pi / 2}, Case{3 * pi / 2, true, -pi / 2}, Case{-3 * pi / 2, true, pi / 2},
                   Case{5 * pi / 2, true, pi / 2}, Case{pi / 2, false, 0}, Case{pi, false, 0}, Case{NAN, true, 0}})
        EXPECT_DOUBLE_EQ(BoardPiece::rotationRule(c.angle, c.canRotate), c.shown) << c.angle << " " << c.canRotate;
}

TEST(RotationRuleTest, QuarterTurnsCycleAndTheRecordFollows) {
    BoardFixture grid(3, 3);
    FakeBoardPiece& p = grid.piece(4);
    p.setRotation(0);
    // Starting from 0, the third quarter turn reaches 3 * pi / 2 and has to come out as -pi / 2,
    // so that the fourth gives 0 and not 2 * pi.
    for (double expected : {pi / 2, pi, -pi / 2, 0.0}) {
        p.setRotation(p.rotation() + pi / 2);
        EXPECT_EQ(p.rotation(), expected);  // exact: the cycle must come back to an upright 0
        EXPECT_EQ(p.vo().rotation, expected);
        EXPECT_EQ(p.shownRotation, expected);
    }
    p.canRotate = false;
    p.setRotation(pi / 2);
    EXPECT_EQ(p.rotation(), 0);
}

// Piece 1 dropped right of piece 0 (at 0, 0); the exact fit is one cell (100) to the right.
// Points: 0's right point at +42, 1's left point at x - 42; window 28 x 24.
TEST(SnapTargetTest, TheWindowAcceptsUpToItsEdgeAndNoFurther) {
    struct Case {
        double x, y;
        bool snaps;
    };
    // The two points are x - 42 - 42 = x - 84 apart. That is 16 at the exact fit of 100 and 28,
    // the window's limit, at 112; on the other side 84 - 28 = 56 is the last x that snaps.
    const double edge = 0.6 * BoardFixture::kImageW + 0.2 * BoardFixture::kImageW;  // 112
    for (Case c : {Case{100, 0, true}, Case{edge, 0, true}, Case{edge + 1e-3, 0, false}, Case{100, 24, true},
                   Case{100, -24, true}, Case{100, 24.001, false}, Case{84 - 28, 0, true}, Case{84 - 28.01, 0, false}}) {
        BoardFixture grid(3, 3);
        BoardPiece& target = grid.place(0, 0, 0);
        BoardPiece& dropped = grid.place(1, c.x, c.y);
        PieceNeighbour& left = grid.side(1, LEFT);
        EXPECT_EQ(dropped.snapTarget(&target, left), c.snaps) << c.x << ", " << c.y;
        EXPECT_EQ(left.occupied, c.snaps);
        if (c.snaps) {
            EXPECT_EQ(dropped.boardX(), 100);
            EXPECT_EQ(dropped.boardY(), 0);
            ASSERT_NE(dropped.cluster(), nullptr);
            EXPECT_EQ(dropped.cluster(), target.cluster());
            EXPECT_EQ(ids(*dropped.cluster()), (std::vector<int>{1, 0}));
            EXPECT_EQ(grid.layer.front(), &dropped) << "the joining piece goes to the bottom";
        } else {
            EXPECT_EQ(dropped.boardX(), c.x);
            EXPECT_EQ(dropped.cluster(), nullptr);
            EXPECT_EQ(target.cluster(), nullptr);
        }
    }
}

TEST(SnapTargetTest, TurnedOccupiedOrMissingTargetsAreRefusedWithoutChange) {
    BoardFixture grid(3, 3);
    BoardPiece& target = grid.place(0, 0, 0);
    // Only 1 off the fit, well inside the window, so distance can't be the cause of the refusals
    // below. The last call, from the same spot with the obstacles undone, does snap.
    BoardPiece& dropped = grid.place(1, 101, 1);
    PieceNeighbour& left = grid.side(1, LEFT);

    EXPECT_FALSE(dropped.snapTarget(nullptr, left));
    target.setRotation(pi / 2);
    EXPECT_FALSE(dropped.snapTarget(&target, left));
    target.setRotation(0);
    dropped.setRotation(pi);
    EXPECT_FALSE(dropped.snapTarget(&target, left));
    EXPECT_FALSE(dropped.snapToTarget(&target, LEFT));
    dropped.setRotation(0);
    left.occupied = true;
    EXPECT_FALSE(dropped.snapTarget(&target, left));
    EXPECT_EQ(dropped.boardX(), 101);
    EXPECT_EQ(dropped.cluster(), nullptr);
    left.occupied = false;
    EXPECT_TRUE(dropped.snapTarget(&target, left));
}

TEST(MergeTest, TheBiggerGroupAbsorbsTheSmallerOne) {
    BoardFixture grid(3, 3);
    // Row 1 joined as a group of three at the origin's row; row 0's first two as a group of two.
    grid.place(3, 0, 100);
    grid.place(4, 100, 100);
    grid.place(5, 200, 100);
    ASSERT_TRUE(grid.piece(4).snapTarget(&grid.piece(3), grid.side(4, LEFT)));
    ASSERT_TRUE(grid.piece(5).snapTarget(&grid.piece(4), grid.side(5, LEFT)));
    // Piece 1's fit above piece 4 is (100, 20), so from (103, 15) its group moves by (-3, 5) and
    // piece 0 goes from (3, 15) to (0, 20).
    grid.place(0, 3, 15);
    grid.place(1, 103, 15);
    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(0), grid.side(1, LEFT)));
    auto big = grid.piece(3).cluster();
    const int bigId = big->id();

    // Piece 1 (group of two) lands above piece 4 (group of three), 5 off: its group moves to fit.
    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(4), grid.side(1, BOTTOM)));
    EXPECT_EQ(grid.piece(0).cluster(), big);
    EXPECT_EQ(big->id(), bigId);
    EXPECT_EQ(ids(*big), (std::vector<int>{4, 3, 5, 1, 0}));
    EXPECT_EQ(grid.piece(0).boardX(), 0);
    EXPECT_EQ(grid.piece(0).boardY(), 20);
    EXPECT_EQ(grid.piece(1).boardY(), 20);
}

TEST(MergeTest, OnATieTheTargetsGroupAbsorbsAndKeepsItsId) {
    BoardFixture grid(3, 3);
    grid.place(0, 0, 0);
    grid.place(1, 100, 0);
    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(0), grid.side(1, LEFT)));
    grid.place(3, 5, 84);
    grid.place(4, 105, 84);
    ASSERT_TRUE(grid.piece(4).snapTarget(&grid.piece(3), grid.side(4, LEFT)));
    // Held here so that the group can still be looked at after the merge has emptied it.
    auto dropped = grid.piece(3).cluster();
    auto target = grid.piece(0).cluster();

    // Both groups have two pieces. Piece 3's fit below piece 0 is (0, 80), so from (5, 84) it
    // moves by (-5, -4).
    ASSERT_TRUE(grid.piece(3).snapTarget(&grid.piece(0), grid.side(3, TOP)));
    EXPECT_EQ(grid.piece(3).cluster(), target);
    EXPECT_EQ(ids(*target), (std::vector<int>{1, 0, 4, 3}));
    EXPECT_EQ(dropped->length(), 0) << "the absorbed group is emptied";
    EXPECT_EQ(grid.piece(3).boardX(), 0);
    EXPECT_EQ(grid.piece(3).boardY(), 80);
}

TEST(MergeTest, ASnapInsideTheSameGroupIsRefusedButKeepsItsSideAndFit) {
    BoardFixture grid(3, 3);
    grid.place(0, 0, 0);
    grid.place(1, 100, 0);
    grid.place(4, 100, 80);
    grid.place(3, 0, 80);
    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(0), grid.side(1, LEFT)));
    ASSERT_TRUE(grid.piece(4).snapTarget(&grid.piece(1), grid.side(4, TOP)));
    ASSERT_TRUE(grid.piece(3).snapTarget(&grid.piece(4), grid.side(3, RIGHT)));
    auto group = grid.piece(0).cluster();
    // Three snaps join all four pieces, but the side between 0 and 3 was not part of them and so
    // is still open.
    ASSERT_FALSE(grid.side(0, BOTTOM).occupied);
    grid.piece(3).setBoardPosition(4, 80);  // 4 off piece 0's fit

    // False here means that no merge took place, not that nothing changed: the side is marked, and
    // the group moves by 4 because piece 0 fits above piece 3 at x = 4. A caller that gets false
    // can't take the board as untouched.
    EXPECT_FALSE(grid.piece(0).snapTarget(&grid.piece(3), grid.side(0, BOTTOM)));
    EXPECT_TRUE(grid.side(0, BOTTOM).occupied);
    EXPECT_EQ(group->length(), 4);
    EXPECT_EQ(ids(*group), (std::vector<int>{1, 0, 4, 3}));
    EXPECT_EQ(grid.piece(0).boardX(), 4) << "the group made its move towards the fit";
    EXPECT_EQ(grid.piece(1).boardX(), 104);
}

TEST(MergeTest, ALockedGroupStaysAndItsNewNeighbourIsPlacedByTheLock) {
    BoardFixture grid(3, 3);
    grid.placeNearFinal(0);
    grid.placeNearFinal(1);
    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(0), grid.side(1, LEFT)));
    ASSERT_TRUE(grid.piece(0).snapBorder(grid.side(0, LEFT)));
    auto group = grid.piece(0).cluster();
    ASSERT_TRUE(group->snappedToBorder());
    const BoardPoint f4 = grid.piece(4).finalPlace();
    grid.place(4, f4.x + 6, f4.y - 5);

    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(4), grid.side(1, BOTTOM)));
    EXPECT_EQ(grid.piece(1).boardX(), grid.piece(1).finalPlace().x) << "a locked group never moves to fit";
    EXPECT_EQ(grid.piece(4).cluster(), group);
    // The piece has joined but still lies 6 off. The locked group doesn't move to meet it, so
    // consolidateNeighbours() has to follow to bring it to its final place and lock it.
    EXPECT_EQ(grid.piece(4).boardX(), f4.x + 6);

    grid.piece(1).consolidateNeighbours(grid.model);
    EXPECT_EQ(grid.piece(4).boardX(), f4.x);
    EXPECT_EQ(grid.piece(4).boardY(), f4.y);
    EXPECT_TRUE(grid.piece(4).snappedToBorder());
    EXPECT_FALSE(grid.piece(4).takesTouches);
}

TEST(SnapBorderTest, ACornerLocksAndMarksBothBorderSides) {
    BoardFixture grid(3, 3);
    FakeBoardPiece& corner = grid.placeNearFinal(0, 28, -24);  // the window's very edge
    grid.place(4, 0, 0);
    int locks = 0;
    // The left side moves the corner to its final place and locks it; the top side then still
    // succeeds on the locked piece and gets its mark. Right and bottom are not border sides here
    // and give false, hence 2.
    for (auto& side : corner.vo().neighbours()) locks += corner.snapBorder(side);
    EXPECT_EQ(locks, 2);
    EXPECT_TRUE(grid.side(0, LEFT).occupied);
    EXPECT_TRUE(grid.side(0, TOP).occupied);
    EXPECT_FALSE(grid.side(0, RIGHT).occupied);
    EXPECT_EQ(corner.boardX(), corner.finalPlace().x);
    EXPECT_EQ(corner.boardY(), corner.finalPlace().y);
    EXPECT_TRUE(corner.snappedToBorder());
    EXPECT_FALSE(corner.takesTouches);
    EXPECT_FALSE(corner.boardTouchHandling);
    EXPECT_EQ(grid.layer.front(), &corner);
}

TEST(SnapBorderTest, RefusalsLeaveThePieceWhereItIs) {
    BoardFixture grid(3, 3);
    FakeBoardPiece& corner = grid.placeNearFinal(0, 28.01, 0);
    EXPECT_FALSE(corner.snapBorder(grid.side(0, LEFT))) << "outside the window";
    // Back to 1 off, inside the window, so the refusals that follow have other causes than
    // distance.
    corner.setBoardPosition(corner.finalPlace().x + 1, corner.finalPlace().y);
    EXPECT_FALSE(corner.snapBorder(grid.side(0, RIGHT))) << "not a border side";
    corner.canSnapBorder = false;
    EXPECT_FALSE(corner.snapBorder(grid.side(0, LEFT)));
    corner.canSnapBorder = true;
    corner.setRotation(pi / 2);
    EXPECT_FALSE(corner.snapBorder(grid.side(0, LEFT)));
    EXPECT_FALSE(grid.side(0, LEFT).occupied);
    EXPECT_FALSE(corner.snappedToBorder());
    EXPECT_EQ(corner.boardX(), corner.finalPlace().x + 1);
}

TEST(SnapBorderTest, AGroupLocksAsAWholeAtItsPlaces) {
    BoardFixture grid(3, 3);
    grid.placeNearFinal(1, 5, 5);
    grid.placeNearFinal(4, 5, 5);
    ASSERT_TRUE(grid.piece(4).snapTarget(&grid.piece(1), grid.side(4, TOP)));
    // Piece 4 is the centre of the grid and has no border side, so it can reach its place and lock
    // only through the group that piece 1's top side locks.
    ASSERT_TRUE(grid.piece(1).snapBorder(grid.side(1, TOP)));
    for (int id : {1, 4}) {
        EXPECT_EQ(grid.piece(id).boardX(), grid.piece(id).finalPlace().x);
        EXPECT_EQ(grid.piece(id).boardY(), grid.piece(id).finalPlace().y);
        EXPECT_TRUE(grid.piece(id).snappedToBorder());
        EXPECT_FALSE(grid.piece(id).takesTouches);
    }
    EXPECT_TRUE(grid.piece(1).cluster()->snappedToBorder());
}

TEST(ClusterTest, IdsCountOnAndAddRefusesDuplicatesAndTrayPieces) {
    // Ids come from one counter shared by all groups, so the test counts from its current value
    // and not from a fixed number. nextId() doesn't advance it: the next group still gets first.
    const int first = PieceCluster::nextId();
    auto a = std::make_shared<PieceCluster>();
    auto b = std::make_shared<PieceCluster>();
    EXPECT_EQ(a->id(), first);
    EXPECT_EQ(b->id(), first + 1);
    EXPECT_EQ(PieceCluster::nextId(), first + 2);

    BoardFixture grid(3, 3);
    grid.place(0, 0, 0);
    EXPECT_TRUE(a->addPiece(&grid.piece(0)));
    EXPECT_FALSE(a->addPiece(&grid.piece(0)));
    EXPECT_FALSE(a->addPiece(&grid.piece(1))) << "piece 1 is in the tray";
    EXPECT_FALSE(a->absorb(*a));
    EXPECT_EQ(a->length(), 1);
    // The group holds plain pointers to the pieces, and grid, declared after it, is destroyed
    // first, so this has to run while the pieces still exist.
    a->destroy();
}

TEST(ConsolidationTest, MarksInnerSidesAndSnapsBoardNeighboursButNotTrayOnes) {
    BoardFixture grid(3, 3);
    grid.place(0, 0, 0);
    grid.place(1, 100, 0);
    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(0), grid.side(1, LEFT)));
    // The snap marked the left side of piece 1, not the matching right side of piece 0;
    // consolidation marks that one.
    ASSERT_FALSE(grid.side(0, RIGHT).occupied);
    grid.place(3, 2, 83);  // fits under 0
    grid.piece(4).setBoardPosition(100, 80);  // would fit under 1, but lies in the tray

    // Called on piece 1, yet the sides of the whole group are tested: piece 0 finds piece 3 at (2,
    // 83), its own fit above that is (2, 3), and so the group moves by (2, 3).
    grid.piece(1).consolidateNeighbours(grid.model);
    auto group = grid.piece(0).cluster();
    EXPECT_TRUE(grid.side(0, RIGHT).occupied);
    EXPECT_EQ(grid.piece(3).cluster(), group);
    EXPECT_TRUE(grid.side(0, BOTTOM).occupied);
    // The group's piece runs the side test, so the group moves to fit the neighbour.
    EXPECT_EQ(grid.piece(3).boardX(), 2);
    EXPECT_EQ(grid.piece(0).boardX(), 2);
    EXPECT_EQ(grid.piece(0).boardY(), 3);
    EXPECT_EQ(grid.piece(1).boardX(), 102);
    EXPECT_EQ(grid.piece(4).cluster(), nullptr);
    EXPECT_FALSE(grid.side(1, BOTTOM).occupied);
    EXPECT_FALSE(group->snappedToBorder()) << "border snapping has no place near here";
}

TEST(ConsolidationTest, AGroupAbsorbedOnTheWayPassesItsLockOn) {
    BoardFixture grid(3, 3);
    // Group A: piece 0 locked at its place, with piece 1 joined.
    grid.placeNearFinal(0);
    grid.placeNearFinal(1);
    ASSERT_TRUE(grid.piece(1).snapTarget(&grid.piece(0), grid.side(1, LEFT)));
    ASSERT_TRUE(grid.piece(0).snapBorder(grid.side(0, TOP)));
    auto a = grid.piece(0).cluster();
    // Group B of three, lying where row 1 fits under A but 5 off its final places.
    for (int id : {3, 4, 5}) grid.placeNearFinal(id, 5, 4);
    ASSERT_TRUE(grid.piece(4).snapTarget(&grid.piece(3), grid.side(4, LEFT)));
    ASSERT_TRUE(grid.piece(5).snapTarget(&grid.piece(4), grid.side(5, LEFT)));
    auto b = grid.piece(3).cluster();
    // With the mark set, A would not move to fit. Cleared, it counts as free and, with two pieces
    // against three, is absorbed by B. B then has to take over the lock from A's pieces, and all
    // five must end at their final places.
    a->setSnappedToBorder(false);  // the group's mark only: its pieces stay locked

    grid.piece(0).consolidateNeighbours(grid.model);
    EXPECT_EQ(a->length(), 0);
    EXPECT_EQ(b->length(), 5);
    EXPECT_TRUE(b->snappedToBorder()) << "B holds locked pieces now and must not move";
    for (int id : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(grid.piece(id).boardX(), grid.piece(id).finalPlace().x) << id;
        EXPECT_TRUE(grid.piece(id).snappedToBorder()) << id;
    }
}

TEST(StackingTest, SetIndexMovesEachPieceOfTheGroupToTheIndexInTurn) {
    BoardFixture grid(3, 3);
    for (int id : {0, 1, 2, 6, 7}) grid.place(id, id * 100, 500);
    auto group = std::make_shared<PieceCluster>();
    group->addPiece(&grid.piece(1));
    group->addPiece(&grid.piece(2));
    // The pieces go to index 1 one after another: piece 1 first, then piece 2, which pushes it up
    // to 2. So 0 1 2 6 7 becomes 0 2 1 6 7. toFront() puts each on top in turn, which gives 1
    // below 2 again.
    grid.piece(2).setIndex(1);
    std::vector<int> order;
    for (auto* p : grid.layer) order.push_back(p->id());
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 6, 7}));
    group->toFront();
    order.clear();
    for (auto* p : grid.layer) order.push_back(p->id());
    EXPECT_EQ(order, (std::vector<int>{0, 6, 7, 1, 2}));
    // A piece's length() is that of its group, and 1 when it has none.
    EXPECT_EQ(grid.piece(1).length(), 2);
    EXPECT_EQ(grid.piece(0).length(), 1);
}

}  // namespace
}  // namespace tarvo::puzzle::test
