// The board of a 1000-piece game (40 x 25 cells of 51.2 x 61.44 pixels of a 2048 x 1536
// picture, images with a padding of 16) on a 1024 x 768 stage:
// - BM_Release1000: the worst release (target: at most 1 ms): a half board of 500 pieces
//   dropped beside the other half, both just off their final places; the snapping pass joins
//   and merges the halves, the consolidation marks the joints and locks the 1000 pieces at
//   their places, the completion test passes, and the whole group is restacked.
// - BM_DragGroup500: one move of a finger dragging a group of 500 pieces through the touch
//   layer (target: at most 2 ms a frame).
// - BM_SaveSnapshot1000: the snapshot of the board, its saved-game JSON and the atomic
//   replace of the file in a fresh folder of the system's temporary directory, with real
//   syncs (target: at most 4 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/MainQueue.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/puzzle/PieceCluster.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/view/puzzle/components/Puzzle.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"

using namespace tarvo::puzzle;
using platform::display::Point;

namespace {

constexpr int kColumns = 40, kRows = 25;
constexpr double kPictureW = 2048, kPictureH = 1536, kPadding = 16;

// A piece image of the board's size that covers its cell.
class PlainTexture : public PieceTexture {
public:
    float width() const override { return static_cast<float>(kPictureW / kColumns + 2 * kPadding); }
    float height() const override { return static_cast<float>(kPictureH / kRows + 2 * kPadding); }
    bool covers(float x, float y) const override {
        return x >= kPadding && y >= kPadding && x < width() - kPadding && y < height() - kPadding;
    }
    void dispose() override {}
};

struct Board {
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    platform::display::TouchProcessor touches{*stage};
    std::shared_ptr<platform::display::Sprite> layer = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<PuzzleModel> model = std::make_shared<PuzzleModel>();
    std::shared_ptr<Puzzle> puzzle = std::make_shared<Puzzle>();
    platform::runtime::MainQueue queue;  // the picture loads never answer here
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;

    explicit Board(bool borderSnapping) {
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        loaders = ImageLoaderRequest::install({nullptr, &queue});
        layer->setPosition(512, 384);
        layer->setScale(0.25f);
        layer->addChild(std::make_shared<platform::display::Sprite>());
        stage->addChild(layer);
        auto game = std::make_shared<SelectedPuzzleVO>();
        game->setId("1700000000000");
        game->stateVO = std::make_shared<PuzzleStateVO>();
        game->stateVO->time = "3723";
        game->stateVO->borderSnapping = borderSnapping;
        game->stateVO->isRotation = true;
        model->selectedPuzzleVO = game;
        model->difficulty = "1000";
        puzzle->container = layer;
        puzzle->playSound = [](const std::string&) {};
        puzzle->init(model);
        PuzzleModel::PieceVOs records;
        for (int cell = 0; cell < kColumns * kRows; ++cell) {
            auto vo = std::make_shared<PieceVO>();
            vo->rowId = cell / kColumns;
            vo->columnId = cell % kColumns;
            vo->totalRow = kRows - 1;
            vo->totalColumn = kColumns - 1;
            vo->pieceWidth = kPictureW / kColumns;
            vo->pieceHeight = kPictureH / kRows;
            vo->puzzleWidth = kPictureW;
            vo->puzzleHeight = kPictureH;
            vo->padding = static_cast<int>(kPadding);
            vo->texture = std::make_shared<PlainTexture>();
            auto piece = std::make_shared<PuzzlePiece>(*vo);
            piece->canSnapBorder = borderSnapping;
            piece->canRotate = true;
            vo->piece = piece;
            records.push_back(vo);
        }
        model->setPieceVOs(std::move(records));
    }
    ~Board() {
        puzzle->destroy();
        loaders.restore();
    }

    PuzzlePiece& piece(int id) { return *PuzzlePiece::of(model->getPieceById(id)); }
    // Joins the pieces of columns [from, to) into one group lying at their final places
    // moved by (dx, dy), with every inner side marked, as a long game leaves them.
    void group(int from, int to, double dx, double dy) {
        for (int row = 0; row < kRows; ++row)
            for (int column = from; column < to; ++column) {
                PuzzlePiece& p = piece(row * kColumns + column);
                const BoardPoint f = p.finalPlace();
                layer->addChild(p.sharedPiece());
                p.setInTray(false);
                p.setBoardPosition(f.x + dx, f.y + dy);
                puzzle->connectDropHandler(p);
            }
        std::shared_ptr<PieceCluster> cluster = std::make_shared<PieceCluster>();
        for (int row = 0; row < kRows; ++row)
            for (int column = from; column < to; ++column) cluster->addPiece(&piece(row * kColumns + column));
        for (BoardPiece* p : cluster->pieces())
            for (PieceNeighbour& side : p->vo().neighbours()) {
                const int column = side.neighbourId % kColumns;
                if (!side.isBorder() && column >= from && column < to) side.occupied = true;
            }
    }
};

void BM_Release1000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<Board>(true);
        board->group(0, 20, 3, -2);
        board->group(20, 40, 7, 4);
        PuzzlePiece& dropped = board->piece(12 * kColumns + 20);
        state.ResumeTiming();
        dropped.droppedSignal.dispatch(dropped);
        state.PauseTiming();
        if (dropped.length() != 1000 || !dropped.cluster()->snappedToBorder()) state.SkipWithError("no merge");
        board.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Release1000)->Unit(benchmark::kMillisecond)->Iterations(40);


void BM_DragGroup500(benchmark::State& state) {
    Board board(false);
    board.group(0, 20, -300, 0);
    board.group(20, 40, 600, 0);  // the other half, lying still
    const Point start = board.layer->localToGlobal(
        {board.piece(12 * kColumns + 10).x(), board.piece(12 * kColumns + 10).y()});
    if (!dynamic_cast<PuzzlePiece*>(board.stage->hitTest(start))) state.SkipWithError("no piece under the finger");
    board.touches.beginTouch(0, start.x, start.y);
    board.touches.advanceTime(0.1);
    float step = 4;
    float x = start.x;
    for (auto _ : state) {
        x += step;
        if (x > start.x + 200 || x < start.x - 200) step = -step;
        board.touches.moveTouch(0, x, start.y);
        board.touches.advanceTime(1.0 / 60);
    }
    board.touches.endTouch(0, x, start.y);
    board.touches.advanceTime(1.0 / 60);
    const Point now = board.layer->localToGlobal(
        {board.piece(12 * kColumns + 10).x(), board.piece(12 * kColumns + 10).y()});
    if (std::abs((now.x - start.x) - (x - start.x)) > 0.01f) state.SkipWithError("the group did not follow the finger");
}
BENCHMARK(BM_DragGroup500)->Unit(benchmark::kMillisecond);

void BM_SaveSnapshot1000(benchmark::State& state) {
    Board board(true);
    board.group(0, 20, 3, -2);
    for (int row = 0; row < kRows; ++row)
        for (int column = 20; column < 40; column += 2) {
            PuzzlePiece& p = board.piece(row * kColumns + column);
            board.layer->addChild(p.sharedPiece());
            p.setInTray(false);
            p.setBoardPosition(-700.123456 + column * 31.7, 513.25 - row * 17.3);
        }
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-bench-board-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path folder = pattern;
    const auto path = folder / "save" / "1700000000000.json";
    auto game = board.model->selectedPuzzleVO;
    for (auto _ : state) {
        game->stateVO = board.puzzle->currentStateVO();
        if (!platform::runtime::Files::writeText(path, platform::runtime::Json::write(game->toJSON())))
            state.SkipWithError("no write");
    }
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveSnapshot1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
