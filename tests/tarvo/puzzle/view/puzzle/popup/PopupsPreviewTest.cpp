// A look at the new-game and saved-game popups as a player sees them in the library's dim
// layer, with the sample pictures and the shipped texts, drawn on the GPU and saved as two
// sheets of four scenes in build/media-preview/popups-new.png and popups-saved.png (and
// each scene on its own beside them).

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/MainQueue.h"
#include "platform/sdl/SdlNativeStage.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/view/PreviewSheet.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/PopupOverlayView.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"
#include "tarvo/puzzle/view/puzzle/popup/NewPuzzlePopup.h"
#include "tarvo/puzzle/view/puzzle/popup/SavedPuzzlePopup.h"

namespace fs = std::filesystem;
using namespace tarvo::puzzle;
namespace display = platform::display;
using platform::runtime::Json;

namespace {

// The manifest lies here, and the picture names it lists are resolved against this folder while
// shoot() adds the popup.
const fs::path kPictures = PELMOR_BINARY_DIR "/sample/pictures";

// One sample scene as the catalogue lists it, its pictures read as packaged files.
struct Scene {
    std::shared_ptr<PuzzleItemVO> item;

    // Copies the entry with this id from the manifest into a new item. If the manifest cannot be
    // parsed or has no such id, the item stays blank but is never null, so callers may dereference
    // it. The loop does not stop at a match, so if an id were listed twice the later entry's
    // fields would win.
    static Scene named(const std::string& id) {
        const auto manifest = Json::parse(platform::runtime::Files::readText(kPictures / "manifest.json").value_or(""));
        Scene scene{std::make_shared<PuzzleItemVO>()};
        if (!manifest) return scene;
        for (const auto& entry : (*manifest)["scenes"]) {
            if (entry["id"] != id) continue;
            auto& item = *scene.item;
            item.storeKitProductID = id;
            item.category = entry["category"];
            for (const auto& [locale, title] : entry["title"].items()) item.language[locale] = title;
            item.preview_hint_hires = entry["files"]["preview_hint_hires"];
            item.puzzle_hires = entry["files"]["puzzle_hires"];
            item.puzzle_lores = entry["files"]["puzzle_lores"];
        }
        return scene;
    }
};

// The fields the library fills, from the shipped texts of one language.
struct Library {
    Config config;

    explicit Library(const std::string& locale) {
        config.buildLocales();
        config.setLocale(locale);
    }
    std::string text(const char* id) const { return config.getTextById(id); }
    static unsigned tabColor(const std::string& category) {
        return category == "tesmar" ? 2 : category == "brisel" ? 1 : 0;
    }
    // Builds a text id from prefix and category: "explanation_" with "brisel" gives
    // "explanation_brisel". An unknown category falls back to "corvel", in step with tabColor(),
    // which gives it 0.
    static std::string byCategory(const std::string& category, const char* prefix) {
        const bool known = category == "tesmar" || category == "brisel";
        return std::string(prefix) + (known ? category : "corvel");
    }
    void fill(PopupBase& popup, const PuzzleItemVO& item) const {
        popup.titleString = "PelMor " + item.category + ":\n" + item.titleFor(config.locale());
        popup.tabColor = tabColor(item.category);
    }
    // Takes the item twice: item is read for the title and category, while shared is moved into
    // the record and is empty afterwards. Both may be the same object, as in the test below.
    std::shared_ptr<NewPuzzlePopup> newGame(const PuzzleItemVO& item, std::shared_ptr<PuzzleItemVO> shared,
                                            const std::string& difficulty) const {
        auto game = std::make_shared<SelectedPuzzleVO>();
        game->puzzleItemVO = std::move(shared);
        auto popup = std::make_shared<NewPuzzlePopup>(game, text("border_snapping_txt"), text("gen_start_puzzle"),
                                                      text("rotation_txt"), text("error_no_internet"));
        fill(*popup, item);
        popup->conceptExplanationText = text(byCategory(item.category, "explanation_").c_str());
        popup->difficulty = difficulty;
        return popup;
    }
    std::shared_ptr<SavedPuzzlePopup> savedGame(const Scene& scene, const Json::Value& state) const {
        auto game = std::make_shared<SelectedPuzzleVO>();
        // The state goes through the record's own parser as JSON. The item is assigned after it,
        // so the parse cannot replace it.
        game->parseStateVOonlyForSavedGame({{"id", "1700000000000"}, {"stateVO", state}});
        game->puzzleItemVO = scene.item;
        auto popup = std::make_shared<SavedPuzzlePopup>(game);
        fill(*popup, *scene.item);
        popup->tagline = text(byCategory(scene.item->category, "tagline_").c_str());
        popup->continueText = text("gen_btn_continue");
        popup->deleteText = text("gen_btn_delete");
        popup->deleteConfirmText = text("delete_puzzle_confirmation_txt");
        popup->yesText = text("gen_yes_text");
        popup->noText = text("gen_no_text");
        return popup;
    }
};

// Makes the JSON of a saved game with the given number of pieces, all in the tray and each a
// cluster of its own. The percentage is stored as given and not worked out from the pieces, so a
// state with 1 has the same piece list as one with 0.42.
Json::Value savedState(int pieces, const char* time, double percentage) {
    Json::Value list = Json::Value::array();
    for (int i = 0; i < pieces; ++i)
        list.push_back({{"x", 0}, {"y", 0}, {"rotation", 0}, {"inTray", true}, {"id", i}, {"clusterId", i}});
    return {{"time", time}, {"difficulty", std::to_string(pieces)}, {"pieces", list}, {"percentageComplete", percentage},
            {"isRotation", true}, {"borderSnapping", true}};
}

class PopupsPreviewTest : public widget_test::WidgetTest {
protected:
    // One GPU stage for the suite: the atlas's textures live on the renderer that first drew them.
    static void SetUpTestSuite() {
        WidgetTest::SetUpTestSuite();
        // A failure leaves native null and the reason in nativeError, which SetUp() turns into a
        // skip, so a machine without a GPU does not fail the suite.
        native = platform::sdl::SdlNativeStage::create({1024, 768, true, "popups"}, nativeError);
        if (native) native->setRetainFrames(true);
    }
    // Released here and not left to static destruction, which would come only as the program
    // exits.
    static void TearDownTestSuite() { native.reset(); }
    void SetUp() override {
        WidgetTest::SetUp();
        if (!native) GTEST_SKIP() << "no GPU stage: " << nativeError;
        if (!fs::exists(kPictures / "manifest.json")) GTEST_SKIP() << "no sample pictures in the build";
    }

    // Shows the popup centred in the dim layer over the library's wood, runs `then` once
    // its preview is in, and returns a copy of the last frame `seconds` later.
    platform::bitmap::Picture shoot(const std::shared_ptr<PopupBase>& popup, const std::function<void(PopupBase&)>& then = {},
                       double seconds = 1.5) {
        // Each shot gets a new engine and so an empty stage, while the native stage under it is
        // shared by the suite.
        display::Engine engine(*native, [] { return std::make_shared<display::Sprite>(); }, {0, 0, 1024, 768});
        engine.start();
        platform::runtime::MainQueue queue;
        // With a null transport no picture can come over HTTP, so they all have to be local files.
        // The services point at the local queue, so they are put back before the function returns.
        auto loaders = ImageLoaderRequest::install({nullptr, &queue});
        engine.advanceTime(0);
        auto& stage = engine.stage();
        stage.addChild(
            std::make_shared<RepeatingImage>(Assets::getTexture("BgWoodPattern"), display::Rect{0, 0, 1024, 768}));
        auto overlay = std::make_shared<PopupOverlayView>();
        stage.addChild(overlay);
        // The cast keeps the division in floating point. A popup of 800 by 700 lands at (112, 34).
        popup->setPosition((1024 - float(popup->POPUP_WIDTH)) / 2, (768 - float(popup->POPUP_HEIGHT)) / 2);
        // The previews are packaged files of the sample folder; the spinner's picture is the app's.
        Assets::getTexture(AssetNameConstants::LOADER_IMAGE);
        // The switch covers only the addChild() call, in which the popup looks up its pictures.
        // The spinner's texture is fetched before it, and the old directory is back before the
        // first step, so later lookups find the app's own files.
        const auto appDir = platform::runtime::Directories::applicationDirectory();
        platform::runtime::Directories::setApplicationDirectory(kPictures);
        overlay->addChild(popup);
        platform::runtime::Directories::setApplicationDirectory(appDir);
        // One frame of 1/60 second. The queue goes first, so a picture that has just loaded
        // reaches the popup before the tweens and the stage move on.
        auto step = [&] {
            queue.drain();
            platform::motion::Juggler::main().advanceTime(1.0 / 60);
            engine.advanceTime(1.0 / 60);
        };
        // Ten frames let the preview arrive before `then` acts on the popup.
        for (int i = 0; i < 10; ++i) step();
        // Empty by default, and calling an empty std::function would throw.
        if (then) then(*popup);
        // 1.5 seconds make 90 frames and 2 seconds 120, time for fades and for whatever `then`
        // started.
        for (int i = 0; i < int(seconds * 60); ++i) step();
        engine.render();
        // Copied, because the next shot draws on the same native stage. Without a frame the result
        // is an empty picture.
        platform::bitmap::Picture frame = native->lastFrame() ? *native->lastFrame() : platform::bitmap::Picture{};
        // Disposes of the popup while the engine, the queue and the loaders it may use still
        // exist.
        stage.removeChildren(0, -1, true);
        loaders.restore();
        return frame;
    }

    // The sheet NAME.png, and each scene at full size as NAME-1.png to NAME-4.png.
    static void save(const std::vector<platform::bitmap::Picture>& scenes, const std::string& name) {
        const fs::path folder = PELMOR_BINARY_DIR "/media-preview";
        // File numbers start at 1, so the first scene of "popups-new" becomes popups-new-1.png.
        for (std::size_t i = 0; i < scenes.size(); ++i)
            widget_test::savePreview(folder / (name + "-" + std::to_string(i + 1) + ".png"), scenes[i]);
        widget_test::savePreview(folder / (name + ".png"), widget_test::previewSheet(scenes));
    }

    static inline std::unique_ptr<platform::sdl::SdlNativeStage> native;
    static inline std::string nativeError;
};

}  // namespace

TEST_F(PopupsPreviewTest, NewGamePopupInFourLanguages) {
    struct Shot {
        const char* locale;
        const char* scene;
        const char* difficulty;
    } shots[] = {{"en", "pm_windmills", "54"}, {"nl", "pm_night_village", "150"}, {"de", "pm_harbour", "1000"},
                 {"fr", "pm_castle", "96"}};
    std::vector<platform::bitmap::Picture> scenes;
    for (const auto& shot : shots) {
        const Library library(shot.locale);
        const auto scene = Scene::named(shot.scene);
        auto popup = library.newGame(*scene.item, scene.item, shot.difficulty);
        // The rotation switch turned off in one of them, as a player would.
        scenes.push_back(shoot(popup, [&](PopupBase&) {
            // Sends the button's event directly, so no tap position is needed; true lets it bubble
            // up to the popup. shoot() calls this before it returns, so capturing popup and shot
            // by reference holds.
            if (std::string(shot.locale) == "de") popup->rotationSwitch().on->dispatchEventWith("triggered", true);
        }));
    }
    save(scenes, "popups-new");
}

TEST_F(PopupsPreviewTest, SavedGamePopupUnfinishedFinishedAndAsking) {
    std::vector<platform::bitmap::Picture> scenes;
    // Opens the delete question. The cast is unchecked, so this may only be passed along with a
    // popup from savedGame().
    auto ask = [](PopupBase& popup) {
        static_cast<SavedPuzzlePopup&>(popup).deleteButton()->dispatchEventWith("triggered", true);
    };
    {
        const Library library("en");
        scenes.push_back(shoot(library.savedGame(Scene::named("pm_countryside"), savedState(150, "3725", 0.42))));
    }
    {
        const Library library("nl");
        scenes.push_back(shoot(library.savedGame(Scene::named("pm_flower_garden"), savedState(54, "360000", 1))));
    }
    {
        const Library library("de");
        // Nearly finished: 0.996 would round to 100 as a whole percentage although the game is not
        // complete. The two asking scenes run for 2 seconds, so the question has longer to settle
        // before the frame is taken.
        scenes.push_back(
            shoot(library.savedGame(Scene::named("pm_lighthouse"), savedState(504, "59", 0.996)), ask, 2));
    }
    {
        const Library library("fr");
        scenes.push_back(shoot(library.savedGame(Scene::named("pm_market"), savedState(1000, "7384", 1)), ask, 2));
    }
    save(scenes, "popups-saved");
}
