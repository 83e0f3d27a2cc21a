// Start of the game to the first drawn frame of the built home content (the catalogue
// loaded from the local sample server, the native splash gone), headless, each start in a
// new process (see ColdStart.h) that talks to the sample server in this one.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ColdStart.h"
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

// The child: the frame in which the catalogue's answer builds the home content also draws it.
bool startToBuiltHome(const std::vector<std::string>& args, const std::function<void()>& ready) {
    LaunchOptions options;
    options.headless = true;
    options.storageDir = args.at(0);
    options.serverUrl = args.at(1);
    std::string error;
    auto game = DesktopGame::create(options, std::nullopt, error);
    if (!game) return false;
    for (int frames = 0; frames < 1200; ++frames) {
        game->loop().runFrame();
        const auto* home = findHome(game->app().root());
        if (home && home->isBuilt() && !game->app().splashShown()) {
            ready();
            return true;
        }
    }
    return false;
}

void BM_StartToBuiltHome(benchmark::State& state) {
    sample_server::SampleServer server;
    const auto storage = std::filesystem::temp_directory_path() / "pelmor-bench-home";
    for (auto _ : state) {
        std::filesystem::remove_all(storage);  // a first start: no settings, no cache
        if (!ColdStart::timeOne(state, {storage.string(), server.baseUrl()})) return;
    }
    std::filesystem::remove_all(storage);
}
BENCHMARK(BM_StartToBuiltHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (int code = 0; ColdStart::runChild(argc, argv, code, startToBuiltHome)) return code;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
