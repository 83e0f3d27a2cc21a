// The game screen of a 1000-piece game on a 1024 x 768 stage at 1x, put together as the app
// does (its context, the mediator, the cutter's pieces of a 1024 x 768 picture), continued
// from a save that has 960 pieces scattered over the board and 40 in the tray.
// - BM_GameFrame1000: a whole frame with the menu open and the game's clock running, in
//   which the board moves (frame events, tweens, the timer, drawing and the CPU rasteriser
//   of the offscreen renderer) (target: at most 6 ms).
// - BM_SaveAfterSnap1000: what the player waits for on the main thread after a snap: the
//   board's snapshot, the JSON, the atomic replace of the file and the update of the saved
//   games' list, with 100 other games in the save folder (target: at most 5 ms).
#include <benchmark/benchmark.h>

#include "OffscreenStage.h"
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/Engine.h"
#include "platform/display/Sprite.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/PuzzleAppContext.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/model/services/SavePuzzleService.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/view/puzzle/PuzzleView.h"
#include "tarvo/puzzle/view/puzzle/components/Puzzle.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleEvent.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"

using namespace tarvo::puzzle;
using platform::display::Engine;

namespace {

const std::string kPicture = "http://127.0.0.1:8765/pictures/bench.png";
const std::string kPreview = "http://127.0.0.1:8765/pictures/bench_hint@2x.png";

using bench::loadAssets;
using bench::nativeStage;

// Warm bands and discs, as a puzzle picture would vary.
std::string picturePng(int width, int height) {
    platform::bitmap::Picture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double band = std::sin((x + y) / 60.0) * 0.5 + 0.5;
            const double disc = std::hypot(std::fmod(x, 256.0) - 128, std::fmod(y, 256.0) - 128) < 70 ? 1 : 0;
            auto* px = &p.rgba[(std::size_t(y) * width + x) * 4];
            px[0] = std::uint8_t(120 + 110 * band);
            px[1] = std::uint8_t(70 + 80 * (1 - band) + 60 * disc);
            px[2] = std::uint8_t(50 + 120 * disc);
            px[3] = 255;
        }
    const auto bytes = platform::bitmap::PictureCodec::encodePng(p);
    return {bytes.begin(), bytes.end()};
}

platform::runtime::HttpResponse ok(std::string body) {
    platform::runtime::HttpResponse r;
    r.outcome = platform::runtime::HttpResponse::Outcome::Completed;
    r.status = 200;
    r.body = std::move(body);
    return r;
}

struct Game {
    std::filesystem::path storage =
        std::filesystem::temp_directory_path() / ("pelmor-bench-game-" + std::to_string(::getpid()));
    std::unique_ptr<platform::runtime::FrameLoop> loop =
        std::make_unique<platform::runtime::FrameLoop>(platform::runtime::FrameLoop::Mode::FixedStep);
    std::shared_ptr<platform::runtime::FakeHttpTransport> http =
        std::make_shared<platform::runtime::FakeHttpTransport>(loop->queue());
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;
    Engine engine{nativeStage(), [] { return std::make_shared<platform::display::Sprite>(); }, {0, 0, 1024, 768}};
    std::unique_ptr<PuzzleAppContext> context;
    std::shared_ptr<PuzzleView> view;

    Game() {
        loadAssets();
        std::filesystem::remove_all(storage);
        platform::runtime::Directories::setStorageDirectory(storage);
        loaders = ImageLoaderRequest::install({http, &loop->queue()});
        engine.start();
        engine.advanceTime(0);  // makes the root
        AppServices services;
        services.transport = http;
        services.mainQueue = &loop->queue();
        services.scheduler = &loop->scheduler();
        context = std::make_unique<PuzzleAppContext>(engine.root().get(), services, false);
        context->startup();
        auto config = context->injector().getInstance<Config>();
        config->buildLocales();
        config->buildAppSettings();
        loop->addPhase([](double dt) { platform::motion::Juggler::main().advanceTime(dt); });
        loop->addPhase([this](double dt) { engine.advanceTime(dt); });

        // 100 other saved games in the folder, read as at start-up.
        writeOtherSaves();
        config->buildGetSavedFiles();

        auto game = std::make_shared<SelectedPuzzleVO>();
        game->setId("1700000000000");
        game->puzzleItemVO = std::make_shared<PuzzleItemVO>();
        game->puzzleItemVO->storeKitProductID = "pm_bench";
        game->puzzleItemVO->puzzle_lores = game->puzzleItemVO->puzzle_hires = kPicture;
        game->puzzleItemVO->preview_hint_hires = kPreview;
        game->stateVO = std::make_shared<PuzzleStateVO>();
        game->stateVO->difficulty = "1000";
        game->stateVO->time = "600";
        std::mt19937 scatter(7);
        std::uniform_real_distribution<double> across(-650, 650), down(-500, 500);
        for (int i = 0; i < 960; ++i) {
            PieceStateVO entry;
            entry.x = across(scatter);
            entry.y = down(scatter);
            game->stateVO->pieces.push_back(entry);
        }
        context->injector().getInstance<SettingsUpdateSignal>()->dispatch(game);
        view = std::make_shared<PuzzleView>();
        static_cast<platform::display::Sprite&>(*engine.root()).addChild(view);
        loop->runFrame();
        http->respondToUrl(kPicture, ok(picturePng(1024, 768)));
        for (int i = 0; i < 5; ++i) loop->runFrame();
        http->respondToUrl(kPreview, ok(picturePng(512, 384)));
        for (int i = 0; i < 2000 && !view->buildComplete(); ++i) loop->runFrame();
        if (!view->buildComplete()) {
            std::fprintf(stderr, "the pieces were not built\n");
            std::exit(1);
        }
        // The tray slides in, the board zooms out; the menu stays open.
        for (int i = 0; i < 120; ++i) loop->runFrame();
    }
    ~Game() {
        view->removeFromParent(true);
        view.reset();
        loop->runFrame();
        context.reset();
        loaders.restore();
        std::filesystem::remove_all(storage);
    }

    void writeOtherSaves() {
        for (int g = 0; g < 100; ++g) {
            auto other = std::make_shared<SelectedPuzzleVO>();
            other->setId(std::to_string(1600000000000LL + g));
            other->puzzleItemVO = std::make_shared<PuzzleItemVO>();
            other->puzzleItemVO->storeKitProductID = "pm_other_" + std::to_string(g);
            other->stateVO = std::make_shared<PuzzleStateVO>();
            other->stateVO->difficulty = "1000";
            other->stateVO->time = "100";
            other->stateVO->pieces.resize(1000);
            platform::runtime::Files::writeText(SavePuzzleService::saveFileFor(other->id()),
                                                platform::runtime::Json::write(other->toJSON()));
        }
    }
};

void BM_GameFrame1000(benchmark::State& state) {
    Game game;
    auto& view = *game.view;
    if (!view.puzzleMenuView()->slider()->isOpen() || !view.puzzle()->timerRunning())
        state.SkipWithError("the menu is not open or the clock does not run");
    game.engine.render();  // uploads the textures outside the timed loop
    auto& canvas = *view.canvas();
    int i = 0;
    for (auto _ : state) {
        // The board moves a pixel and back, so that every frame is drawn whole.
        canvas.setX(canvas.x() + (i++ % 2 ? -1.0f : 1.0f));
        canvas.clamp();
        game.loop->runFrame();
        game.engine.render();
    }
    state.counters["draw_calls"] = game.engine.drawCallsLastFrame();
    state.counters["pieces"] = double(game.context->injector().getInstance<PuzzleModel>()->pieceVOs().size());
}

void BM_SaveAfterSnap1000(benchmark::State& state) {
    Game game;
    auto& puzzle = *game.view->puzzle();
    const auto file = SavePuzzleService::saveFileFor("1700000000000");
    for (auto _ : state) {
        // What the board sends after a snap; the mediator saves the game before it returns.
        PuzzleEvent snapped(PuzzleEvent::SAVE_PUZZLE_STATE);
        puzzle.dispatchEvent(snapped);
    }
    if (!std::filesystem::exists(file)) state.SkipWithError("no save was written");
    state.counters["file_kb"] = double(std::filesystem::file_size(file)) / 1024;
}

}  // namespace

BENCHMARK(BM_GameFrame1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAfterSnap1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
