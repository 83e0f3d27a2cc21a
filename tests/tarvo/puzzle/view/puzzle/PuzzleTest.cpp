/*
 * Plays a puzzle board through a game, from loading its picture to being destroyed, and checks the
 * state it leaves in the pieces, the model and the layer. The fixture's helpers set the scene:
 * putOnBoard() lays a piece down without dropping it, release() drops a piece already on the
 * board, and fromTray() brings one out of the tray and drops it. Sounds, events and drops reach
 * one shared log as text, so comparing the log with a list checks order as well as content. Setup
 * steps can write to that log too, so several tests clear it just before the step they examine.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "BoardViewFixture.h"

namespace tarvo::puzzle::test {
namespace {

constexpr double pi = std::numbers::pi;
using Log = std::vector<std::string>;
// Log entries are compared as whole strings, so this text must match what the fixture writes for
// the sound, prefix included.
const std::string kSnap = "sound puzzlePieceSnap";
const std::string kSave = PuzzleEvent::SAVE_PUZZLE_STATE;
const std::string kComplete = PuzzleEvent::PUZZLE_GAME_COMPLETE;

// Adds nothing to the fixture; it gives these tests their own suite name.
class PuzzleTest : public BoardViewTest {};

TEST_F(PuzzleTest, LoadsTheLowOrHighPictureByScaleThenThePreview) {
    struct Case {
        double factor;
        const std::string& address;
    };
    for (Case c : {Case{1, kPicture}, Case{2, kPictureHires}}) {
        std::filesystem::remove_all(storage / "cache");  // every picture over the transport
        // The scale has to be set before init(), which requests the low or the high picture
        // according to it.
        Assets::getInstance().setContentScaleFactor(c.factor);
        auto model = std::make_shared<PuzzleModel>();
        model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
        model->selectedPuzzleVO->puzzleItemVO = std::make_shared<PuzzleItemVO>();
        model->selectedPuzzleVO->puzzleItemVO->puzzle_lores = kPicture;
        model->selectedPuzzleVO->puzzleItemVO->puzzle_hires = kPictureHires;
        model->selectedPuzzleVO->puzzleItemVO->preview_hint_hires = kPreview;
        auto board = std::make_shared<Puzzle>(&scheduler);
        std::shared_ptr<platform::bitmap::Picture> delivered;
        // The listener goes on before init() so that no event of the load can be missed. It keeps
        // the picture from the event's data, which is later compared with the board's own.
        board->addEventListener(PuzzleEvent::PUZZLE_IMAGE_LOADED, [&](platform::display::Event& e) {
            delivered = std::any_cast<std::shared_ptr<platform::bitmap::Picture>>(e.data());
        }).release();
        board->init(model);
        EXPECT_EQ(model->time, 0) << "a game without a saved state starts at 0";
        EXPECT_TRUE(board->borderSnapping());
        // The answer goes to the address expected for this scale. A board that had asked for the
        // other picture would never deliver, and the ASSERT below would stop the test.
        http->respondToUrl(c.address, completed(pngOf(600, 300)));
        drain();
        EXPECT_EQ(delivered, nullptr) << "not before the preview";
        http->respondToUrl(kPreview, completed(pngOf(20, 10)));
        drain();
        ASSERT_NE(delivered, nullptr);
        EXPECT_EQ(delivered, board->bitmap);
        EXPECT_EQ(board->trueWidth, 600);
        EXPECT_EQ(board->trueHeight, 300);
        // For a picture 600 wide the expected scale is 924 / 600 = 1.54.
        EXPECT_DOUBLE_EQ(board->niceScale, 924.0 / 600);
        EXPECT_EQ(board->previewBuitmap->width, 20);
    }
}

TEST_F(PuzzleTest, APictureOrPreviewThatFailsToLoadEndsInAFailureEvent) {
    // Round 0 fails the picture's request with status 500. Round 1 delivers the picture and then
    // answers the preview with bytes that cannot be decoded.
    for (int failing : {0, 1}) {
        auto model = std::make_shared<PuzzleModel>();
        model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
        model->selectedPuzzleVO->puzzleItemVO = std::make_shared<PuzzleItemVO>();
        model->selectedPuzzleVO->puzzleItemVO->puzzle_lores = kPicture;
        model->selectedPuzzleVO->puzzleItemVO->preview_hint_hires = kPreview;
        auto board = std::make_shared<Puzzle>(&scheduler);
        Log events;
        // One listener body serves both types, so the log shows a success event as well as a
        // failure.
        for (const auto* type : {&PuzzleEvent::PUZZLE_IMAGE_LOADED, &PuzzleEvent::PUZZLE_IMAGE_FAILED})
            board->addEventListener(*type, [&](platform::display::Event& e) { events.push_back(e.type()); }).release();
        board->init(model);
        if (failing == 0) {
            http->respondToUrl(kPicture, completed("busy", 500));
        } else {
            http->respondToUrl(kPicture, completed(pngOf(30, 20)));
            drain();
            http->respondToUrl(kPreview, completed("these bytes are no picture"));
        }
        drain();
        // Comparing the whole list demands exactly one failure and no loaded event beside it.
        EXPECT_EQ(events, Log{PuzzleEvent::PUZZLE_IMAGE_FAILED}) << failing;
    }
}

TEST_F(PuzzleTest, TheCompletingJoinStopsTheClockThenSoundsThenSaves) {
    start({});
    // All eight pieces lie in place before the first release, so the drops that follow find their
    // neighbours already there. Without piece 4 they form a closed ring around the centre of the 3
    // x 3 board.
    for (int id : {0, 1, 2, 3, 5, 6, 7, 8}) putOnBoard(id, finalPlace(id).x, finalPlace(id).y);
    for (int id : {0, 1, 2, 3, 5, 6, 7, 8}) release(id);
    ASSERT_EQ(piece(0).length(), 8);
    // The clock has to run here, or the later check that it stopped would prove nothing.
    puzzle->startPuzzleTimer();
    log.clear();
    // Ten units off on both axes is still close enough to snap.
    fromTray(4, finalPlace(4).x + 10, finalPlace(4).y - 10);
    // The completion event comes before the sound and the save. A drop through fromTray() leaves
    // no "dropped" entry, unlike release().
    EXPECT_EQ(log, (Log{kComplete, kSnap, kSave}));
    EXPECT_FALSE(puzzle->timerRunning());
    EXPECT_EQ(puzzle->currentStateVO()->percentageComplete, 1);
    // A finished game touched again is complete again.
    log.clear();
    // Nothing new joins this time, so completion is reported again without a sound or a save.
    release(4);
    EXPECT_EQ(log, (Log{"dropped 4", kComplete}));
}

TEST_F(PuzzleTest, SnapsMadeOnlyByTheConsolidationAreSilent) {
    // With border snapping off, piece 0 at the origin cannot lock to the frame and add entries of
    // its own.
    start({.borderSnapping = false});
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);
    // Joins the pair directly, without a drop. Entry 0 of piece 1's neighbours is its left side,
    // the one facing piece 0.
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    putOnBoard(3, 3, 82);  // fits under 0, which the release of 1 does not test
    release(1);
    // Piece 3 did join the group, as the next check shows, yet the log holds neither a sound nor a
    // save.
    EXPECT_EQ(log, Log{"dropped 1"});
    EXPECT_EQ(piece(3).cluster(), piece(1).cluster());
}

TEST_F(PuzzleTest, ATurnedPieceNeitherSnapsNorCompletes) {
    start({});
    for (int id = 0; id < 9; ++id) putOnBoard(id, finalPlace(id).x, finalPlace(id).y);
    // Piece 8 lies exactly in its place but half a turn round, so rotation alone must keep it out.
    // Pieces 5 and 7 touch it when they are released and still do not take it in.
    piece(8).setRotation(pi);
    for (int id = 0; id < 8; ++id) release(id);
    ASSERT_EQ(piece(0).length(), 8) << "a turned piece is not snapped to";
    log.clear();
    release(8);
    // Neither a snap nor a completion follows, although all nine positions are right.
    EXPECT_EQ(log, Log{"dropped 8"});
    EXPECT_EQ(piece(8).cluster(), nullptr);
}

TEST_F(PuzzleTest, AReleaseRestacksAtTheBoundaryOfTheSmallerGroups) {
    start({.columns = 4, .rows = 4, .borderSnapping = false});
    // The offset of 37 per id keeps the pairs apart: join(0, 1) lays its pieces at x -900 and
    // -800, join(8, 9) at -604 and -504. The 100 between the two pieces of a pair is the distance
    // at which they fit.
    auto join = [&](int a, int b) {  // b right of a, far from everything else
        putOnBoard(a, -900 + a * 37, 900);
        putOnBoard(b, -800 + a * 37, 900);
        ASSERT_TRUE(piece(b).snapTarget(&piece(a), piece(b).vo().neighbours()[0]));
    };
    // Bottom to top: a group of three, a loose piece, a group of two, a loose piece.
    join(0, 1);
    putOnBoard(2, -700, 900);
    ASSERT_TRUE(piece(2).snapTarget(&piece(1), piece(2).vo().neighbours()[0]));
    piece(0).setIndex(1);
    putOnBoard(15, 800, -900);
    join(8, 9);
    putOnBoard(13, 500, -900);
    ASSERT_EQ(layerOrder().size(), 7u);
    log.clear();

    // The group of two stops at the loose piece 15 and goes below it, under the last piece passed.
    release(9);
    auto order = layerOrder();
    // The lambda reads order by reference, so assigning a new layerOrder() to it later also
    // updates what at() returns.
    auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_LT(at(8), at(15));
    EXPECT_LT(at(9), at(15));
    EXPECT_GT(at(8), at(0));
    EXPECT_GT(at(9), at(1));
    // A loose piece passes everything: it goes to the top.
    release(15);
    EXPECT_EQ(layerOrder().back(), 15);
    // Stopped at the very first piece: the group goes to the bottom.
    piece(0).setIndex(6);
    piece(13).setIndex(1);
    release(9);
    order = layerOrder();
    // Taking the lower and the higher index leaves the order inside the pair open; it only has to
    // fill places 0 and 1.
    EXPECT_EQ(std::min(at(8), at(9)), 0);
    EXPECT_EQ(std::max(at(8), at(9)), 1);
}

TEST_F(PuzzleTest, APieceFromTheTrayLandsInLayerCoordinatesAndAJoinSendsItToTheBottom) {
    start({});
    // The layer's 0.5 and the tray's 0.6 differ from 1 on purpose: the dropped piece must end at
    // scale 1 within the layer, keeping neither factor.
    layer->setScale(0.5);
    putOnBoard(0, 0, 0);
    putOnBoard(8, 300, 300);
    shared(1)->setScale(0.6);  // as the tray shows it
    // The piece lands 4 and 3 units off its fit beside piece 0 and is pulled to exactly (100, 0).
    fromTray(1, 104, 3);
    EXPECT_FLOAT_EQ(piece(1).scaleX(), 1);
    EXPECT_FLOAT_EQ(piece(1).x(), 100);
    EXPECT_FLOAT_EQ(piece(1).y(), 0);
    EXPECT_FALSE(piece(1).inTray());
    // The joined piece goes beneath even the loose piece 8, so that it does not cover pieces still
    // to be placed.
    EXPECT_EQ(layer->getChildIndex(&piece(1)), 0);
    EXPECT_EQ(log, (Log{kSnap, kSave}));
    log.clear();
    fromTray(5, -300, -300);
    EXPECT_EQ(layer->children().back().get(), &piece(5)) << "no snap: it stays on top";
    EXPECT_TRUE(log.empty());
}

TEST_F(PuzzleTest, APieceBackFromTheTrayAgainHasOneDropHandler) {
    start({});
    putOnBoard(0, 0, 0);
    for (int round = 0; round < 3; ++round) {
        fromTray(1, 300, 300);
        // Puts the piece back in the tray by hand, leaving its signal's listeners as they are. If
        // each trip out added another handler, the count below would grow with the rounds.
        shared(1)->removeFromParent();
        piece(1).setInTray(true);
    }
    fromTray(1, 300, 300);
    EXPECT_EQ(piece(1).droppedSignal.numListeners(), 2u) << "the fixture's log and one drop handler";
    piece(1).setPosition(101, 2);
    release(1);
    EXPECT_EQ(log, (Log{"dropped 1", kSnap, kSave}));
}

TEST_F(PuzzleTest, AFinishedBoardAwayFromTheMatSaves186Of216) {
    start({.columns = 9, .rows = 6, .borderSnapping = false});
    assembleAll(400, 250);
    EXPECT_EQ(piece(0).length(), 54);
    EXPECT_EQ(std::count(log.begin(), log.end(), kComplete), 1);
    // 54 pieces have 216 sides, of which 2 x (9 + 6) = 30 lie on the outer edge. With border
    // snapping off those never count, which leaves 186 / 216, about 0.86, although the picture is
    // whole and completion was reported.
    EXPECT_DOUBLE_EQ(puzzle->currentStateVO()->percentageComplete, 186.0 / 216);

    // Tearing down and setting up by hand gives the second half a fresh board within the same
    // test.
    BoardViewTest::TearDown();
    BoardViewTest::SetUp();
    start({.columns = 9, .rows = 6, .borderSnapping = true});
    // At 3 and -2 units from the mat the outer sides snap to the border as well, so all 216 count.
    assembleAll(3, -2);
    EXPECT_DOUBLE_EQ(puzzle->currentStateVO()->percentageComplete, 1);
}

TEST_F(PuzzleTest, ARestoreJoinsLocksAndStacksLargerGroupsLower) {
    start({.columns = 10, .rows = 4, .shuffleSeed = 5, .borderSnapping = false});
    // Row 0 lies assembled, the first nine of row 2 too, the rest loose apart.
    std::vector<std::shared_ptr<PuzzlePiece>> board;
    for (const auto& record : model->pieceVOs()) {
        auto p = PuzzlePiece::of(record->piece.get())->sharedPiece();
        const int id = p->id(), row = id / 10, column = id % 10;
        if (row == 0 || (row == 2 && column < 9)) {
            // Rows are laid three cell heights per row number, so row 2 starts six cells down
            // instead of two and cannot join row 0.
            p->setPosition(static_cast<float>(column * kCellW), static_cast<float>(row * kCellH * 3));
        } else if (row == 3 && column < 3) {
            // Ids 30, 31 and 32 land at x 7000, 7300 and 7600, too far apart to join each other.
            p->setPosition(static_cast<float>(-2000 + id * 300), -2000);
        } else {
            continue;  // stays in the tray
        }
        // Marks the piece as saved on the board, not in the tray, before the restore sees it.
        p->setInTraySavedGame(false);
        board.push_back(p);
    }
    puzzle->restorePiecesFromSavedGame(board);
    EXPECT_TRUE(log.empty()) << "a restore plays no sound and saves nothing";
    EXPECT_EQ(piece(0).length(), 10);
    EXPECT_EQ(piece(20).length(), 9);
    const auto order = layerOrder();
    // 10 + 9 + 3 pieces lie on the board. The loops below check only which row fills each range of
    // layers, since the order within a group is open.
    ASSERT_EQ(order.size(), 22u);
    auto rowOf = [](int id) { return id / 10; };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rowOf(order[i]), 0) << i;
    for (int i = 10; i < 19; ++i) EXPECT_EQ(rowOf(order[i]), 2) << i;
    for (int i = 19; i < 22; ++i) EXPECT_EQ(rowOf(order[i]), 3) << i;
    // The fixture's log and one drop handler: restored pieces are wired up once, like those from
    // the tray.
    EXPECT_EQ(piece(0).droppedSignal.numListeners(), 2u);
}

TEST_F(PuzzleTest, RestoringAGameSavedAsOneGroupCompletesDuringTheRestore) {
    start({.shuffleSeed = 2});
    std::vector<std::shared_ptr<PuzzlePiece>> board;
    for (const auto& record : model->pieceVOs()) {
        auto p = PuzzlePiece::of(record->piece.get())->sharedPiece();
        const BoardPoint f = p->finalPlace();
        // The same shift of 300 for every piece keeps the picture whole but holds it away from the
        // border.
        p->setPosition(static_cast<float>(f.x + 300), static_cast<float>(f.y));
        p->setInTraySavedGame(false);
        board.push_back(p);
    }
    puzzle->restorePiecesFromSavedGame(board);
    // Every pass after the group is whole tests again: the game screen hears the first.
    EXPECT_GE(std::count(log.begin(), log.end(), kComplete), 1);
    // A restore that finishes the game still must not write the saved state again.
    EXPECT_EQ(std::count(log.begin(), log.end(), kSave), 0);
    EXPECT_EQ(piece(0).length(), 9);
}

TEST_F(PuzzleTest, GatheringTakesOnlyLooseSinglePiecesOfTheBoard) {
    start({.columns = 5, .rows = 3, .shuffleSeed = 9});
    EXPECT_TRUE(puzzle->gatherLoosePieces().empty());
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    const BoardPoint f = finalPlace(14);
    putOnBoard(14, f.x, f.y);
    // Locks the last corner piece to the frame through entry 2 of its neighbours, an outer side.
    // It belongs to no group, so the lock alone must keep it on the board.
    ASSERT_TRUE(piece(14).snapBorder(piece(14).vo().neighbours()[2]));
    fromTray(7, 40, 300);
    fromTray(12, -300, 300);
    fromTray(3, 300, -300);
    const auto gathered = puzzle->gatherLoosePieces();
    std::vector<int> ids;
    for (const auto& p : gathered) ids.push_back(p->id());
    // The expected ids follow the shuffled records, not the order 7, 12, 3 in which the pieces
    // were dropped.
    std::vector<int> expected;
    for (const auto& record : model->pieceVOs())
        if (record->id() == 7 || record->id() == 12 || record->id() == 3) expected.push_back(record->id());
    EXPECT_EQ(ids, expected) << "in piece order";
    for (const auto& p : gathered) {
        EXPECT_TRUE(p->inTray());
        EXPECT_FLOAT_EQ(p->x(), 1024);
        EXPECT_FALSE(p->hasBoardTouchHandling());
        EXPECT_EQ(p->droppedSignal.numListeners(), 1u) << "only the fixture's log is left";
    }
    // Gathering sets x to 1024 but leaves y where the piece lay.
    EXPECT_FLOAT_EQ(piece(12).y(), 300);
    EXPECT_FALSE(piece(0).inTray());
    EXPECT_FALSE(piece(14).inTray());
}

TEST_F(PuzzleTest, TheSnapshotListsEveryPieceInPieceOrder) {
    start({.columns = 5, .rows = 3, .shuffleSeed = 4});
    model->facebookFriendVO = std::make_shared<FacebookFriendVO>();
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    // Both numbers have an exact binary form, so they pass through float coordinates unchanged and
    // can be compared with EXPECT_EQ.
    putOnBoard(9, -12.25, 40.5);
    piece(9).setRotation(pi / 2);
    const auto state = puzzle->currentStateVO();
    ASSERT_EQ(state->pieces.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        const auto& record = *model->pieceVOs()[i];
        const PieceStateVO& entry = state->pieces[i];
        EXPECT_EQ(entry.id, record.id());
        EXPECT_EQ(entry.inTray, !(entry.id == 0 || entry.id == 1 || entry.id == 9));
        // A piece without a group is saved with cluster id -1.
        EXPECT_EQ(entry.clusterId, entry.id <= 1 ? piece(0).cluster()->id() : -1);
        EXPECT_EQ(entry.rotation, record.rotation);
    }
    const auto& nine = *std::find_if(state->pieces.begin(), state->pieces.end(), [](auto& e) { return e.id == 9; });
    EXPECT_EQ(nine.x, -12.25);
    EXPECT_EQ(nine.y, 40.5);
    EXPECT_EQ(nine.rotation, pi / 2);
    // 15 pieces have 60 sides. The direct snapTarget() marks the side of the piece that moved, and
    // piece 0's matching side stays uncounted.
    EXPECT_DOUBLE_EQ(state->percentageComplete, 1.0 / 60) << "only piece 1's left side: no consolidation ran";
    EXPECT_EQ(state->time, "125");
    EXPECT_EQ(state->difficulty, "15");
    EXPECT_TRUE(state->borderSnapping);
    EXPECT_TRUE(state->isRotation);
    EXPECT_EQ(state->facebookFriendVO, model->facebookFriendVO);
    EXPECT_FALSE(state->showGrid);
    EXPECT_EQ(state->productDetails, nullptr);
}

TEST_F(PuzzleTest, TheClockTicksEverySecondFromTheRestoredTime) {
    start({});
    EXPECT_EQ(model->time, 125);
    puzzle->startPuzzleTimer();
    puzzle->startPuzzleTimer();  // a running clock is replaced, not doubled
    // Three frames of one second take 125 to 128; two clocks running together would reach 131.
    for (int i = 0; i < 3; ++i) frame(1.0);
    EXPECT_EQ(model->time, 128);
    puzzle->stopPuzzleTimer();
    frame(1.0);
    EXPECT_EQ(model->time, 128);
}

TEST_F(PuzzleTest, ToggleLeavesLockedPiecesUntouchable) {
    start({});
    putOnBoard(4, 0, 0);
    const BoardPoint f = finalPlace(0);
    putOnBoard(0, f.x, f.y);
    // Snapping to the border locks piece 0, while piece 4 stays loose for comparison.
    ASSERT_TRUE(piece(0).snapBorder(piece(0).vo().neighbours()[0]));
    puzzle->togglePuzzlePieces(false);
    EXPECT_FALSE(piece(4).touchable());
    EXPECT_FALSE(piece(5).touchable()) << "tray pieces too";
    puzzle->togglePuzzlePieces(true);
    EXPECT_TRUE(piece(4).touchable());
    // Switching touch back on must not free a locked piece.
    EXPECT_FALSE(piece(0).touchable());
}

TEST_F(PuzzleTest, DestroyReleasesPiecesRecordsTexturesAndTheLookup) {
    start({.shuffleSeed = 3});
    putOnBoard(0, 0, 0);
    putOnBoard(1, 100, 0);
    ASSERT_TRUE(piece(1).snapTarget(&piece(0), piece(1).vo().neighbours()[0]));
    puzzle->startPuzzleTimer();
    // Weak pointers let the test see whether the pieces really die, while the textures are held
    // strongly so that their disposal count can be read afterwards.
    std::vector<std::weak_ptr<BoardPiece>> pieces;
    std::vector<std::shared_ptr<FakePieceTexture>> textures;
    for (const auto& record : model->pieceVOs()) {
        pieces.push_back(record->piece);
        textures.push_back(std::static_pointer_cast<FakePieceTexture>(record->texture));
    }
    puzzle->destroy();
    // The second call must do nothing: a texture disposed of twice would show 2 below.
    puzzle->destroy();
    EXPECT_TRUE(model->pieceVOs().empty());
    for (int id = 0; id < 9; ++id) EXPECT_EQ(model->getPieceById(id), nullptr);
    for (auto& p : pieces) EXPECT_TRUE(p.expired());
    for (auto& t : textures) EXPECT_EQ(t->disposals, 1);
    EXPECT_EQ(puzzle->bitmap, nullptr);
    EXPECT_FALSE(puzzle->timerRunning());
    EXPECT_EQ(layerOrder().size(), 0u);
}

// Under AddressSanitizer these read freed memory if anything keeps a piece or a group too short.
TEST_F(PuzzleTest, DestroyedWhileAPieceIsDragged) {
    start({});
    putOnBoard(4, 0, 0);
    const auto at = onStage(0, 0);
    touches.beginTouch(0, at.x, at.y);
    frame(1.0);
    touches.moveTouch(0, at.x + 10, at.y);
    frame();
    // The finger is still down when the board goes. The move and the end that follow must find no
    // piece to drag or drop, so the log stays empty.
    puzzle->destroy();
    touches.moveTouch(0, at.x + 20, at.y);
    frame();
    touches.endTouch(0, at.x + 20, at.y);
    frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(PuzzleTest, DestroyedByAListenerWhileAGroupIsAbsorbed) {
    // Completion is reported before the sound and the save comes after it, so the two rounds end
    // the game at different depths of the same drop.
    for (const std::string* ending : {&kComplete, &kSave}) {
        // A row of five: two pairs, and the middle piece that joins the one and absorbs the other.
        start({.columns = 5, .rows = 1, .borderSnapping = false});
        for (int id : {0, 1, 3, 4}) fromTray(id, finalPlace(id).x + 200, finalPlace(id).y);
        ASSERT_EQ(piece(0).length(), 2);
        ASSERT_EQ(piece(4).length(), 2);
        // Three and two units off the place between the pairs, which were themselves assembled 200
        // to the right.
        putOnBoard(2, finalPlace(2).x + 203, finalPlace(2).y + 2);
        onEvent = [&, ending](platform::display::Event& e) {
            if (e.type() == *ending) puzzle->destroy();
        };
        log.clear();
        // This pointer keeps the middle piece alive once destroy() has let go of it, so the
        // dispatch can finish and isDestroyed() can still be asked.
        auto middle = shared(2);
        middle->droppedSignal.dispatch(*middle);
        EXPECT_TRUE(puzzle->isDestroyed());
        EXPECT_TRUE(middle->isDestroyed());
        EXPECT_EQ(log.back(), *ending) << "nothing follows the end of the game";
        // The hook refers to this round's board, so it is cleared before the fixture is rebuilt.
        onEvent = nullptr;
        BoardViewTest::TearDown();
        BoardViewTest::SetUp();
    }
}

}  // namespace
}  // namespace tarvo::puzzle::test
