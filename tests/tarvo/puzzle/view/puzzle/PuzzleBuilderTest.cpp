/*
 * Runs a PuzzleBuilder on a stage, advances the frames by hand and compares the events it sends,
 * turned into text lines, with the expected ones. The fixture's start() fills the model, puts the
 * builder on the stage, attaches the logging listener and then calls build(). The tests step the
 * stage, mostly through runToCompletion(), and read the finished pieces through the model's
 * records. State such as a saved game or a random seed has to be in place before start(), because
 * the build reads it from there.
 */
#include "tarvo/puzzle/view/puzzle/components/PuzzleBuilder.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <thread>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "../../model/TraceCapture.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleEvent.h"

namespace tarvo::puzzle::test {
namespace {

constexpr double pi = std::numbers::pi;
using platform::bitmap::VectorShape;
using platform::bitmap::VectorSprite;

// A set of columns x rows plain squares of 10 units: no tabs, no padding.
std::shared_ptr<VectorSprite> squares(int columns, int rows) {
    // The squares are added row by row, so child r * columns + c sits at (c * 10, r * 10). With 5
    // x 5 the last one starts at (40, 40) and the set spans 50 x 50, the size of the picture used
    // with it.
    std::vector<VectorShape> children;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            children.emplace_back(c * 10.0, r * 10.0, VectorShape::Point{0, 0},
                                  std::vector{VectorShape::Segment::line({10, 0}), VectorShape::Segment::line({10, 10}),
                                              VectorShape::Segment::line({0, 10})});
    return std::make_shared<VectorSprite>(std::move(children));
}

std::shared_ptr<platform::bitmap::Picture> picture(int w, int h) {
    auto p = std::make_shared<platform::bitmap::Picture>();
    p->width = w;
    p->height = h;
    // The cast comes first so that the product is worked out in std::size_t and not in int. Each
    // pixel takes four bytes, so 2048 x 1536 gives 12,582,912 of them, all set to 200.
    p->rgba.assign(static_cast<std::size_t>(w) * h * 4, 200);
    return p;
}

class PuzzleBuilderTest : public ::testing::Test {
protected:
    // Pieces are destroyed while their records still hold them, and the records are disposed after
    // that. The checks allow for a record without a piece and a test without a builder. The
    // restore test also calls this by hand at the end of each case, so a second run on the same
    // model has to be harmless.
    void TearDown() override {
        for (const auto& record : model->pieceVOs()) {
            if (auto* piece = PuzzlePiece::of(record->piece.get())) piece->destroy();
            record->dispose();
        }
        if (builder) builder->removeFromParent(true);
    }

    // A builder on the stage whose events are logged as "type value" lines.
    void start(const std::string& difficulty, std::shared_ptr<platform::bitmap::Picture> bmp,
               PuzzleBuilder::MaskSource masks = PuzzleBuilder::packagedMaskSet) {
        model->difficulty = difficulty;
        model->progressStartText = "Start";
        model->progressPrepareText = "Prepare";
        model->progressFinishText = "Finish";
        // A selection that a test has already prepared is kept, which is how saved entries and
        // switches reach the build. Other tests get a default state.
        if (!model->selectedPuzzleVO) {
            model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
            model->selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
        }
        builder = std::make_shared<PuzzleBuilder>(std::move(masks));
        stage->addChild(builder);
        // The listeners must be on before build(), which sends "buildInit" before it returns: the
        // first frame has not run when that line is already in the log.
        for (const std::string& type : {PuzzleEvent::BUILD_INIT, PuzzleEvent::BUILD_PROGRESS, PuzzleEvent::BUILD_STEP_COMPLETE,
                                        PuzzleEvent::RESTORE_SAVED_GAME, PuzzleEvent::BUILD_COMPLETE})
            builder->addEventListener(type, [this](platform::display::Event& e) {
                std::string line = e.type();
                // An std::any holds one type at a time, so at most one of the three casts succeeds
                // and a line gets at most one value. An event with none of these types is logged
                // by its type alone, as "buildComplete" is.
                if (const auto* text = std::any_cast<std::string>(&e.data())) line += " " + *text;
                if (const auto* fraction = std::any_cast<double>(&e.data())) {
                    // Fractions are logged in whole thousandths, so that lines can be compared as
                    // text without floating point noise: 7 of 25 is 0.28 and becomes
                    // "buildProgress 280".
                    line += " " + std::to_string(std::lround(*fraction * 1000));
                    maxFraction = std::max(maxFraction, *fraction);
                }
                if (const auto* pieces = std::any_cast<PuzzleBuilder::Pieces>(&e.data())) {
                    // The log line has just the number of pieces, so the list is kept for tests
                    // that check which pieces were sent and in what order.
                    restored = *pieces;
                    line += " " + std::to_string(pieces->size());
                }
                log.push_back(line);
            }).release();
        builder->build(model, std::move(bmp));
    }
    // Frames until "buildComplete", at most `limit`.
    int runToCompletion(int limit = 400) {
        // Returns the number of the frame, counted from 1, after which the last log line is the
        // completion, or -1 when the limit runs out. A line logged after the completion in the
        // same frame would hide it.
        for (int frame = 1; frame <= limit; ++frame) {
            stage->advanceTime(1 / 60.0);
            if (!log.empty() && log.back() == PuzzleEvent::BUILD_COMPLETE) return frame;
        }
        return -1;
    }
    // The index is a position in the model's list of records, and the piece must have been built
    // already. at() throws for a position past the end.
    PuzzlePiece& piece(std::size_t i) { return *PuzzlePiece::of(model->pieceVOs().at(i)->piece.get()); }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    std::shared_ptr<PuzzleModel> model = std::make_shared<PuzzleModel>();
    std::shared_ptr<PuzzleBuilder> builder;
    std::vector<std::string> log;
    PuzzleBuilder::Pieces restored;
    // The largest fraction seen, before rounding, so that a test can show that progress stops
    // short of 1.
    double maxFraction = 0;
};

TEST(PuzzleBuilderSets, ThePieceCountTextChoosesTheSetAndAnyOtherTextTheTwoByTwo) {
    // The text is matched as it is and not read as a number: "54" has its own set, while "054"
    // falls back to the two by two like "7" and the empty text. Each name holds columns and rows
    // whose product is the count, such as 05x03 for 15.
    const std::pair<const char*, const char*> table[] = {
        {"4", "NewPuzzleMask02x02"},   {"15", "NewPuzzleMask05x03"},  {"24", "NewPuzzleMask06x04"},
        {"40", "NewPuzzleMask08x05"},  {"54", "NewPuzzleMask09x06"},  {"70", "NewPuzzleMask10x07"},
        {"96", "NewPuzzleMask12x08"},  {"150", "NewPuzzleMask15x10"}, {"240", "NewPuzzleMask20x12"},
        {"504", "NewPuzzleMask28x18"}, {"756", "NewPuzzleMask36x21"}, {"1000", "NewPuzzleMask40x25"},
        {"7", "NewPuzzleMask02x02"},   {"", "NewPuzzleMask02x02"},    {"054", "NewPuzzleMask02x02"},
    };
    for (auto [text, name] : table) EXPECT_EQ(PuzzleBuilder::maskSetName(text), name) << '"' << text << '"';
}

TEST_F(PuzzleBuilderTest, ABuildOf25LogsEachPassOverThreeFramesWithLabelsAndFractionsBelowOne) {
    // The mask source ignores the name it is asked for and hands out 5 x 5 squares. This makes a
    // build of 25 possible, a count that has no packaged set of its own.
    start("25", picture(50, 50), [](const std::string&) { return squares(5, 5); });
    // Entry 0 is what build() logged by itself; the ten entries after it belong to one frame each.
    // Nine frames do the work and the tenth shows that nothing follows the completion.
    std::vector<std::vector<std::string>> frames{log};
    for (int frame = 0; frame < 10; ++frame) {
        log.clear();
        stage->advanceTime(1 / 60.0);
        frames.push_back(log);
    }
    auto progress = [](int from, int to) {
        std::vector<std::string> lines;
        // Item i reports i / 25, the share done before it, so the first line of a pass is 0 and
        // the last is 24 / 25, logged as 960.
        for (int i = from; i < to; ++i) lines.push_back("buildProgress " + std::to_string(std::lround(i * 1000.0 / 25)));
        return lines;
    };
    auto with = [](std::vector<std::string> lines, const std::string& last) {
        lines.push_back(last);
        return lines;
    };
    // A frame handles ten items, so each pass over 25 splits into 10, 10 and 5. The message ending
    // a pass comes in the same frame as its last items, and the next pass starts with the next
    // frame. The third pass ends with the completion in place of a step.
    const std::vector<std::vector<std::string>> expected = {
        {"buildInit 1/3 Start"},
        progress(0, 10),
        progress(10, 20),
        with(progress(20, 25), "buildStepComplete 2/3 Prepare"),
        progress(0, 10),
        progress(10, 20),
        with(progress(20, 25), "buildStepComplete 3/3 Finish"),
        progress(0, 10),
        progress(10, 20),
        with(progress(20, 25), "buildComplete"),
        {},
    };
    EXPECT_EQ(frames, expected);
    EXPECT_DOUBLE_EQ(maxFraction, 24.0 / 25);
    EXPECT_EQ(builder->state(), PuzzleBuilder::State::Done);
    ASSERT_EQ(model->pieceVOs().size(), 25u);
    const PieceVO& last = *model->pieceVOs().back();
    // These two hold the highest column and row index, not the counts: five columns give 4. The id
    // then follows as 4 * 5 + 4 = 24.
    EXPECT_EQ(last.totalColumn, 4);
    EXPECT_EQ(last.totalRow, 4);
    EXPECT_EQ(last.id(), 24);
    EXPECT_EQ(model->getPieceVOById(7), model->pieceVOs()[7].get()) << "the model's lookup is built";
    EXPECT_TRUE(piece(0).inTray()) << "a new game's pieces wait for the tray";
}

TEST_F(PuzzleBuilderTest, AThousandPiecesTakeExactly300FramesAndComeFromTheFortyByTwentyFiveSet) {
    start("1000", picture(400, 250));
    // Ten items a frame make 100 frames for each pass over 1000 pieces, and there are three
    // passes.
    EXPECT_EQ(runToCompletion(), 300);
    ASSERT_EQ(model->pieceVOs().size(), 1000u);
    // Sorting the ids and comparing them with 0 to 999 shows that none is missing and none occurs
    // twice, without asking for an order of the records.
    std::vector<int> ids;
    for (const auto& r : model->pieceVOs()) ids.push_back(r->id());
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ids[static_cast<std::size_t>(i)], i);
    const PieceVO& r = *model->pieceVOs()[0];
    EXPECT_EQ(r.totalColumn, 39);
    EXPECT_EQ(r.totalRow, 24);
    // The picture is 400 wide and the set has 40 columns, which leaves 10 for each piece.
    EXPECT_DOUBLE_EQ(r.pieceWidth, 10);
    EXPECT_EQ(r.texture->width(), static_cast<float>(builder->layout().imageWidth));
}

// In real time no frame waits for the workers (1000 pieces of a large picture keep them
// busy well past the items): the items keep their 300 frames, the frames after them send
// nothing, and the build completes once every piece's image is in.
TEST_F(PuzzleBuilderTest, InRealTimeTheBuildCompletesOnceEveryImageIsIn) {
    // Nothing uses this object by name. It is there for the mode it sets up, so it has to be made
    // before start() and live until the loop below is done.
    platform::runtime::FrameLoop realTime(platform::runtime::FrameLoop::Mode::RealTime);
    start("1000", picture(2048, 1536));
    std::size_t covered = 0;
    // The images are checked inside the completion event, at the centre of each texture. Counting
    // after the loop would not show that they were in at that very moment.
    builder->addEventListener(PuzzleEvent::BUILD_COMPLETE, [&](platform::display::Event&) {
        for (const auto& record : model->pieceVOs())
            covered += record->texture->covers(record->texture->width() / 2, record->texture->height() / 2);
    }).release();
    int lastItem = 0, completed = 0;
    for (int n = 1; n <= 100000 && !completed; ++n) {
        const std::size_t before = log.size();
        // advanceTime() moves the stage's clock but gives the workers no real time, so the frames
        // after the last item sleep for a moment. The limit of 100000 frames then allows about ten
        // seconds before the test fails.
        if (n > 300) std::this_thread::sleep_for(std::chrono::microseconds(100));
        stage->advanceTime(1 / 60.0);
        // Looks just at the lines this frame added. A completion records the frame and ends the
        // outer loop, and any other line moves lastItem forward.
        for (std::size_t i = before; i < log.size(); ++i)
            if (log[i] == PuzzleEvent::BUILD_COMPLETE) completed = n;
            else lastItem = n;
    }
    EXPECT_EQ(lastItem, 300);
    // Equality is allowed, since quick workers may have every image ready in the frame of the last
    // item.
    ASSERT_GE(completed, 300);
    EXPECT_EQ(covered, 1000u) << "every image was in at the completion";
}

TEST_F(PuzzleBuilderTest, UnknownPieceCountTextsGiveFourPiecesWithTheirFirstQuarterTurn) {
    model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
    model->selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
    model->selectedPuzzleVO->stateVO->isRotation = true;
    model->selectedPuzzleVO->stateVO->borderSnapping = false;
    // The expected turns are drawn from the generator first, and then the same seed is set again
    // so that the builder draws the same numbers. This relies on one draw for each piece, in piece
    // order. A draw of 0.3 gives 1.2, rounded up to 2 quarter turns, which is pi.
    RandomSource::seed(7);
    std::vector<double> turns;
    for (int i = 0; i < 4; ++i) turns.push_back(BoardPiece::rotationRule(std::ceil(RandomSource::next() * 4) * pi / 2, true));
    RandomSource::seed(7);
    start("7", picture(120, 90));
    // Four items fit into a single frame, so each of the three passes takes one.
    EXPECT_EQ(runToCompletion(), 3);
    ASSERT_EQ(model->pieceVOs().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(piece(i).rotation(), turns[i]);
        EXPECT_DOUBLE_EQ(model->pieceVOs()[i]->rotation, turns[i]) << "the record follows";
        EXPECT_TRUE(piece(i).canRotate);
        EXPECT_FALSE(piece(i).canSnapBorder);
    }
}

TEST_F(PuzzleBuilderTest, WithRotationOffEveryPieceStartsUpright) {
    // No state is prepared here, so the default one from start() applies, and the test relies on
    // rotation being off in it.
    start("4", picture(120, 90));
    runToCompletion();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(piece(i).rotation(), 0);
}

// The saved entry's angle, the game's rotation switch and the tray decide what a restored
// piece shows.
TEST_F(PuzzleBuilderTest, ARestoreShowsTheSavedAngleByTheRotationRule) {
    struct Case {
        double saved;
        bool rotation;
        bool inTray;
        double shown;  // NaN: the seeded quarter turn
    };
    // Saved angles come back between -pi and pi: 3 * pi / 2 is shown as -pi / 2 and 2 * pi as 0,
    // while pi stays. With rotation off the saved angle gives way to 0. A piece in the tray with
    // rotation on ignores its saved angle and takes a drawn turn.
    const Case cases[] = {
        {3 * pi / 2, true, false, -pi / 2}, {2 * pi, true, false, 0}, {pi, true, false, pi},
        {pi / 2, false, false, 0},          {pi, true, true, NAN},   {pi, false, true, 0},
    };
    for (const Case& c : cases) {
        model = std::make_shared<PuzzleModel>();
        log.clear();
        model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
        auto& state = model->selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
        state->isRotation = c.rotation;
        PieceStateVO entry;
        entry.x = 15;
        entry.y = -20;
        entry.rotation = c.saved;
        entry.inTray = c.inTray;
        // One entry for four pieces, so piece 0 is the one restored and the one checked below.
        state->pieces = {entry};
        RandomSource::seed(3);
        double turn = 0;
        // With rotation on, the four new pieces take one draw each and the restore of piece 0 into
        // the tray takes the fifth, so the loop keeps the last of five. With rotation off, no case
        // uses the value.
        for (int i = 0; i < (c.rotation ? 5 : 1); ++i) turn = std::ceil(RandomSource::next() * 4) * pi / 2;
        RandomSource::seed(3);
        start("4", picture(120, 90));
        runToCompletion();
        // NaN does not equal even itself, so the marker has to be found with isnan().
        const double shown = std::isnan(c.shown) ? BoardPiece::rotationRule(turn, true) : c.shown;
        EXPECT_DOUBLE_EQ(piece(0).rotation(), shown) << c.saved << " rotation " << c.rotation << " tray " << c.inTray;
        EXPECT_DOUBLE_EQ(model->pieceVOs()[0]->rotation, shown);
        EXPECT_EQ(piece(0).inTray(), c.inTray);
        EXPECT_EQ(piece(0).canRotate, c.rotation);
        if (!c.inTray) {
            EXPECT_EQ(piece(0).x(), 15);
            EXPECT_EQ(piece(0).y(), -20);
            EXPECT_TRUE(piece(0).hasBoardTouchHandling());
        }
        // Each case brings its own model, so the pieces and the builder of this one are cleared
        // away while the fixture still points to them.
        TearDown();
    }
}

TEST_F(PuzzleBuilderTest, AShortListLeavesTheRestInTheTrayAndSendsItsBoardPiecesBeforeTheEnd) {
    // The reference is bound to the member of the new selection, so the entries set through it
    // below are the ones the build finds.
    auto& state = (model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>())->stateVO =
        std::make_shared<PuzzleStateVO>();
    PieceStateVO onBoard, inTray;
    inTray.inTray = true;
    // Pieces 0 and 2 go to the board, piece 1 to the tray, and piece 3 has no entry. That is why
    // the event carries two pieces and not three.
    state->pieces = {onBoard, inTray, onBoard};
    start("4", picture(120, 90));
    runToCompletion();
    ASSERT_GE(log.size(), 2u);
    // The second line from the end: the restore is sent after all progress and directly before
    // "buildComplete".
    EXPECT_EQ(log[log.size() - 2], "restoreSavedGame 2");
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[0].get(), &piece(0));
    EXPECT_EQ(restored[1].get(), &piece(2)) << "in piece order";
    EXPECT_FALSE(piece(0).inTray());
    EXPECT_TRUE(piece(1).inTray());
    EXPECT_TRUE(piece(3).inTray()) << "no entry: stays for the tray";
}

TEST_F(PuzzleBuilderTest, ALongListIgnoresItsExtraEntriesWithATraceLine) {
    auto& state = (model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>())->stateVO =
        std::make_shared<PuzzleStateVO>();
    // Nine default entries, which count as lying on the board. The first four are used, so all
    // four pieces are restored.
    state->pieces.resize(9);
    // Has to exist before the build starts, or the line about the extra entries would not be
    // caught.
    TraceCapture traces;
    start("4", picture(120, 90));
    runToCompletion();
    EXPECT_EQ(restored.size(), 4u);
    EXPECT_NE(traces.text().find("the saved game lists 9 pieces for 4"), std::string::npos) << traces.text();
}

TEST_F(PuzzleBuilderTest, AllPiecesInTheTraySendNoRestore) {
    auto& state = (model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>())->stateVO =
        std::make_shared<PuzzleStateVO>();
    PieceStateVO inTray;
    inTray.inTray = true;
    state->pieces = {inTray, inTray, inTray, inTray};
    start("4", picture(120, 90));
    runToCompletion();
    // With no piece on the board the event is left out altogether, rather than sent with an empty
    // list.
    for (const auto& line : log) EXPECT_EQ(line.find("restoreSavedGame"), std::string::npos);
}

// Leaving the game mid-build: the builder goes away in the middle of each pass, even
// from inside one of its own events, and nothing more happens.
TEST_F(PuzzleBuilderTest, LeavingMidBuildStopsItAndFreesWhatItMade) {
    // A pass over 1000 pieces takes 100 frames, so these counts stop the build halfway through the
    // first, the second and the third pass.
    for (int frames : {50, 150, 250}) {
        model = std::make_shared<PuzzleModel>();
        log.clear();
        start("1000", picture(400, 250));
        for (int i = 0; i < frames; ++i) stage->advanceTime(1 / 60.0);
        builder->removeFromParent(true);
        EXPECT_EQ(builder->state(), PuzzleBuilder::State::Cancelled);
        const auto before = log.size();
        // One more frame after the removal shows that the builder no longer takes part in the
        // stage's frames.
        stage->advanceTime(1 / 60.0);
        EXPECT_EQ(log.size(), before);
        EXPECT_TRUE(model->pieceVOs().empty());
    }
    model = std::make_shared<PuzzleModel>();
    start("54", picture(180, 120));
    // This removes the builder while it is still sending its own event. The step's line must stay
    // the last one, so the code after the dispatch has to notice the cancellation.
    builder->addEventListener(PuzzleEvent::BUILD_STEP_COMPLETE, [this](platform::display::Event&) {
        builder->removeFromParent(true);
    }).release();
    // A whole build of 54 would take 18 frames, six for each pass, so 20 are enough to show that
    // it did not go on.
    runToCompletion(20);
    EXPECT_EQ(builder->state(), PuzzleBuilder::State::Cancelled);
    EXPECT_EQ(log.back(), "buildStepComplete 2/3 Prepare");
}

}  // namespace
}  // namespace tarvo::puzzle::test
