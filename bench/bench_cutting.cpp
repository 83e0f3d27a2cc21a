// The piece cutter, with a fixed seed throughout:
// - BM_PixelWork1000_2048, BM_PixelWork54_4096: the pixel work (crop through the outline,
//   bevel, drop shadow) of 1000 pieces of a 2048 x 1536 picture and
//   of 54 pieces of a 4096 x 3072 one, on 1 and on 8 worker threads, taken in piece order as
//   the builder takes them (targets: at most 30 ms and 40 ms on 8 threads).
// - BM_WorstBuildFrame/PIECES/WIDTH: one whole build on the stage of a running engine (the
//   uploads go to the GPU as in the game), frames run back to back as in the windowed loop's
//   build frames, until every piece image is on the GPU; the time reported is the build's
//   slowest frame, build() included in the first, with the slowest frame's main-thread CPU
//   time and the frames over the budget beside it (targets: at most 4 ms at 2048 and 6 ms
//   at 4096).
// - BM_BoardDraw1000: a frame of the 1000 pieces of a 2048 x 1536 picture scattered over the
//   board at half the fit scale, one piece moved so that all are drawn (target: at most 3
//   draw calls for the piece layer).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>

#include "platform/display/Engine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/sdl/SdlNativeStage.h"
#include "FreshStage.h"
#include "tarvo/puzzle/model/puzzle/PieceCutter.h"
#include "tarvo/puzzle/model/puzzle/PieceWorkers.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBuilder.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"

using namespace tarvo::puzzle;
using platform::bitmap::Picture;
using platform::bitmap::VectorSprite;
using Clock = std::chrono::steady_clock;

namespace {

// Soft colour fields with noise, the same every run.
std::shared_ptr<const Picture> picture(int w, int h) {
    auto p = std::make_shared<Picture>();
    p->width = w;
    p->height = h;
    p->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    std::mt19937 noise(1234);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* px = &p->rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            const unsigned n = noise() & 31;
            px[0] = static_cast<std::uint8_t>(60 + x * 160 / w + n);
            px[1] = static_cast<std::uint8_t>(50 + y * 160 / h + n);
            px[2] = static_cast<std::uint8_t>(120 + n);
            px[3] = 255;
        }
    return p;
}

std::shared_ptr<VectorSprite> maskSet(const std::string& pieces) {
    return PuzzleBuilder::packagedMaskSet(PuzzleBuilder::maskSetName(pieces));
}

void pixelWork(benchmark::State& state, const std::string& pieces, int w, int h) {
    const auto threads = static_cast<unsigned>(state.range(0));
    const auto bmp = picture(w, h);
    const auto set = maskSet(pieces);
    const PieceLayout layout = PieceLayout::measure(*set, w, h);
    double cpuMs = 0;
    for (auto _ : state) {
        const std::clock_t started = std::clock();
        {
            PieceWorkers workers(std::make_shared<PieceCutter>(bmp, set, layout), threads,
                                 std::numeric_limits<std::size_t>::max());
            for (std::size_t i = 0; i < layout.cells.size(); ++i) benchmark::DoNotOptimize(workers.take(i));
        }
        cpuMs += static_cast<double>(std::clock() - started) * 1000.0 / CLOCKS_PER_SEC;
    }
    state.counters["pieces"] = static_cast<double>(layout.cells.size());
    // CPU time of all threads together: what the work costs whatever else runs on the machine.
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_PixelWork1000_2048(benchmark::State& state) { pixelWork(state, "1000", 2048, 1536); }
void BM_PixelWork54_4096(benchmark::State& state) { pixelWork(state, "54", 4096, 3072); }

struct Scene {
    std::unique_ptr<platform::sdl::SdlNativeStage> native = bench::freshStage();
    platform::display::Engine engine{*native, [] { return std::make_shared<platform::display::Sprite>(); },
                                     {0, 0, 1024, 768}};
    Scene() {
        engine.start();
        engine.advanceTime(0);  // makes the root
    }
    platform::display::Sprite& root() { return static_cast<platform::display::Sprite&>(*engine.root()); }
};

std::shared_ptr<PuzzleModel> newGame(const std::string& pieces) {
    auto model = std::make_shared<PuzzleModel>();
    model->difficulty = pieces;
    model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
    model->selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
    model->selectedPuzzleVO->stateVO->isRotation = true;
    return model;
}

void freeGame(PuzzleModel& model) {
    for (const auto& record : model.pieceVOs()) {
        if (auto* piece = PuzzlePiece::of(record->piece.get())) piece->destroy();
        record->dispose();
    }
    model.setPieceVOs({});
}

// CPU time of the calling thread, in ms: what a frame costs the main thread whatever else
// the machine runs.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_WorstBuildFrame(benchmark::State& state) {
    const std::string pieces = std::to_string(state.range(0));
    const int w = static_cast<int>(state.range(1)), h = w * 3 / 4;
    const double budgetMs = w > 2048 ? 6 : 4;
    const auto bmp = picture(w, h);
    Scene scene;
    // As in the windowed game: the builder's frames do not wait for the workers.
    platform::runtime::FrameLoop realTime(platform::runtime::FrameLoop::Mode::RealTime);
    double worstMs = 0, worstCpuMs = 0;
    int frames = 0, overBudget = 0;
    for (auto _ : state) {
        RandomSource::seed(5);
        auto model = newGame(pieces);
        auto builder = std::make_shared<PuzzleBuilder>();
        scene.root().addChild(builder);
        double worst = 0;
        auto start = Clock::now();
        double startCpu = threadCpuMs();
        builder->build(model, bmp);
        frames = overBudget = 0;
        while (builder->state() != PuzzleBuilder::State::Done) {
            scene.engine.advanceTime(1.0 / 60);
            scene.engine.render();
            const auto end = Clock::now();
            const double endCpu = threadCpuMs();
            worst = std::max(worst, std::chrono::duration<double>(end - start).count());
            worstCpuMs = std::max(worstCpuMs, endCpu - startCpu);
            overBudget += endCpu - startCpu > budgetMs;
            start = end;
            startCpu = endCpu;
            ++frames;
        }
        state.SetIterationTime(worst);
        worstMs = std::max(worstMs, worst * 1000);
        builder->removeFromParent(true);
        freeGame(*model);
    }
    state.counters["worst_ms"] = worstMs;
    // The main thread's own time, apart from what the machine's load adds to the wall time,
    // and how many frames of the last build took more of it than the budget.
    state.counters["worst_cpu_ms"] = worstCpuMs;
    state.counters["over_budget"] = overBudget;
    state.counters["frames"] = frames;
}

void BM_BoardDraw1000(benchmark::State& state) {
    Scene scene;
    RandomSource::seed(5);
    auto model = newGame("1000");
    auto builder = std::make_shared<PuzzleBuilder>();
    scene.root().addChild(builder);
    builder->build(model, picture(2048, 1536));
    while (builder->state() != PuzzleBuilder::State::Done) scene.engine.advanceTime(1.0 / 60);
    builder->removeFromParent(true);
    // The board at half its fit scale, centred, the pieces scattered over it and around.
    const double niceScale = std::min((1024 - 100.0) / 2048, (768 - 100.0) / 1536);
    auto layer = std::make_shared<platform::display::Sprite>();
    layer->setPosition(512, 384);
    layer->setScale(static_cast<float>(niceScale / 2));
    scene.root().addChild(layer);
    std::mt19937 scatter(99);
    std::uniform_real_distribution<double> across(-1024 - 150, 1024 + 150), down(-768 - 100, 768 + 100);
    std::vector<PuzzlePiece*> pieces;
    for (const auto& record : model->pieceVOs()) {
        auto* piece = PuzzlePiece::of(record->piece.get());
        layer->addChild(piece->sharedPiece());
        piece->setBoardPosition(across(scatter), down(scatter));
        pieces.push_back(piece);
    }
    int i = 0;
    for (auto _ : state) {
        PuzzlePiece& moved = *pieces[static_cast<std::size_t>(i % 1000)];
        moved.setX(moved.x() + (i / 1000 % 2 ? -1.0f : 1.0f));
        ++i;
        scene.engine.advanceTime(1.0 / 60);
        scene.engine.render();
    }
    state.counters["draw_calls"] = scene.engine.drawCallsLastFrame();
    freeGame(*model);
}

}  // namespace

BENCHMARK(BM_PixelWork1000_2048)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixelWork54_4096)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorstBuildFrame)
    ->ArgsProduct({{4, 15, 24, 40, 54, 70, 96, 150, 240, 504, 756, 1000}, {2048, 4096}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_BoardDraw1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
