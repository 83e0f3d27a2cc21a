// One frame of the display list: advanceTime + render of 1000 rotated, scaled images, either
// in four runs of one texture each (batched), each on its own texture, or in four runs inside
// a flattened sprite (a recorded static batch). A frame in which one image moved (a piece
// dragged) draws everything again; one in which nothing changed draws nothing, and a stage
// whose objects don't listen for frames costs next to nothing to walk. Then the cost of
// blurring a glow again after its object changed, at full and at half resolution, of making
// a piece-sized texture from premultiplied pixels, and what the GPU driver alone takes for
// the 1000 quads.
//
// Every case draws on a window and renderer of its own: a renderer that drew thousands of
// frames before draws the next case measurably slower, which made the order of the cases count.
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
#include "FreshStage.h"
#include "platform/sdl/SdlRenderDevice.h"

using namespace platform::display;

namespace {

constexpr int kImages = 1000;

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

// 1000 images spread over the stage, turned and scaled at random, in runs of one texture.
struct Scene {
    std::unique_ptr<platform::sdl::SdlNativeStage> native = bench::freshStage();
    Engine engine{*native, [] { return std::make_shared<Sprite>(); }, {0, 0, 1024, 768}};
    std::vector<std::shared_ptr<Image>> images;

    explicit Scene(int texturesCount, bool flattened = false) {
        engine.start();
        engine.advanceTime(0);  // makes the root
        if (flattened) root().flatten();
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
            root().addChild(image);
            images.push_back(image);
        }
        frame();
    }
    Sprite& root() { return static_cast<Sprite&>(*engine.root()); }
    void frame() {
        engine.advanceTime(1.0 / 60);
        engine.render();
    }
};

// Each frame one image moves by a pixel and back, so that every frame is drawn whole.
void moving(benchmark::State& state, int texturesCount) {
    Scene scene(texturesCount);
    int i = 0;
    for (auto _ : state) {
        Image& image = *scene.images[std::size_t(i % kImages)];
        image.setX(image.x() + (i / kImages % 2 ? -1.0f : 1.0f));
        ++i;
        scene.frame();
    }
    state.counters["draw_calls"] = scene.engine.drawCallsLastFrame();
}

void BM_Frame1000Images4Textures(benchmark::State& state) { moving(state, 4); }
void BM_Frame1000ImagesOwnTextures(benchmark::State& state) { moving(state, kImages); }

// The flattened sprite moves as a whole each frame: its recording is drawn again, not made again.
void BM_Frame1000ImagesFlattened(benchmark::State& state) {
    Scene scene(4, true);
    int i = 0;
    for (auto _ : state) {
        scene.root().setX(float(i++ % 2));
        scene.frame();
    }
    state.counters["draw_calls"] = scene.engine.drawCallsLastFrame();
}

void BM_FrameNothingChanged(benchmark::State& state) {
    Scene scene(4);
    for (auto _ : state) scene.frame();
    state.counters["draw_calls"] = scene.engine.drawCallsLastFrame();
}

// The stage's walk for frame events over 1000 objects, none of which listens.
void BM_FrameEvents1000Quiet(benchmark::State& state) {
    Scene scene(4);
    for (auto _ : state) scene.engine.stage().advanceTime(1.0 / 60);
}

// A 128 x 128 icon with a glow of blur 5, blurred again every frame. Argument: resolution in percent.
void BM_GlowBlurredAgain(benchmark::State& state) {
    auto native = bench::freshStage();
    Engine engine(*native, [] { return std::make_shared<Sprite>(); }, {0, 0, 1024, 768});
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

// A piece-sized bitmap as cairo draws it (premultiplied native-endian ARGB) made a texture,
// with the engine running, so the upload is part of it.
void BM_TextureFromPremultipliedPiece(benchmark::State& state) {
    auto native = bench::freshStage();
    Engine engine(*native, nullptr, {0, 0, 1024, 768});
    constexpr int kSize = 128;
    std::vector<std::uint32_t> argb(kSize * kSize);
    for (int i = 0; i < kSize * kSize; ++i) {
        const std::uint32_t a = std::uint32_t(i % 256);
        argb[std::size_t(i)] = a << 24 | (a * 3 / 4) << 16 | (a / 2) << 8 | (a / 4);
    }
    for (auto _ : state) {
        auto texture = Texture::fromPremultipliedPixels(reinterpret_cast<const std::uint8_t*>(argb.data()), kSize,
                                                        kSize, kSize * 4);
        benchmark::DoNotOptimize(texture);
    }
}

// The same geometry and textures as the 4-texture frame, handed to the SDL device directly:
// what the GPU driver takes on this thread without any display list (llvmpipe sets up and
// bins every triangle here), the floor under the frames above.
void BM_DriverOnly1000Quads(benchmark::State& state) {
    Scene scene(4);
    auto& device = static_cast<platform::sdl::SdlRenderDevice&>(scene.native->device());
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    for (auto& image : scene.images) {
        const Matrix m = image->transformationMatrix();
        const int first = int(vertices.size());
        for (Point p : {Point{0, 0}, Point{32, 0}, Point{0, 32}, Point{32, 32}}) {
            const Point d = m.transform(p);
            vertices.push_back({d.x, d.y, 255, 255, 255, 255, p.x / 32, p.y / 32});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    const int perRun = int(indices.size()) / 4;
    for (auto _ : state) {
        device.clear(0, 0, 0, 255);
        for (int run = 0; run < 4; ++run) {
            GpuTexture* texture = scene.images[std::size_t(run * kImages / 4)]->texture()->gpuTexture(
                scene.native->displayRenderer());
            device.drawTriangles(texture, BlendMode::Normal, false, TextureSmoothing::Bilinear, vertices.data(),
                                 int(vertices.size()), indices.data() + run * perRun, perRun);
        }
        SDL_RenderPresent(scene.native->renderer());
    }
}

}  // namespace

BENCHMARK(BM_Frame1000Images4Textures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1000ImagesOwnTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1000ImagesFlattened)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameEvents1000Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlowBlurredAgain)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureFromPremultipliedPiece)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriverOnly1000Quads)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
