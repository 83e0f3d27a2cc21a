// A look at the hints and the completion panel as a player sees them over the board, in
// four languages: the sample catalogue's puzzles and texts, their hint pictures fetched
// from the sample server through the disk image cache, the app's context giving the panel
// its texts, drawn on the GPU and saved as sheets of four scenes in
// build/media-preview/hints-<locale>.png, feedback.png and feedback-challenge.png (each
// scene on its own beside them).

#include <filesystem>
#include <functional>
#include <vector>

#include "IntegrationFixture.h"
#include "SampleCatalogue.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/display/Engine.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/sdl/SdlNativeStage.h"
#include "platform/sdl/TtfFont.h"
#include "platform/services/RecordingNativeAlert.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/PuzzleAppContext.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/SocialRecords.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"
#include "tarvo/puzzle/view/PreviewSheet.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackView.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"
#include "tarvo/puzzle/view/puzzle/popup/PuzzleHintPopup.h"

namespace fs = std::filesystem;
using namespace tarvo::puzzle;
namespace display = platform::display;
using platform::runtime::Json;

namespace {

// A language and the id of the puzzle shown in it.
struct Shot {
    const char* locale;
    const char* puzzle;
};
// The order matters: the tests below index their own arrays in parallel with this one, so times[1]
// and cases[1] belong to the Dutch scene. A new entry needs a partner in each of them.
constexpr Shot kShots[] = {{"en", "pm_windmills"}, {"nl", "pm_flower_garden"}, {"de", "pm_lighthouse"}, {"fr", "pm_nivol_02"}};

// The GPU stage is created once for the suite, while the server, the catalogue and everything
// drawn are made anew: SetUp prepares the first two, and each call of shoot builds its own engine,
// context and menu on the shared stage and takes them down again.
class HintsPreviewTest : public integration::IntegrationFixture {
protected:
    static void SetUpTestSuite() {
        platform::sdl::TtfFont::install();
        // On failure this stays null and nativeError holds the reason; SetUp then skips each test
        // instead of failing it.
        native = platform::sdl::SdlNativeStage::create({1024, 768, true, "hints"}, nativeError);
        if (!native) return;
        // shoot reads the rendered picture back through lastFrame(), so the frames have to be
        // kept.
        native->setRetainFrames(true);
        Assets::getInstance().setContentScaleFactor(1);
        Assets::getInstance().prepareAll();
        widget_test::loadHomepageAtlas();
    }
    // Released here because a static would otherwise live until the program exits, when other
    // statics may already be gone.
    static void TearDownTestSuite() { native.reset(); }

    void SetUp() override {
        IntegrationFixture::SetUp();
        // A skip in SetUp also keeps the test body from running, so shoot can dereference native
        // without a check.
        if (!native) GTEST_SKIP() << "no GPU stage: " << nativeError;
        // These are globals; they match the size of the native stage and of the viewport given to
        // the engine in shoot.
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        // A missing manifest reads as empty text, which does not parse, so the ASSERT below
        // catches both a missing and a broken file.
        const auto manifest =
            Json::parse(platform::runtime::Files::readText(serverContent / "pictures" / "manifest.json").value_or(""));
        ASSERT_TRUE(manifest) << "no sample pictures in the build";
        // The picture addresses start with the server's base address, so the fixture's SetUp must
        // have started the server before this point.
        catalogue = sample_server::SampleCatalogue::build(*manifest, server->baseUrl() + "pictures/", 1);
    }

    // Searches depth first through the packs and returns the first entry with that id, so a pack
    // is tested before the puzzles inside it. This function returns a value and cannot use ASSERT:
    // an unknown id is recorded as a failure and an empty item comes back, so callers never get
    // null.
    std::shared_ptr<PuzzleItemVO> item(const std::string& id) const {
        std::function<std::shared_ptr<PuzzleItemVO>(const Json::Value&)> find =
            [&](const Json::Value& list) -> std::shared_ptr<PuzzleItemVO> {
            for (const auto& entry : list) {
                if (entry.value("storeKitProductID", "") == id) {
                    auto vo = std::make_shared<PuzzleItemVO>();
                    vo->parseJSON(entry);
                    return vo;
                }
                if (entry.contains("pack_puzzles"))
                    if (auto inner = find(entry["pack_puzzles"])) return inner;
            }
            return nullptr;
        };
        auto found = find(catalogue["puzzles_and_packs"]);
        EXPECT_TRUE(found) << id;
        return found ? found : std::make_shared<PuzzleItemVO>();
    }

    // The menu's texts as the game screen fetches them.
    static SliderMenuText menuTexts(const Config& config) {
        SliderMenuText t;
        t.puzzleMenuHome = config.getTextById(TextIDConstants::GEN_HOME);
        t.puzzleMenuHelp = config.getTextById(TextIDConstants::GEN_HELP);
        t.puzzleMenuHint = config.getTextById(TextIDConstants::GEN_HINT);
        t.puzzleMenuCenter = config.getTextById(TextIDConstants::PUZZLE_MENU_CENTER);
        t.conceptCorvel = config.getTextById(TextIDConstants::EXPLANATION_CORVEL);
        t.conceptTesmar = config.getTextById(TextIDConstants::EXPLANATION_TESMAR);
        t.conceptBrisel = config.getTextById(TextIDConstants::EXPLANATION_BRISEL);
        return t;
    }

    // The game screen's menu over the wood in that language, with the slider open and the
    // puzzle's preview; `act` runs on it, and the last frame `seconds` later comes back.
    platform::bitmap::Picture shoot(const Shot& shot, const std::function<void(PuzzleMenuView&, PuzzleItemVO&)>& act,
                                    double seconds = 1.6) {
        // Each scene has its own engine, so nothing on the display list carries over from the one
        // before.
        display::Engine engine(*native, [] { return std::make_shared<display::Sprite>(); }, {0, 0, 1024, 768});
        engine.start();
        engine.advanceTime(0);
        auto& stage = engine.stage();
        // Added before root, so the wood lies behind the menu.
        stage.addChild(
            std::make_shared<RepeatingImage>(Assets::getTexture("BgWoodPattern"), display::Rect{0, 0, 1024, 768}));
        auto root = std::make_shared<display::Sprite>();
        AppServices services;
        services.transport = http;
        // The same queue that step drains; work posted to it runs only there or inside pumpUntil.
        services.mainQueue = &queue;
        services.alert = std::make_shared<platform::services::RecordingNativeAlert>();
        auto context = std::make_unique<PuzzleAppContext>(root.get(), services);
        stage.addChild(root);
        auto config = context->injector().getInstance<Config>();
        // The locales must exist before one is chosen, and both must happen before menuTexts reads
        // the strings, because it copies them for the current language.
        config->buildLocales();
        config->setLocale(shot.locale);
        // Set before act opens the panel. It is null except in the challenge test.
        context->injector().getInstance<SocialModel>()->currentChallenge = challenge;

        auto puzzle = item(shot.puzzle);
        // The board's preview is the picture the catalogue names, read from the server's folder.
        const auto previewFile = serverContent / "pictures" / fs::path(puzzle->preview_hint_hires).filename();
        auto bytes = platform::runtime::Files::readText(previewFile).value_or("");
        auto preview = platform::bitmap::PictureCodec::decode(bytes);
        EXPECT_TRUE(preview) << previewFile;
        // A preview that cannot be decoded has already been recorded as a failure; the menu is
        // then built with a null picture.
        auto menu = std::make_shared<PuzzleMenuView>(
            preview ? std::make_shared<platform::bitmap::Picture>(std::move(*preview)) : nullptr, 0.8);
        menu->sliderMenuTextObject = menuTexts(*config);
        root->addChild(menu);
        // Puts the slider straight at its open position, with no animation to wait for.
        menu->slider()->setX(PuzzleMenuSlider::OPEN_X);

        // One simulated frame. Replies and queued work come first, so that a picture which has
        // just arrived can be drawn in the same frame; then the tweens and the engine advance by
        // the same sixtieth of a second.
        auto step = [&] {
            http->pump();
            queue.drain();
            platform::motion::Juggler::main().advanceTime(1.0 / 60);
            engine.advanceTime(1.0 / 60);
        };
        act(*menu, *puzzle);
        // The hint picture arrives over the loopback.
        if (const auto& popup = menu->hintPopup(); popup && popup->picture()) {
            EXPECT_TRUE(pumpUntil([&] { return popup->picture()->isLoaded(); }));
        }
        // Counts frames, not wall time: 1.6 seconds give 96 steps. The count starts after the hint
        // picture has loaded, so a slow load does not shorten the animation.
        for (int i = 0; i < int(seconds * 60); ++i) step();
        engine.render();
        // Copied, since the stage keeps its own frame and the next scene renders over it. Without
        // a frame an empty picture is returned.
        platform::bitmap::Picture frame = native->lastFrame() ? *native->lastFrame() : platform::bitmap::Picture{};
        // Taken down from the inside out. The context was built on the raw pointer to root, so it
        // goes while the local shared pointer still keeps root alive.
        menu->dispose();
        stage.removeChildren(0, -1, true);
        context.reset();
        return frame;
    }

    // Numbering starts at 1: four scenes named hints-en become hints-en-1.png to hints-en-4.png,
    // with the sheet in hints-en.png.
    static void save(const std::vector<platform::bitmap::Picture>& scenes, const std::string& name) {
        const fs::path folder = fs::path(PELMOR_APP_DIR).parent_path() / "media-preview";
        for (std::size_t i = 0; i < scenes.size(); ++i)
            widget_test::savePreview(folder / (name + "-" + std::to_string(i + 1) + ".png"), scenes[i]);
        widget_test::savePreview(folder / (name + ".png"), widget_test::previewSheet(scenes));
    }

    // Rebuilt for each test, because its addresses depend on the server that was started.
    Json::Value catalogue;
    // The current challenge while the panel is shown.
    std::shared_ptr<SocialChallengeVO> challenge;
    static inline std::unique_ptr<platform::sdl::SdlNativeStage> native;
    static inline std::string nativeError;
};

TEST_F(HintsPreviewTest, EachHintInFourLanguages) {
    for (const auto& shot : kShots) {
        SCOPED_TRACE(shot.locale);
        std::vector<platform::bitmap::Picture> scenes;
        // Hints 2, 3 and 4 open a popup and hint 1 does not. Hint 1 comes last, so the fourth
        // scene of a sheet shows the menu without one, and shoot has no picture to wait for.
        for (int hint : {2, 3, 4, 1})
            scenes.push_back(shoot(shot, [&](PuzzleMenuView& menu, PuzzleItemVO& puzzle) {
                // During play the timer tab is out of sight.
                menu.startTimer();
                // The popup gets a copy, separate from the item that shoot holds.
                menu.showHint(std::make_shared<PuzzleItemVO>(puzzle), hint, shot.locale);
                EXPECT_EQ(menu.hintPopup() != nullptr, hint != 1);
            }));
        save(scenes, std::string("hints-") + shot.locale);
    }
}

TEST_F(HintsPreviewTest, TheCompletionPanelInFourLanguages) {
    const int times[] = {59, 3725, 754, 360000};
    std::vector<platform::bitmap::Picture> scenes;
    for (std::size_t i = 0; i < std::size(kShots); ++i)
        scenes.push_back(shoot(kShots[i], [&](PuzzleMenuView& menu, PuzzleItemVO&) {
            menu.startTimer();
            // Each language has its own time, paired by index: English gets 59 and French 360000.
            menu.feedback(times[i]);
            EXPECT_TRUE(menu.feedbackView());
        }));
    save(scenes, "feedback");
}

TEST_F(HintsPreviewTest, TheCompletionPanelOfAChallengeWonLostTiedAndOfTheInitiator) {
    constexpr std::int32_t kInitiator = 11, kPlayer = 22;
    // The side that looks at the panel, the winner's id and the line expected in the language of
    // the shot with the same index. A winner of 0 reads as a tie once the challenge is completed.
    struct Case {
        std::int32_t player, winner;
        const char* line;
    } cases[] = {{kPlayer, kPlayer, "You beat Alice!"},
                 {kPlayer, kInitiator, "Alice was deze keer sneller!"},
                 {kPlayer, 0, "Unentschieden gegen Alice!"},
                 {kInitiator, 0, "Vous avez défié Bob"}};
    std::vector<platform::bitmap::Picture> scenes;
    for (std::size_t i = 0; i < std::size(kShots); ++i) {
        // Assigned before shoot, which passes it to the context's SocialModel. Case 2 has player
        // 22, so its status is COMPLETED and winner 0 gives the German tie line; case 3 has player
        // 11, the initiator, so the status is OPPONENTCHALLENGED and the same 0 gives the French
        // line about having challenged Bob.
        challenge = tarvo::puzzle::test::aliceChallengesBob(
            cases[i].player, cases[i].player == kInitiator ? "OPPONENTCHALLENGED" : "COMPLETED", cases[i].winner);
        scenes.push_back(shoot(kShots[i], [&](PuzzleMenuView& menu, PuzzleItemVO&) {
            menu.startTimer();
            menu.feedback(754);
            // Guards the dereference below. A failure leaves only this lambda, so the scene is
            // still drawn and saved.
            ASSERT_TRUE(menu.feedbackView() && menu.feedbackView()->challengeField());
            EXPECT_EQ(menu.feedbackView()->challengeField()->text(), cases[i].line);
        }));
    }
    save(scenes, "feedback-challenge");
}

}  // namespace
