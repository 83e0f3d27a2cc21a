// Start of the game to the first drawn frame of the home screen, headless.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/harness/DesktopGame.h"

using namespace tarvo::puzzle::harness;

static void BM_StartToHome(benchmark::State& state) {
    LaunchOptions options;
    options.headless = true;
    options.storageDir = "/tmp/pelmor-bench-startup";
    std::string error;
    for (auto _ : state) {
        auto game = DesktopGame::create(options, std::nullopt, error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        int frames = 0;
        // The frame that makes the home screen also draws it.
        while (game->activeScreenId() != "home" && frames < 600) {
            game->loop().runFrame();
            ++frames;
        }
        state.counters["frames"] = frames;
        if (frames >= 600) state.SkipWithError("home never showed");
    }
}
BENCHMARK(BM_StartToHome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
