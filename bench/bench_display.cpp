// One frame of the display list: advanceTime + render of 1000 rotated, scaled images,
// either in four runs of one texture each (batched), each on its own texture, or in four
// runs inside a flattened sprite (a recorded static batch). And the cost of blurring a
// glow again after its object changed, at full and at half resolution.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Sprite.h"
#include "platform/sdl/SdlNativeStage.h"

using namespace platform::display;

namespace {

constexpr int kImages = 1000;

NativeStage& nativeStage() {
    static std::unique_ptr<NativeStage> stage = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        std::unique_ptr<NativeStage> s = platform::sdl::SdlNativeStage::create({1024, 768, true, "bench"}, error);
        if (!s) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        s->setRetainFrames(false);  // screenshots are not part of a frame's cost
        return s;
    }();
    return *stage;
}

std::shared_ptr<Texture> makeTexture(std::uint32_t seed, int size = 32) {
    std::vector<std::uint8_t> px(std::size_t(size) * size * 4);
    for (int i = 0; i < size * size; ++i) {
        px[i * 4] = std::uint8_t(seed * 37 + i);
        px[i * 4 + 1] = std::uint8_t(seed * 91);
        px[i * 4 + 2] = std::uint8_t(i / size * 8);
        px[i * 4 + 3] = 255;
    }
    return Texture::fromPixels(px.data(), size, size);
}

void frame(benchmark::State& state, int texturesCount, bool flattened = false) {
    Engine engine(nativeStage(), [] { return std::make_shared<Sprite>(); }, {0, 0, 1024, 768});
    engine.start();
    engine.advanceTime(0);  // makes the root
    auto& root = static_cast<Sprite&>(*engine.root());
    if (flattened) root.flatten();

    std::vector<std::shared_ptr<Texture>> textures;
    for (int t = 0; t < texturesCount; ++t) textures.push_back(makeTexture(std::uint32_t(t)));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 1024), y(0, 768), angle(-3.14f, 3.14f), scale(0.5f, 2.0f);
    const int perTexture = kImages / texturesCount;
    for (int i = 0; i < kImages; ++i) {
        auto image = std::make_shared<Image>(textures[std::size_t(i / perTexture)]);
        image->setPivotX(16);
        image->setPivotY(16);
        image->setPosition(x(random), y(random));
        image->setRotation(angle(random));
        image->setScale(scale(random));
        root.addChild(image);
    }
    engine.render();  // uploads the textures outside the timed loop

    for (auto _ : state) {
        engine.advanceTime(1.0 / 60);
        engine.render();
    }
    state.counters["draw_calls"] = engine.drawCallsLastFrame();
}

void BM_Frame1000Images4Textures(benchmark::State& state) { frame(state, 4); }
void BM_Frame1000ImagesOwnTextures(benchmark::State& state) { frame(state, kImages); }
void BM_Frame1000ImagesFlattened(benchmark::State& state) { frame(state, 4, true); }

// A 128 x 128 icon with a glow of blur 5, blurred again every frame. Argument: resolution in percent.
void BM_GlowBlurredAgain(benchmark::State& state) {
    Engine engine(nativeStage(), [] { return std::make_shared<Sprite>(); }, {0, 0, 1024, 768});
    engine.start();
    engine.advanceTime(0);
    auto image = std::make_shared<Image>(makeTexture(1, 128));
    image->setPosition(100, 100);
    image->setFilter(std::make_shared<GlowFilter>(0xffffff, 1, 5, float(state.range(0)) / 100));
    static_cast<Sprite&>(*engine.root()).addChild(image);
    engine.render();
    for (auto _ : state) {
        image->markChanged();
        engine.render();
    }
}

}  // namespace

BENCHMARK(BM_Frame1000Images4Textures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1000ImagesOwnTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1000ImagesFlattened)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlowBlurredAgain)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
