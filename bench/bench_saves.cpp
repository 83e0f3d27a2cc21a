// Saved games of 1000-piece puzzles: making the JSON text and replacing the file
// atomically (the file at most 150 KB), each of the two on its own; a whole save as the
// player waits for it, with 100 games in the folder (target: at most 5 ms); and the cold
// scan of a save folder of 100 such games with the re-linking to a catalogue of 450 items,
// as at start-up (target: at most 60 ms). The folder is a fresh one in the system's
// temporary directory, so the replace pays for real syncs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/services/SavePuzzleService.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

using platform::runtime::Json;
using namespace tarvo::puzzle;

namespace {

const std::string kServer = "http://127.0.0.1:8765/pictures/";

std::shared_ptr<PuzzleItemVO> catalogueItem(const std::string& id) {
    PuzzleHintVO hint{kServer + id + "_h.jpg", kServer + id + "_h@2x.jpg", kServer + id + "_ht.jpg",
                      "Look at the corner", "Kijk naar de hoek", "Regarde le coin", "Schau in die Ecke"};
    auto item = std::make_shared<PuzzleItemVO>();
    item->storeKitProductID = id;
    item->category = "corvel";
    item->preview_hires = kServer + id + "_p@2x.jpg";
    item->preview_lores = kServer + id + "_p.jpg";
    item->preview_thumbnail = kServer + id + "_pt.jpg";
    item->preview_hint_hires = hint.puzzle_hint_hires;
    item->puzzle_hires = kServer + id + "@2x.jpg";
    item->puzzle_lores = kServer + id + ".jpg";
    item->puzzle_thumbnail = kServer + id + "_t.jpg";
    item->hint1 = item->hint2 = item->hint3 = item->hint4 = hint;
    item->language = {{"en", "Title " + id}, {"nl", "Titel " + id}, {"de", "Titel " + id}, {"fr", "Titre " + id}};
    return item;
}

// A 40 x 25 game in full play: fractional board positions, every rotation, a third of the
// pieces in the tray, groups with ids up to 999.
std::shared_ptr<SelectedPuzzleVO> game(const std::string& id, const std::shared_ptr<PuzzleItemVO>& item) {
    auto g = std::make_shared<SelectedPuzzleVO>();
    g->setId(id);
    g->puzzleItemVO = item;
    g->stateVO = std::make_shared<PuzzleStateVO>();
    g->stateVO->time = "3723";
    g->stateVO->difficulty = "1000";
    g->stateVO->isRotation = true;
    g->stateVO->percentageComplete = 0.4375;
    for (int i = 0; i < 1000; ++i) {
        PieceStateVO p;
        p.x = -1234.5678901234567 + i * 2.4690123456789;
        p.y = 987.6543210987654 - i * 1.9753086419753;
        p.rotation = std::remainder(i * M_PI / 2, 2 * M_PI);
        p.inTray = i % 3 == 0;
        p.id = i;
        p.clusterId = i % 3 == 0 ? -1 : (i * 7) % 1000;
        g->stateVO->pieces.push_back(p);
    }
    return g;
}

struct Storage {
    std::filesystem::path folder;
    Storage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-bench-saves-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        platform::runtime::Directories::setStorageDirectory(folder);
    }
    ~Storage() { std::filesystem::remove_all(folder); }
};

// What SavePuzzleService.writeSave does but the rescan: the JSON text and the replace.
void BM_SerialiseAndWrite(benchmark::State& state) {
    Storage storage;
    auto g = game("1700000000000", catalogueItem("pm_1"));
    const auto path = storage.folder / "save" / (g->id() + ".json");
    int tick = 0;
    for (auto _ : state) {
        g->stateVO->time = std::to_string(++tick);
        if (!platform::runtime::Files::writeText(path, Json::write(g->toJSON()))) state.SkipWithError("no write");
    }
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
}
BENCHMARK(BM_SerialiseAndWrite)->Unit(benchmark::kMillisecond);

void BM_Serialise(benchmark::State& state) {
    auto g = game("1700000000000", catalogueItem("pm_1"));
    for (auto _ : state) benchmark::DoNotOptimize(Json::write(g->toJSON()));
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

void BM_AtomicReplace(benchmark::State& state) {
    Storage storage;
    const std::string text = Json::write(game("1700000000000", catalogueItem("pm_1"))->toJSON());
    const auto path = storage.folder / "save" / "1700000000000.json";
    for (auto _ : state) benchmark::DoNotOptimize(platform::runtime::Files::writeText(path, text));
}
BENCHMARK(BM_AtomicReplace)->Unit(benchmark::kMillisecond);

// A catalogue of 450 items and a save folder of 100 games of 1000 pieces.
std::shared_ptr<PuzzleConfigVO> hundredGames(const Storage& storage) {
    auto catalogue = std::make_shared<PuzzleConfigVO>();
    Json::Value items = Json::Value::array();
    for (int i = 0; i < 450; ++i) items.push_back(catalogueItem("pm_" + std::to_string(i))->toJSON());
    catalogue->parseJSON({{"puzzles", items}, {"version", 3}});
    for (int i = 0; i < 100; ++i) {
        auto g = game(std::to_string(1700000000000 + i), catalogue->puzzles()[(i * 4) % 450]);
        platform::runtime::Files::writeText(storage.folder / "save" / (g->id() + ".json"), Json::write(g->toJSON()));
    }
    return catalogue;
}

// Cold, as at start-up: every file is read and parsed.
void BM_ScanOf100Games(benchmark::State& state) {
    Storage storage;
    const auto catalogue = hundredGames(storage);
    for (auto _ : state) {
        auto list = Config::scanSaveFolder(catalogue.get());
        if (!list || list->size() != 100) state.SkipWithError("the scan lost games");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ScanOf100Games)->Unit(benchmark::kMillisecond);

// A saved game continued and saved again, through the save service, after the start-up scan.
void BM_SaveWithRescan100(benchmark::State& state) {
    Storage storage;
    platform::wiring::Injector injector;
    auto config = std::make_shared<Config>();
    injector.mapValue(config);
    config->setPuzzleConfigVO(hundredGames(storage));
    config->rescanSavedGames();
    SavePuzzleService service;
    service.inject(injector);
    auto playing = config->saveFileArray().value().at(42);
    int tick = 0;
    for (auto _ : state) {
        playing->stateVO->time = std::to_string(++tick);
        service.writeSave(playing);
    }
    if (config->saveFileArray()->size() != 100) state.SkipWithError("the list lost games");
}
BENCHMARK(BM_SaveWithRescan100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
