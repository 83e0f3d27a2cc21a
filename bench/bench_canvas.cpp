// The board canvas and the tray on a 1024 x 768 stage at 1x, built as the game screen
// builds them (the harness's board scene): a 1024 x 768 picture cut into 40 x 26 pieces
// on one shared texture.
// - BM_BoardFrame1000: a whole frame in which the board moves (input, frame events, tweens,
//   drawing and the CPU rasteriser of the offscreen renderer) with 1000 pieces scattered over the board at half
//   the fit scale, the wood and the mat, and the tray open with the visible band of its 40
//   pieces (target: at most 5 ms, at most 12 draw calls, at most 3 for the piece layer).
// - BM_TrayLayout1000: one frame's layout of a tray listing 1000 pieces (target: at most
//   0.1 ms).
// - BM_PanPinchGlide1000: the CPU of one frame of two fingers panning, pinching and
//   letting go into a glide over a board of 1000 pieces, without drawing (target: at most 1 ms).
#include <benchmark/benchmark.h>

#include "OffscreenStage.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display/Engine.h"
#include "platform/display/Sprite.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/MainQueue.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/harness/BoardScene.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/tray/PuzzleTray.h"

using namespace tarvo::puzzle;
using platform::display::Engine;

namespace {

constexpr double kFrame = 1.0 / 60;

using bench::loadAssets;
using bench::nativeStage;

struct Board {
    platform::runtime::MainQueue queue;  // the board object's own picture load is refused here
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;
    Engine engine{nativeStage(), [] { return std::make_shared<platform::display::Sprite>(); }, {0, 0, 1024, 768}};
    std::shared_ptr<harness::BoardScene> scene;

    Board(int columns, int rows, int onBoard) {
        loadAssets();
        loaders = ImageLoaderRequest::install({nullptr, &queue});
        engine.start();
        engine.advanceTime(0);  // makes the root
        std::string error;
        scene = harness::BoardScene::create({columns, rows, "", onBoard, ""}, error);
        if (!scene) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        static_cast<platform::display::Sprite&>(*engine.root()).addChild(scene);
        // The tray slides in and the board zooms to half its fit scale.
        for (int i = 0; i < 120; ++i) frame();
    }
    ~Board() {
        scene->removeFromParent(true);
        loaders.restore();
    }
    void frame() {
        platform::motion::Juggler::main().advanceTime(kFrame);
        engine.advanceTime(kFrame);
        queue.drain();
    }
};

void BM_BoardFrame1000(benchmark::State& state) {
    Board board(40, 26, 1000);
    board.engine.render();  // uploads the textures outside the timed loop
    // The piece layer's share: the frame with nothing else shown.
    for (const auto& layer : board.scene->children()) layer->setVisible(layer == board.scene->pieceLayer());
    board.engine.render();
    const int pieceLayerCalls = board.engine.drawCallsLastFrame();
    for (const auto& layer : board.scene->children()) layer->setVisible(true);
    // The board moves a pixel and back, so that every frame is drawn whole (an unchanged
    // one is not drawn again).
    auto& canvas = *board.scene->canvas();
    int i = 0;
    for (auto _ : state) {
        canvas.setX(canvas.x() + (i++ % 2 ? -1.0f : 1.0f));
        canvas.clamp();
        board.frame();
        board.engine.render();
    }
    state.counters["draw_calls"] = board.engine.drawCallsLastFrame();
    state.counters["piece_layer_draw_calls"] = pieceLayerCalls;
    state.counters["tray_pieces_shown"] = [&] {
        int shown = 0;
        for (const auto& p : board.scene->tray()->pieces()) shown += p->visible() ? 1 : 0;
        return shown;
    }();
}

void BM_TrayLayout1000(benchmark::State& state) {
    Board board(40, 25, 0);
    auto& tray = *board.scene->tray();
    if (tray.pieces().size() != 1000) state.SkipWithError("the tray does not list 1000 pieces");
    for (auto _ : state) tray.layout();
}

void BM_PanPinchGlide1000(benchmark::State& state) {
    Board board(40, 25, 1000);
    auto& touches = board.engine.touchProcessor();
    // One gesture of 40 frames, over and over: 10 of panning, 10 of spreading, 10 of
    // pinching back, then let go into a glide for 10.
    int step = 0;
    float ax = 400, bx = 600, y = 380;
    for (auto _ : state) {
        const int phase = step % 40;
        if (phase == 0) {
            ax = 400, bx = 600, y = 380;
            touches.beginTouch(1, ax, y);
            touches.beginTouch(2, bx, y);
        } else if (phase <= 10) {
            ax += 6, bx += 6, y += 2;
            touches.moveTouch(1, ax, y);
            touches.moveTouch(2, bx, y);
        } else if (phase <= 20) {
            ax -= 15, bx += 15;
            touches.moveTouch(1, ax, y);
            touches.moveTouch(2, bx, y);
        } else if (phase <= 29) {
            ax += 15, bx -= 15;
            touches.moveTouch(1, ax, y);
            touches.moveTouch(2, bx, y);
        } else if (phase == 30) {
            touches.endTouch(1, ax, y);
            touches.endTouch(2, bx, y);
        }
        board.frame();
        ++step;
    }
}

}  // namespace

BENCHMARK(BM_BoardFrame1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrayLayout1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanPinchGlide1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
