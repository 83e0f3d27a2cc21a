// Start of the game to the first drawn frame of the home screen, headless, each start in a
// new process (see ColdStart.h).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ColdStart.h"
#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/harness/DesktopGame.h"

using namespace tarvo::puzzle::harness;

namespace {

const std::string kStorage = (std::filesystem::temp_directory_path() / "pelmor-bench-startup").string();

// The child: the frame that makes the home screen also draws it.
bool startToHome(const std::vector<std::string>&, const std::function<void()>& ready) {
    LaunchOptions options;
    options.headless = true;
    options.storageDir = kStorage;
    std::string error;
    auto game = DesktopGame::create(options, std::nullopt, error);
    if (!game) return false;
    for (int frames = 0; frames < 600; ++frames) {
        game->loop().runFrame();
        if (game->activeScreenId() == "home") {
            ready();
            return true;
        }
    }
    return false;
}

void BM_StartToHome(benchmark::State& state) {
    for (auto _ : state)
        if (!ColdStart::timeOne(state, {})) return;
}
BENCHMARK(BM_StartToHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (int code = 0; ColdStart::runChild(argc, argv, code, startToHome)) return code;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
