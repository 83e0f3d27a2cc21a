/*
 * Checks the data behind the pieces without a display: ids and neighbour codes, the model's lookup
 * by id, the reading of saved times and placements, and the alpha mask that tells what a piece
 * covers. An id counts row by row through the grid while the record list may be in another order,
 * so the shuffled BoardFixture grids catch code that takes one for the other. Malformed saved
 * input has to give defined values, not errors.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "../TraceCapture.h"
#include "BoardFixture.h"
#include "tarvo/puzzle/model/puzzle/PieceRestoreUtil.h"
#include "tarvo/puzzle/model/vo/PieceAlphaMask.h"

namespace tarvo::puzzle::test {
namespace {

// The expected neighbour ids of one piece. Negative values mark a border: -1 left, -2 top, -3
// right and -4 bottom.
struct Sides {
    int id, left, top, right, bottom;
};

// Corner, edge and inner pieces of both fixtures; the 5 x 3 records are shuffled, so a
// lookup by position instead of by id shows here.
TEST(PieceRecordsTest, NeighboursAndBorderCodesFollowTheCell) {
    BoardFixture grid5x3(5, 3, 7);
    ASSERT_NE(grid5x3.model.pieceVOs().front()->id(), 0) << "the fixture is meant to be shuffled";
    // With five columns, id 7 is row 1, column 2: left and right are 6 and 8, top and bottom are 7
    // - 5 = 2 and 7 + 5 = 12. Id 14 is the last cell, so its right and bottom are -3 and -4.
    for (Sides s : {Sides{7, 6, 2, 8, 12}, Sides{0, -1, -2, 1, 5}, Sides{14, 13, 9, -3, -4}, Sides{4, 3, -2, -3, 9},
                    Sides{10, -1, 5, 11, -4}}) {
        const PieceVO& vo = grid5x3.piece(s.id).vo();
        EXPECT_EQ(vo.id(), vo.rowId * 5 + vo.columnId);
        const auto& n = vo.neighbours();
        EXPECT_EQ(n[0].neighbourId, s.left) << s.id;
        EXPECT_EQ(n[1].neighbourId, s.top) << s.id;
        EXPECT_EQ(n[2].neighbourId, s.right) << s.id;
        EXPECT_EQ(n[3].neighbourId, s.bottom) << s.id;
        for (int type = 0; type < 4; ++type) {
            EXPECT_EQ(n[type].type, type);
            EXPECT_EQ(n[type].pieceId, s.id);
            EXPECT_EQ(n[type].isBorder(), n[type].neighbourId < 0);
        }
    }
    BoardFixture grid3x3(3, 3);
    EXPECT_FALSE(grid3x3.piece(4).isBorder());  // inner
    EXPECT_TRUE(grid3x3.piece(1).isBorder());   // edge
    EXPECT_EQ(grid3x3.piece(8).vo().neighbours()[2].neighbourId, PieceNeighbour::BORDER_RIGHT);
    EXPECT_EQ(grid3x3.piece(8).vo().neighbours()[0].neighbourId, 7);
}

TEST(PieceRecordsTest, TraceFormatOfASide) {
    PieceNeighbour inner(7, 6, PieceNeighbour::NEIGHBOUR_LEFT);
    EXPECT_EQ(inner.toString(), "\tNEIGHBOUR_LEFT id: 6 occupied: false");
    PieceNeighbour border(14, PieceNeighbour::BORDER_BOTTOM, PieceNeighbour::NEIGHBOUR_BOTTOM);
    border.occupied = true;
    EXPECT_EQ(border.toString(), "\tNEIGHBOUR_BOTTOM id: -4 occupied: true\tBORDER");
}

TEST(PieceRecordsTest, IdIsComputedOnceAndGridCornerFollowsTheCell) {
    PieceVO vo;
    vo.rowId = 1;
    vo.columnId = 2;
    vo.totalColumn = 4;
    vo.pieceWidth = 10.5;
    vo.pieceHeight = 7.25;
    // totalColumn is the last column's index, not a count, so a row has 5 cells and the id is 1 *
    // 5 + 2 = 7. The first read fixes it, so the cell must be set before; gridY() below does use
    // the new row, 2 * 7.25 = 14.5.
    EXPECT_EQ(vo.id(), 7);
    vo.rowId = 2;  // the id stays what it was first read as
    EXPECT_EQ(vo.id(), 7);
    EXPECT_DOUBLE_EQ(vo.gridX(), 21);
    EXPECT_DOUBLE_EQ(vo.gridY(), 14.5);
}

TEST(PieceRecordsTest, DisposeFreesTheTextureAndLetsGoOfThePiece) {
    BoardFixture grid(3, 3);
    auto record = grid.model.pieceVOs()[0];
    auto texture = std::static_pointer_cast<FakePieceTexture>(record->texture);
    // Only the record still owns the piece, so the weak pointer expires once dispose() lets go of
    // it. The second dispose() must not free the texture again.
    std::weak_ptr<BoardPiece> piece = record->piece;
    record->dispose();
    record->dispose();
    EXPECT_EQ(texture->disposals, 1);
    EXPECT_EQ(record->texture, nullptr);
    EXPECT_TRUE(piece.expired());
}

TEST(PuzzleModelTest, LookupByIdFollowsEveryWriteOfTheList) {
    BoardFixture grid(5, 3, 3);
    PuzzleModel& model = grid.model;
    for (int code = -4; code <= -1; ++code) EXPECT_EQ(model.getPieceById(code), nullptr);
    EXPECT_EQ(model.getPieceById(15), nullptr);
    for (const auto& vo : model.pieceVOs()) EXPECT_EQ(model.getPieceById(vo->id()), vo->piece.get());

    auto kept = model.pieceVOs();
    model.removePieceVO(kept[0].get());
    EXPECT_EQ(model.pieceVOs().size(), 14u);
    EXPECT_EQ(model.getPieceById(kept[0]->id()), nullptr);

    model.setPieceVOs({});
    EXPECT_EQ(model.getPieceById(kept[1]->id()), nullptr);
}

TEST(PuzzleModelTest, PassedTimeReadsTheLeadingDigitsOfTheSavedTime) {
    struct Case {
        const char* text;
        int time;
    };
    for (Case c : {Case{"125", 125}, Case{"12abc", 12}, Case{"abc", 0}, Case{"", 0}, Case{"-5", 0},
                   Case{"99999999999999999999", INT_MAX}}) {
        PuzzleModel model;
        // A time other than 0 beforehand shows that a text without leading digits writes 0 and
        // doesn't just leave the old value.
        model.time = 77;
        model.selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
        model.selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
        model.selectedPuzzleVO->stateVO->time = c.text;
        model.setPassedTime();
        EXPECT_EQ(model.time, c.time) << c.text;
    }
    PuzzleModel noState;
    noState.time = 9;
    noState.selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
    noState.setPassedTime();
    EXPECT_EQ(noState.time, 0);
}

TEST(PuzzleModelTest, AnEmptyPuzzleIdBecomesTheTimeInMilliseconds) {
    PuzzleModel model;
    model.setPuzzleID("");
    ASSERT_GE(model.puzzleID().size(), 13u);
    EXPECT_TRUE(SelectedPuzzleVO::isValidId(model.puzzleID()));
    model.setPuzzleID("42");
    EXPECT_EQ(model.puzzleID(), "42");
}

TEST(PieceRestoreUtilTest, SavedEntriesAreCleanedBeforeTheyReachAPiece) {
    const double inf = INFINITY, nan = NAN;
    std::vector<PieceStateVO> saved = {
        {10, 20, M_PI / 2, false, 0, 3},   // kept as it is
        {10, 20, nan, false, 1, -1},       // rotation missing
        {inf, 20, M_PI, false, 2, -1},     // stays in the tray
        {5, nan, 0, true, 3, -1},          // already in the tray
        {1, 2, inf, false, 4, -1},
        {1, 2, 0, false, 5, -1},           // no piece at its position
    };
    TraceCapture traces;
    // The limit of 5 drops the sixth entry with a trace. An infinite x sends the piece to the tray
    // with x at 0 but keeps its finite rotation, while a rotation that isn't finite becomes 0 and
    // leaves the piece on the board.
    auto entries = PieceRestoreUtil::restorableEntries(saved, 5);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0], saved[0]);
    EXPECT_EQ(entries[1].rotation, 0);
    EXPECT_FALSE(entries[1].inTray);
    EXPECT_TRUE(entries[2].inTray);
    EXPECT_EQ(entries[2].x, 0);
    EXPECT_EQ(entries[2].rotation, M_PI);
    EXPECT_TRUE(entries[3].inTray);
    EXPECT_EQ(entries[4].rotation, 0);
    EXPECT_NE(traces.text().find("extra entries are ignored"), std::string::npos);

    // Nested inside the first capture: it is destroyed first and hands std::clog back to that one,
    // which then restores the original buffer.
    TraceCapture quiet;
    EXPECT_EQ(PieceRestoreUtil::restorableEntries(saved, 10).size(), saved.size());
    EXPECT_EQ(quiet.text(), "");
}

TEST(PieceAlphaMaskTest, ThePieceCoversItsOwnPixelsNotItsShadow) {
    // 16 x 8 pixels: the left half is the piece (alpha 255), the right half its shadow (alpha 102).
    std::vector<std::uint8_t> rgba(16 * 8 * 4, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) rgba[(y * 16 + x) * 4 + 3] = x < 8 ? 255 : 102;
    auto mask = PieceAlphaMask::fromRGBA(rgba.data(), 16, 8, 16 * 4);
    EXPECT_TRUE(mask.covers(0, 0));
    EXPECT_TRUE(mask.covers(7.9, 7.9));
    EXPECT_FALSE(mask.covers(8, 0));
    EXPECT_FALSE(mask.covers(15, 7));
    // -0.5 must not be truncated to pixel 0, which is covered, and NAN must not reach a conversion
    // to int, whose result would be undefined.
    EXPECT_FALSE(mask.covers(-0.5, 0));
    EXPECT_FALSE(mask.covers(16, 0));
    EXPECT_FALSE(mask.covers(NAN, 1));
    EXPECT_FALSE(PieceAlphaMask().covers(0, 0));
}

}  // namespace
}  // namespace tarvo::puzzle::test
