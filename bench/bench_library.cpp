// The library on the local sample server (its 15 puzzles), headless, with 100 saved games
// of 54 pieces in the storage:
// - BM_OpenLibrary100Saved: from the request for the library to the end of its first drawn
//   frame, with every set tile and its plate (target: at most 150 ms). Counters: the longest
//   frame while the overview's previews arrive, the opening of the saved games (the tap to
//   the drawn grid of 100 tiles) and the longest frame while its 100 previews arrive, one
//   after the other (target: none over 16 ms), each on the wall clock and as the main
//   thread's own time (headless, the software renderer draws on threads of its own).
// - BM_ScrollSaved100: one frame of a finger dragging the grid of 100 shown saved games
//   (target: at most 4 ms).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SampleServer.h"
#include "platform/display/Engine.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/PuzzleAppMain.h"
#include "tarvo/puzzle/harness/DesktopGame.h"
#include "tarvo/puzzle/model/services/SequentialImageLoader.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/home/HomeView.h"
#include "tarvo/puzzle/view/singleplayer/CategoryItemView.h"
#include "tarvo/puzzle/view/singleplayer/CategoryView.h"
#include "tarvo/puzzle/view/singleplayer/SetItemView.h"

using namespace tarvo::puzzle;
using namespace tarvo::puzzle::harness;
using platform::runtime::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSaves = 100;
constexpr int kFinger = 9101;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The sample puzzles' ids, in the manifest's order.
std::vector<std::string> sampleIds() {
    const auto text = platform::runtime::Files::readText(sample_server::SampleServer::defaultContentDir() /
                                                         "pictures" / "manifest.json");
    std::vector<std::string> ids;
    if (auto manifest = Json::parse(text.value_or("")))
        for (const auto& scene : (*manifest)["scenes"]) ids.push_back(scene["id"]);
    return ids;
}

// 100 games of 54 pieces, half of them placed, over the sample puzzles.
void writeSaves(const std::filesystem::path& storage) {
    const auto ids = sampleIds();
    for (int g = 0; g < kSaves; ++g) {
        Json::Value pieces = Json::Value::array();
        for (int i = 0; i < 54; ++i)
            pieces.push_back({{"x", 100.0 + i * 7}, {"y", 80.0 + i * 3}, {"rotation", 0}, {"inTray", i % 2 == 0},
                              {"id", i}, {"clusterId", i % 2 ? 0 : -1}});
        const std::string id = std::to_string(1767225600000LL + g);
        const Json::Value game = {
            {"id", id},
            {"puzzleItemVO", {{"storeKitProductID", ids.empty() ? "pm_none" : ids[g % ids.size()]},
                              {"category", "corvel"}, {"language", {{"en", "Saved"}}}, {"image", nullptr}}},
            {"stateVO", {{"time", std::to_string(60 * g)}, {"difficulty", "54"}, {"isRotation", false},
                         {"showGrid", false}, {"isGameFinished", false}, {"pieces", pieces},
                         {"productDetails", nullptr}, {"percentageComplete", 0.5}, {"borderSnapping", true},
                         {"facebookFriendVO", nullptr}}}};
        platform::runtime::Files::writeText(storage / "save" / (id + ".json"), Json::write(game));
    }
}

template <class T>
T* find(platform::display::DisplayObject* object) {
    if (auto* found = dynamic_cast<T*>(object)) return found;
    if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(object))
        for (const auto& child : container->children())
            if (auto* found = find<T>(child.get())) return found;
    return nullptr;
}

// The game at home on the sample server, over a storage of 100 saved games.
struct Run {
    sample_server::SampleServer server;
    std::filesystem::path storage = std::filesystem::temp_directory_path() / "pelmor-bench-library";
    std::unique_ptr<DesktopGame> game;

    Run() {
        std::filesystem::remove_all(storage);
        writeSaves(storage);
        LaunchOptions options;
        options.headless = true;
        options.storageDir = storage.string();
        options.serverUrl = server.baseUrl();
        options.locale = "en";
        std::string error;
        game = DesktopGame::create(options, std::nullopt, error);
        if (game) waitFor("home");
    }
    ~Run() {
        game.reset();
        std::filesystem::remove_all(storage);
    }
    bool ok() const { return game != nullptr; }

    // Frames until that screen is shown (the home screen also waits for its content).
    bool waitFor(const std::string& id) {
        for (int i = 0; i < 3000; ++i) {
            game->loop().runFrame();
            if (game->activeScreenId() != id) continue;
            auto* home = find<HomeView>(game->app().root());
            if (id != "home" || (home && home->isBuilt() && !game->app().splashShown())) return true;
        }
        return false;
    }
    void navigate(const char* id) {
        game->app().root()->context().injector().getInstance<NavigationSignal>()->dispatch(id);
    }
    CategoryView* library() { return find<CategoryView>(game->app().root()); }
    platform::display::TouchProcessor& touches() { return game->app().engine().touchProcessor(); }
    // One frame, timed on the wall clock; `cpu` gets this thread's share (the software
    // renderer draws on threads of its own, and the wall clock waits for them).
    double frame(double* cpu = nullptr) {
        const double cpuStart = threadCpuMs();
        const auto start = Clock::now();
        game->loop().runFrame();
        if (cpu) *cpu = threadCpuMs() - cpuStart;
        return msSince(start);
    }
    static double threadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    struct Longest {
        double wall = 0, cpu = 0;
    };
    // Frames until `done`; the longest, on the wall clock and on this thread.
    template <class Done>
    Longest longestFrameUntil(Done done, int limit = 6000) {
        Longest longest;
        for (int i = 0; i < limit && !done(); ++i) {
            double cpu = 0;
            longest.wall = std::max(longest.wall, frame(&cpu));
            longest.cpu = std::max(longest.cpu, cpu);
        }
        return longest;
    }
    void tapAt(float x, float y) {
        touches().beginTouch(kFinger, x, y);
        frame();
        touches().endTouch(kFinger, x, y);
    }
};

bool platesShown(CategoryView* library) {
    if (!library || library->setItems().empty()) return false;
    for (const auto& tile : library->setItems())
        if (!tile->titleLabel()) return false;
    return true;
}

void BM_OpenLibrary100Saved(benchmark::State& state) {
    Run run;
    if (!run.ok()) return state.SkipWithError("no game");
    Run::Longest overviewPreviews, gridPreviews;
    double gridOpen = 0;
    auto keep = [](Run::Longest& kept, Run::Longest now) {
        kept.wall = std::max(kept.wall, now.wall);
        kept.cpu = std::max(kept.cpu, now.cpu);
    };
    for (auto _ : state) {
        const auto start = Clock::now();
        run.navigate("categorie");
        CategoryView* library = nullptr;
        for (int i = 0; i < 600 && !platesShown(library); ++i) {
            run.frame();
            library = run.game->activeScreenId() == "categorie" ? run.library() : nullptr;
        }
        state.SetIterationTime(msSince(start) / 1000);
        if (!library) return state.SkipWithError("the library did not open");

        keep(overviewPreviews, run.longestFrameUntil([&] { return SequentialImageLoader::loadedCount() >= 2; }));
        const auto tapStart = Clock::now();
        run.tapAt(190, 260);  // the saved games
        run.frame();
        gridOpen = std::max(gridOpen, msSince(tapStart));
        if (library->puzzleItems().size() != kSaves) return state.SkipWithError("no grid of 100");
        keep(gridPreviews, run.longestFrameUntil([&] { return SequentialImageLoader::loadedCount() >= kSaves; }));

        run.navigate("home");
        if (!run.waitFor("home")) return state.SkipWithError("home did not come back");
        run.frame();  // the library is destroyed once home has shown
    }
    state.counters["overview_previews_max_frame_ms"] = overviewPreviews.wall;
    state.counters["overview_previews_max_frame_cpu_ms"] = overviewPreviews.cpu;
    state.counters["saved_grid_open_ms"] = gridOpen;
    state.counters["saved_previews_max_frame_ms"] = gridPreviews.wall;
    state.counters["saved_previews_max_frame_cpu_ms"] = gridPreviews.cpu;
}
BENCHMARK(BM_OpenLibrary100Saved)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ScrollSaved100(benchmark::State& state) {
    Run run;
    if (!run.ok()) return state.SkipWithError("no game");
    run.navigate("categorie");
    run.waitFor("categorie");
    run.longestFrameUntil([&] { return SequentialImageLoader::loadedCount() >= 2; });
    run.tapAt(190, 260);
    run.frame();
    CategoryView* library = run.library();
    if (!library || library->puzzleItems().size() != kSaves) return state.SkipWithError("no grid of 100");
    run.longestFrameUntil([&] { return SequentialImageLoader::loadedCount() >= kSaves; });
    for (int i = 0; i < 90; ++i) run.frame();  // the last fades end and the tiles flatten

    float y = 700;
    int direction = -1;
    run.touches().beginTouch(kFinger, 500, y);
    run.frame();
    for (auto _ : state) {
        y += direction * 6;
        if (y < 80 || y > 700) direction = -direction;
        run.touches().moveTouch(kFinger, 500, y);
        state.SetIterationTime(run.frame() / 1000);
    }
    run.touches().endTouch(kFinger, 500, y);
    run.frame();
}
BENCHMARK(BM_ScrollSaved100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
