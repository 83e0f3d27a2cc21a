// The catalogue's way from the server's reply to the delivered record, for 500 items
// (450 puzzles and 50 packs of four, half of whose puzzles the server also lists):
// reading the reply and the cache, merging them and building the records with the pack
// expansion (target: at most 12 ms; the cache is read with the fast reader, the reply is
// a tree the merge moves from), writing the cache, and the whole full load.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime/Json.h"
#include "platform/runtime/JsonDom.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

using platform::runtime::Json;
using tarvo::puzzle::PuzzleConfigVO;
using tarvo::puzzle::PuzzlePackService;

namespace {

const std::string kServer = "http://127.0.0.1:8765/";

Json::Value item(const std::string& id) {
    auto picture = [&](const std::string& suffix) { return kServer + "pictures/" + id + suffix; };
    Json::Value hint = {{"puzzle_hint_lores", picture("_hint.jpg")},
                        {"puzzle_hint_hires", picture("_hint@2x.jpg")},
                        {"puzzle_hint_thumbnail", picture("_hint_t.jpg")},
                        {"en", "Look at the corner"},
                        {"nl", "Kijk naar de hoek"},
                        {"fr", "Regarde le coin"},
                        {"de", "Schau in die Ecke"}};
    return {{"storeKitProductID", id},
            {"category", "Corvel"},
            {"language", {{"en", "Title " + id}, {"nl", "Titel " + id}, {"de", "Titel " + id}, {"fr", "Titre " + id}}},
            {"preview_hires", picture("_p@2x.jpg")},
            {"preview_lores", picture("_p.jpg")},
            {"preview_thumbnail", picture("_pt.jpg")},
            {"puzzle_hires", picture("@2x.jpg")},
            {"puzzle_lores", picture(".jpg")},
            {"puzzle_thumbnail", picture("_t.jpg")},
            {"hint1", hint},
            {"hint2", hint},
            {"hint3", hint},
            {"hint4", hint}};
}

struct Catalogue {
    std::string replyText;
    Json::Value reply;
    std::string cacheText;
    simdjson::dom::parser cacheParser;
    simdjson::dom::element cached;

    Catalogue() {
        Json::Value list = Json::Value::array();
        for (int i = 0; i < 450; ++i) list.push_back(item("pm_" + std::to_string(i)));
        for (int p = 0; p < 50; ++p) {
            Json::Value pack = item("pm_pack_" + std::to_string(p));
            pack["pack_puzzles"] = Json::Value::array();
            for (int k = 0; k < 4; ++k)
                pack["pack_puzzles"].push_back(item("pm_" + std::to_string(k % 2 ? 1000 + p * 4 + k : p * 4 + k)));
            list.push_back(pack);
        }
        replyText = Json::write({{"puzzles_and_packs", list}, {"version", 12}});
        reply = Json::parse(replyText).value();
        PuzzleConfigVO previous;
        previous.parseJSON(PuzzlePackService::merge(reply, nullptr));
        cacheText = Json::write(previous.toJSON());
        cached = platform::runtime::JsonDom::parse(cacheParser, cacheText).value();  // as the client reads its cache
    }
};

const Catalogue& catalogue() {
    static const Catalogue c;
    return c;
}

void BM_ReadReply(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(catalogue().replyText));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalogue().replyText.size()));
}
BENCHMARK(BM_ReadReply)->Unit(benchmark::kMillisecond);

void BM_ReadCache(benchmark::State& state) {
    const std::string& cacheText = catalogue().cacheText;
    simdjson::dom::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(platform::runtime::JsonDom::parse(parser, cacheText));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cacheText.size()));
}
BENCHMARK(BM_ReadCache)->Unit(benchmark::kMillisecond);

// The target: at most 12 ms.
void BM_MergeAndRecordsWithPackExpansion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Json::Value reply = catalogue().reply;
        state.ResumeTiming();
        PuzzleConfigVO record;
        record.parseJSON(PuzzlePackService::merge(std::move(reply), &catalogue().cached));
        benchmark::DoNotOptimize(record.puzzles().size());
    }
}
BENCHMARK(BM_MergeAndRecordsWithPackExpansion)->Unit(benchmark::kMillisecond);

void BM_WriteCache(benchmark::State& state) {
    PuzzleConfigVO record;
    record.parseJSON(PuzzlePackService::cachedCatalogue(catalogue().cached));
    for (auto _ : state) benchmark::DoNotOptimize(Json::write(record.toJSON()));
}
BENCHMARK(BM_WriteCache)->Unit(benchmark::kMillisecond);

// Everything a successful full load does besides waiting for the network and the disk.
void BM_FullLoad(benchmark::State& state) {
    const std::string& cacheText = catalogue().cacheText;
    simdjson::dom::parser parser;
    for (auto _ : state) {
        PuzzleConfigVO record;
        const auto cached = platform::runtime::JsonDom::parse(parser, cacheText).value();
        record.parseJSON(PuzzlePackService::merge(*Json::parse(catalogue().replyText), &cached));
        benchmark::DoNotOptimize(Json::write(record.toJSON()));
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
