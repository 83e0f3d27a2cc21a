// The second load of a 2048 x 1536 puzzle picture: read from the disk image cache,
// decoded and made into the texture of the shown image, as the game and the popups
// see it through CacheableImageLoader (target: at most 60 ms). The decode alone and the
// first load's store (encode and write) are measured beside it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/MainQueue.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/model/services/ImageCache.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"

using platform::bitmap::Picture;
using tarvo::puzzle::ImageCache;

namespace {

const std::string kUrl = "http://127.0.0.1:8765/pictures/pm_castle_hires.jpg";

// Smooth shapes with fine grain, so the JPEG holds about as much detail as a photograph.
Picture scene(int width, int height) {
    Picture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 28) - 8;
            auto* px = &p.rgba[(std::size_t(y) * width + x) * 4];
            const double s = std::sin(x * 0.013) * std::cos(y * 0.021) + std::sin((x + y) * 0.004);
            px[0] = std::uint8_t(std::clamp(120 + 60 * s + grain, 0.0, 255.0));
            px[1] = std::uint8_t(std::clamp(100 + 50 * std::sin(y * 0.008) + grain, 0.0, 255.0));
            px[2] = std::uint8_t(std::clamp(90 + 70 * std::cos(x * 0.006) + grain, 0.0, 255.0));
            px[3] = 255;
        }
    return p;
}

struct CachedPicture {
    platform::runtime::MainQueue queue;
    platform::wiring::ScopedInstall<tarvo::puzzle::ImageLoaderRequest::Services> loaders;
    std::filesystem::path storage;
    Picture picture = scene(2048, 1536);

    CachedPicture() {
        std::clog.rdbuf(nullptr);  // no trace line per load
        std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        storage = pattern;
        platform::runtime::Directories::setStorageDirectory(storage);
        loaders = tarvo::puzzle::ImageLoaderRequest::install({nullptr, &queue});
        if (!ImageCache::store(kUrl, picture)) throw std::runtime_error("cannot write the cache file");
    }
    ~CachedPicture() {
        loaders.restore();
        std::filesystem::remove_all(storage);
    }
};

CachedPicture& cached() {
    static CachedPicture c;
    return c;
}

void BM_SecondLoadThroughTheImageCache(benchmark::State& state) {
    auto& c = cached();
    for (auto _ : state) {
        auto loader = std::make_shared<tarvo::puzzle::CacheableImageLoader>();
        loader->loadExternalBitmap(kUrl, 600, 450);
        while (!loader->isLoaded()) {
            if (c.queue.empty()) {
                state.SkipWithError("the load did not complete");
                return;
            }
            c.queue.drain();
        }
        benchmark::DoNotOptimize(loader->image());
        loader->dispose();
    }
}
BENCHMARK(BM_SecondLoadThroughTheImageCache)->Unit(benchmark::kMillisecond);

void BM_DecodeCachedJpeg(benchmark::State& state) {
    const auto bytes = platform::runtime::Files::readBytes(ImageCache::pathFor(kUrl)).value();
    for (auto _ : state) benchmark::DoNotOptimize(platform::bitmap::PictureCodec::decode(bytes));
    state.counters["file_kb"] = double(bytes.size()) / 1024;
}
BENCHMARK(BM_DecodeCachedJpeg)->Unit(benchmark::kMillisecond);

void BM_FirstLoadStore(benchmark::State& state) {
    auto& c = cached();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCache::store(kUrl, c.picture));
}
BENCHMARK(BM_FirstLoadStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
