/*
 * Plays whole games on the real puzzle screen in steps the test controls: nothing moves until
 * frame() runs the loop once, and picture replies and touches are handed in by the test. SetUp
 * joins loop, stage and app context and ends with "home" shown; open() then brings up the puzzle
 * view, buildAndSettle() answers its picture requests and runs frames until the pieces exist, and
 * tap() or dragFromTrayToItsPlace() play. Events from different sources land in one log, so a test
 * can compare their order. Helpers that use `view` or `opened` need open() first, and those that
 * use pieces need a finished build.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../model/services/ImageFixture.h"
#include "../WidgetFixture.h"
#include "TempFolder.h"
#include "dorn/display/ScreenView.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/RecordingNativeAlert.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/PuzzleAppContext.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/FakeSocialNetworkClient.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/model/services/SavePuzzleService.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/signals/PuzzleFinishedSignal.h"
#include "tarvo/puzzle/signals/SavePuzzleSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"
#include "tarvo/puzzle/view/puzzle/PuzzleView.h"
#include "tarvo/puzzle/view/puzzle/components/Puzzle.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/menu/MenuButton.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"
#include "tarvo/puzzle/view/puzzle/tray/PuzzleTray.h"

namespace tarvo::puzzle::test {

// Every analytics hit as one line of the shared log.
class LoggingAnalytics : public platform::services::AnalyticsClient {
public:
    // Keeps a reference, so the log has to outlive every holder of this client.
    explicit LoggingAnalytics(std::vector<std::string>& log) : _log(log) {}
    void trackScreen(const std::string& name) override { _log.push_back("page " + name); }
    // The optional third value is left out of the line, so tests compare category and action only.
    void trackEvent(const std::string& category, const std::string& action,
                    const std::optional<std::string>&) override {
        _log.push_back("analytics " + category + " " + action);
    }

private:
    std::vector<std::string>& _log;
};

// The app's real context on a 1024 x 768 stage, with the shipped atlas and fonts, a
// navigation view that shows "home" (an empty screen) and "puzzle", the frame loop in
// fixed steps of 1/60 s (its clock is the game's), a fake transport for the pictures, a
// recording alert, and one log of analytics, sounds, the finished signal and the saves.
// A game opens as the library opens one: SettingsUpdateSignal, then "puzzle".
class GameScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(widget_test::loadScreenMedia());
    }

    // A failed ASSERT returns from here at once; `loop` is then still null, which is what TearDown
    // looks at.
    void SetUp() override {
        ASSERT_TRUE(Assets::getTexture("puzzle_menu_home_logo_btn")) << "the homepage atlas did not load";
        platform::runtime::Directories::setStorageDirectory(storage);
        platform::runtime::DeviceInfo::setLanguageCode("en");
        // These settings are shared by the whole process, so each test puts them back to known
        // values before anything reads them.
        DeploySettings::current() = DeploySettings{};
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        Assets::getInstance().setContentScaleFactor(1);
        PuzzleDragLayer::currentScale = 1;
        installedAnalytics = GoogleAnalyticsService::install(std::make_shared<LoggingAnalytics>(log));

        loop = std::make_unique<platform::runtime::FrameLoop>(platform::runtime::FrameLoop::Mode::FixedStep);
        http = std::make_shared<platform::runtime::FakeHttpTransport>(loop->queue());
        // The loader gets the bare address of the loop's queue, so no picture may be requested
        // once the loop is gone.
        loaders = ImageLoaderRequest::install({http, &loop->queue()});
        stage = std::make_shared<platform::display::Stage>(1024, 768);
        touches = std::make_unique<platform::display::TouchProcessor>(*stage);
        // One frame handles touches, then tweens, then the stage. The lambdas reach `touches` and
        // `stage` through the fixture, so no frame may run after TearDown has reset either of
        // them.
        loop->addPhase([this](double dt) { touches->advanceTime(dt); });
        loop->addPhase([](double dt) { platform::motion::Juggler::main().advanceTime(dt); });
        loop->addPhase([this](double dt) { stage->advanceTime(dt); });

        root = std::make_shared<platform::display::Sprite>();
        AppServices services;
        services.transport = http;
        services.alert = alert;
        services.socialNetwork = socialNetwork;
        // Queue, scheduler and application are passed as plain addresses: the fixture owns them,
        // and the context has to go before the loop does.
        services.mainQueue = &loop->queue();
        services.scheduler = &loop->scheduler();
        services.application = &application;
        context = std::make_unique<PuzzleAppContext>(root.get(), services);
        stage->addChild(root);
        auto& injector = context->injector();
        config = injector.getInstance<Config>();
        config->buildLocales();
        config->buildAppSettings();
        puzzleModel = injector.getInstance<PuzzleModel>();
        socialModel = injector.getInstance<SocialModel>();
        // Records each requested screen id, whether or not the navigation view can show it.
        connections += injector.getInstance<NavigationSignal>()->add(
            [this](const std::string& id) { screenRequests.push_back(id); });
        connections += injector.getInstance<PuzzleFinishedSignal>()->add([this] { log.push_back("finished"); });
        // The time is copied into the line at the moment of the signal, so later play does not
        // change what the log says about this save.
        connections += injector.getInstance<SavePuzzleSignal>()->add([this](const std::shared_ptr<SelectedPuzzleVO>& game) {
            log.push_back("save " + game->stateVO->time);
            ++saves;
        });

        navigation = std::make_shared<NavigationView>();
        navigation->addScreen<dorn::display::ScreenView>("home");
        navigation->addScreen<PuzzleView>("puzzle");
        root->addChild(navigation);
        // Its tab bar shows "home" at the first frame, as at the start of the app.
        frames(2);
        EXPECT_EQ(navigation->activeScreenID(), "home");
    }

    void TearDown() override {
        // Goes first, so that signals sent while the screen closes no longer add to the log,
        // `saves` or `screenRequests`.
        connections.disconnectAll();
        if (!loop) return;  // the set-up stopped early
        if (navigation) navigation->removeFromParent(true);
        navigation.reset();
        // One more frame while context, stage and loop still exist, for work that closing the view
        // has left to the next step. From here on `view` points to nothing usable.
        frame();
        context.reset();
        touches.reset();
        root.reset();
        stage.reset();
        loop.reset();
        installedAnalytics.restore();
        loaders.restore();
    }

    // A game of the fixture's puzzle; `difficulty` empty: a new game from the library.
    std::shared_ptr<SelectedPuzzleVO> game(const std::string& difficulty = "") {
        auto g = std::make_shared<SelectedPuzzleVO>();
        g->puzzleItemVO = std::make_shared<PuzzleItemVO>();
        // Both picture sizes share one address, so a single answer serves whichever of them the
        // game asks for.
        g->puzzleItemVO->storeKitProductID = "pm_corvel_01";
        g->puzzleItemVO->puzzle_lores = kPicture;
        g->puzzleItemVO->puzzle_hires = kPicture;
        g->puzzleItemVO->preview_hint_hires = kPreview;
        // A fresh state for each call, so two games opened in one test do not share progress.
        g->stateVO = std::make_shared<PuzzleStateVO>();
        g->stateVO->difficulty = difficulty;
        return g;
    }

    // The library's way in; the view and its board object once it is on the stage, with
    // the sounds going to the log.
    PuzzleView& open(std::shared_ptr<SelectedPuzzleVO> g) {
        opened = g;
        context->injector().getInstance<SettingsUpdateSignal>()->dispatch(g);
        context->injector().getInstance<NavigationSignal>()->dispatch("puzzle");
        // Drops the "puzzle" request made just above; what a test finds here later was asked for
        // after the game opened.
        screenRequests.clear();
        frame();
        view = findView(*root);
        EXPECT_NE(view, nullptr);
        // Sounds are redirected only after the first frame, so one played while the view comes up
        // is not in the log.
        auto sound = [this](const std::string& name) { log.push_back("sound " + name); };
        view->playSound = sound;
        // The board object may not exist yet; its sounds are then not redirected.
        if (view->puzzle()) view->puzzle()->playSound = sound;
        return *view;
    }

    // The picture (and then its preview) arrive; a second game takes them from the disk cache.
    void answerPictures(int width = 600, int height = 400) {
        // The preview is answered after the picture has had three frames to arrive, because its
        // request follows from that.
        answer(kPicture, completed(pngOf(width, height)));
        frames(3);
        answer(kPreview, completed(pngOf(60, 40)));
        frames(3);
    }
    // Does nothing if no such request is waiting, which lets a game with cached pictures use the
    // same helpers. It returns right after responding, so the loop never goes on over a list that
    // the response may have changed.
    void answer(const std::string& url, platform::runtime::HttpResponse response) {
        for (const auto& [id, request] : http->pending())
            if (request.url == url) return http->respondToUrl(url, std::move(response));
    }
    void buildAndSettle(int width = 600, int height = 400) {
        answerPictures(width, height);
        // The build is spread over frames. The limit of 2000, about 33 seconds of game time, turns
        // a build that never ends into a failure instead of a hang.
        for (int i = 0; i < 2000 && !view->buildComplete(); ++i) frame();
        ASSERT_TRUE(view->buildComplete());
        // Time for movements that follow the build to come to rest, so that positions read
        // afterwards hold still.
        seconds(2);
    }

    void frame() { loop->runFrame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Rounds to the nearest frame: 0.51 s gives 30.6, plus a half 31.1, so 31 frames, where plain
    // truncation would give 30.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // Press and release get a frame each, so the processor sees them as two separate steps.
    void tap(platform::display::Point at) {
        touches->beginTouch(platform::display::TouchProcessor::MOUSE_ID, at.x, at.y);
        frame();
        touches->endTouch(platform::display::TouchProcessor::MOUSE_ID, at.x, at.y);
        frame();
    }
    // The middle of a menu button's hit area on the stage.
    platform::display::Point menuButton(const std::string& name) const {
        for (const auto& b : view->puzzleMenuView()->slider()->buttons())
            if (b->name() == name) {
                const auto r = b->hitArea()->getBounds(nullptr);
                return {r.x + r.width / 2, r.y + r.height / 2};
            }
        // Does not stop the test: the caller goes on with a default point.
        ADD_FAILURE() << "no menu button " << name;
        return {};
    }
    // The middle of the bounding box, which need not be the object's own origin.
    platform::display::Point centreOf(const platform::display::DisplayObject& o) const {
        const auto r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // Dereferences what it finds, so the pieces must be built and the id must belong to one of
    // them.
    PuzzlePiece& piece(int id) { return *PuzzlePiece::of(puzzleModel->getPieceById(id)); }
    // A finger takes the piece out of the tray and lets it go over its place on the board.
    void dragFromTrayToItsPlace(int id) {
        auto& p = piece(id);
        ASSERT_TRUE(p.inTray());
        const auto from = centreOf(p);
        const auto place = p.finalPlace();
        // The final place is in the piece layer's coordinates; converting it takes the board's
        // position and scale into account. Both ends are fixed before the touch begins, so the
        // layer must not move during the drag.
        const auto to = view->pieceLayer()->localToGlobal({float(place.x), float(place.y)});
        const int finger = platform::display::TouchProcessor::MOUSE_ID;
        touches->beginTouch(finger, from.x, from.y);
        frame();
        // Eight equal moves with a frame after each, the last exactly on the target: from x = 100
        // to 500 the finger passes 150, 200 and so on up to 500.
        for (int i = 1; i <= 8; ++i) {
            touches->moveTouch(finger, from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
            frame();
        }
        touches->endTouch(finger, to.x, to.y);
        frame();
    }

    std::filesystem::path saveFile() const { return SavePuzzleService::saveFolder() / (opened->id() + ".json"); }
    // A folder not yet created counts as no saves.
    std::size_t saveFileCount() const {
        return std::filesystem::exists(SavePuzzleService::saveFolder())
                   ? platform::runtime::Files::listDirectory(SavePuzzleService::saveFolder()).size()
                   : 0;
    }
    std::vector<std::string> logOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    // Depth first, returning the first match; null if the tree holds no puzzle view.
    static PuzzleView* findView(platform::display::DisplayObject& o) {
        if (auto* v = dynamic_cast<PuzzleView*>(&o)) return v;
        if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(&o))
            for (const auto& child : c->children())
                if (auto* v = findView(*child)) return v;
        return nullptr;
    }

    inline static const std::string kPicture = kServer + "pictures/game.png";
    inline static const std::string kPreview = kServer + "pictures/game_hint@2x.png";

    // Declared before `storage`, which is initialised from its path; members are built in this
    // order and destroyed in reverse.
    testutil::TempFolder folder{"pelmor-game"};
    const std::filesystem::path storage = folder.path();
    std::vector<std::string> log;
    int saves = 0;
    platform::runtime::Application application;
    std::unique_ptr<platform::runtime::FrameLoop> loop;
    std::shared_ptr<platform::runtime::FakeHttpTransport> http;
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> installedAnalytics;
    std::shared_ptr<platform::services::RecordingNativeAlert> alert =
        std::make_shared<platform::services::RecordingNativeAlert>();
    std::shared_ptr<FakeSocialNetworkClient> socialNetwork = std::make_shared<FakeSocialNetworkClient>();
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<platform::display::TouchProcessor> touches;
    std::shared_ptr<platform::display::Sprite> root;
    std::unique_ptr<PuzzleAppContext> context;
    std::shared_ptr<NavigationView> navigation;
    std::shared_ptr<Config> config;
    std::shared_ptr<PuzzleModel> puzzleModel;
    std::shared_ptr<SocialModel> socialModel;
    std::shared_ptr<SelectedPuzzleVO> opened;
    // Borrowed from the display tree, which owns it; set anew by each open().
    PuzzleView* view = nullptr;
    std::vector<std::string> screenRequests;
    platform::wiring::ConnectionSet connections;
};

}  // namespace tarvo::puzzle::test
