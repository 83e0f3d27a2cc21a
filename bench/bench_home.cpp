// Start of the game to the first drawn frame of the built home content (the catalogue
// loaded from the local sample server, the native splash gone), headless.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "SampleServer.h"
#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/PuzzleAppMain.h"
#include "tarvo/puzzle/harness/DesktopGame.h"
#include "tarvo/puzzle/view/home/HomeView.h"

using namespace tarvo::puzzle;
using namespace tarvo::puzzle::harness;

namespace {

const HomeView* findHome(const platform::display::DisplayObject* object) {
    if (auto* home = dynamic_cast<const HomeView*>(object)) return home;
    if (auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(object))
        for (const auto& child : container->children())
            if (auto* home = findHome(child.get())) return home;
    return nullptr;
}

}  // namespace

static void BM_StartToBuiltHome(benchmark::State& state) {
    sample_server::SampleServer server;
    LaunchOptions options;
    options.headless = true;
    options.storageDir = (std::filesystem::temp_directory_path() / "pelmor-bench-home").string();
    options.serverUrl = server.baseUrl();
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(options.storageDir);  // a first start: no settings, no cache
        state.ResumeTiming();
        auto game = DesktopGame::create(options, std::nullopt, error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        int frames = 0;
        // The frame in which the catalogue's answer builds the home content also draws it.
        auto ready = [&] {
            const auto* home = findHome(game->app().root());
            return home && home->isBuilt() && !game->app().splashShown();
        };
        while (!ready() && frames < 1200) {
            game->loop().runFrame();
            ++frames;
        }
        state.counters["frames"] = frames;
        if (frames >= 1200) state.SkipWithError("the home content never showed");
    }
}
BENCHMARK(BM_StartToBuiltHome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
