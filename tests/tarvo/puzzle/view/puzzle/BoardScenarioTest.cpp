#include <gtest/gtest.h>

#include "BoardViewFixture.h"

namespace tarvo::puzzle::test {
namespace {

class BoardScenarioTest : public BoardViewTest {};

// A 3 x 3 game played from all loose pieces to the finished picture by a finger on the
// touch layer: every release that snaps sounds and saves, the last completes first, and the
// saved game holds the finished board.
TEST_F(BoardScenarioTest, AThreeByThreeBoardPlayedToTheEnd) {
    start({.shuffleSeed = 6});
    for (int id = 0; id < 9; ++id) fromTray(id, -500 + (id % 3) * 130, -330 + (id / 3) * 200);
    ASSERT_TRUE(log.empty()) << "scattered pieces snap nowhere";
    puzzle->startPuzzleTimer();

    std::vector<std::string> expected;
    for (int id = 0; id < 9; ++id) {
        const auto from = onStage(piece(id).x(), piece(id).y());
        const BoardPoint f = finalPlace(id);
        drag(from, onStage(f.x + 7, f.y - 5));  // near enough: the snap makes it exact
        expected.push_back("dropped " + std::to_string(id));
        if (id == 8) expected.push_back(PuzzleEvent::PUZZLE_GAME_COMPLETE);
        expected.push_back("sound puzzlePieceSnap");
        expected.push_back(PuzzleEvent::SAVE_PUZZLE_STATE);
    }
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(puzzle->timerRunning());
    const int time = model->time;
    EXPECT_GT(time, 125 + 5) << "the clock ran from the saved time until the last join";

    auto game = model->selectedPuzzleVO;
    game->setId("1700000000000");
    game->stateVO = puzzle->currentStateVO();
    const auto json = game->toJSON();
    const auto& state = json["stateVO"];
    EXPECT_EQ(state["time"], std::to_string(time));
    EXPECT_EQ(state["difficulty"], "9");
    EXPECT_EQ(state["percentageComplete"], 1.0);
    EXPECT_EQ(state["borderSnapping"], true);
    EXPECT_EQ(state["isRotation"], true);
    ASSERT_EQ(state["pieces"].size(), 9u);
    const int groupId = piece(0).cluster()->id();
    for (std::size_t i = 0; i < 9; ++i) {
        const auto& entry = state["pieces"][i];
        const int id = entry["id"];
        EXPECT_EQ(id, model->pieceVOs()[i]->id()) << "piece order, not id order";
        EXPECT_EQ(entry["x"], finalPlace(id).x);
        EXPECT_EQ(entry["y"], finalPlace(id).y);
        EXPECT_EQ(entry["inTray"], false);
        EXPECT_EQ(entry["clusterId"], groupId);
        EXPECT_EQ(entry["rotation"], 0.0);
    }
    SelectedPuzzleVO back;
    back.parseJSON(platform::runtime::Json::parse(platform::runtime::Json::write(json)).value());
    EXPECT_EQ(back.stateVO->pieces, game->stateVO->pieces);
}

}  // namespace
}  // namespace tarvo::puzzle::test
