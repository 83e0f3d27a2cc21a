/*
 * Puts the desktop game together and runs it. create turns the launch options into a screen,
 * sound, a frame loop and services, builds PuzzleAppMain on them, and registers the input handler
 * and the frame phases. run then leaves control to the loop, which drives the rest through those
 * callbacks. In a scripted run a ScriptRunner steps at the end of the frame and calls back into
 * openPopup and openGame, which reach the app through its injector.
 */
#include "tarvo/puzzle/harness/DesktopGame.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/display/Engine.h"
#include "platform/display/NativeStage.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/CurlHttpTransport.h"
#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/services/BrowserWebView.h"
#include "platform/services/HttpSocialNetworkClient.h"
#include "platform/services/LocalPushClient.h"
#include "platform/services/LocalRatingClient.h"
#include "platform/services/RecordingWebView.h"
#include "platform/sdl/ApplicationEvents.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlNativeStage.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/StageNativeAlert.h"
#include "platform/sdl/TouchEvents.h"
#include "platform/sdl/WebViewModuleLoader.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/PuzzleAppContext.h"
#include "tarvo/puzzle/PuzzleAppMain.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/harness/ScriptRunner.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"
#include "tarvo/puzzle/view/puzzle/popup/NewPuzzlePopup.h"

namespace tarvo::puzzle::harness {

namespace {
// The embedded web view's module, built beside the program (src/CMakeLists.txt names it).
constexpr const char* kWebViewModule = "pelmor-webkit.so";
}  // namespace

// Users go before what they use: the runner works on the loop and the app's engine, and the app
// has pointers to the stage, queue and juggler owned here. The null check and the flag matter when
// create gives up for want of a screen, before there is a loop or sound.
DesktopGame::~DesktopGame() {
    _runner.reset();
    _app.reset();
    // What the app released (its whole display list) goes now, before the facilities below.
    if (_loop) _loop->releaseQueue().drain();
    if (_audio) Mix_CloseAudio();
}

// Works on a heap object from the start, because services and callbacks keep pointers to its
// members; returning the unique_ptr moves ownership, not the object.
std::unique_ptr<DesktopGame> DesktopGame::create(const LaunchOptions& options, std::optional<Script> script,
                                                 std::string& error) {
    std::unique_ptr<DesktopGame> game(new DesktopGame());
    game->_options = options;
    if (options.headless) {
        // SDL chooses its drivers when a subsystem is initialised, so this must come before the
        // screen and the audio are opened. The final 1 replaces a value already in the
        // environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The launch option wins over the preference folder. With neither, the path stays empty, and a
    // fallback for the social, push and rating files is picked further down.
    std::filesystem::path storage = options.storageDir;
    if (storage.empty()) storage = platform::sdl::SdlSystem::preferenceFolder().value_or("");
    if (auto locale = platform::sdl::SdlSystem::preferredLocale())
        platform::runtime::DeviceInfo::setSystemLanguage(locale->c_str());
    if (!options.locale.empty()) platform::runtime::DeviceInfo::setLanguageCode(options.locale);
    platform::runtime::DeviceInfo::setScreenSize(options.screenWidth, options.screenHeight);
    // Replaces the random_device start, so that the generator handed to the app gives the same
    // sequence on every run.
    if (options.seed) game->_random.seed(*options.seed);

    std::string deployError;
    const std::string deployPath =
        options.deployPath.empty() ? Assets::appPath("deploy.json").string() : options.deployPath;
    game->_deploy = DeploySettings::load(deployPath, deployError);
    if (!deployError.empty()) std::cerr << "pelmor: " << deployError << "; using built-in defaults\n";
    // Applied after the file is loaded, so the launch option wins. The merged settings reach
    // AppConstants before the app is built.
    if (!options.serverUrl.empty()) game->_deploy.useServer(options.serverUrl);
    game->_deploy.applyToAppConstants();

    platform::sdl::SdlNativeStage::Options screen;
    screen.fullScreenWidth = options.screenWidth;
    screen.fullScreenHeight = options.screenHeight;
    screen.headless = options.headless;
    game->_nativeStage = platform::sdl::SdlNativeStage::create(screen, error);
    if (!game->_nativeStage) return nullptr;

    // Sound is optional: a machine without an audio device plays silently.
    game->_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    // The mixer is tried only if SDL's audio subsystem came up, and _audio is true only if both
    // worked. The destructor closes the mixer on that flag.
    if (!game->_audio) trace(std::string("DesktopGame :: create :: audio unavailable: ") + SDL_GetError());

    using platform::runtime::FrameLoop;
    // Headless decides the mode, not the script: a scripted run in a window still goes in real
    // time.
    game->_loop = std::make_unique<FrameLoop>(options.headless ? FrameLoop::Mode::FixedStep : FrameLoop::Mode::RealTime);
    game->_loop->setRefreshRate(platform::sdl::SdlSystem::refreshRate());
    game->_events = std::make_unique<platform::sdl::EventPump>(*game->_loop);
    game->_application = std::make_unique<platform::runtime::Application>();
    game->_juggler = std::make_unique<platform::motion::Juggler>();
    auto http = std::make_shared<platform::runtime::CurlHttpTransport>(game->_loop->queue());
    game->_loop->addPoller([http] { http->pump(); });
    // Most of these are plain pointers to things the game object owns, so it must outlive the app.
    // The URL opener's browser and mode are filled in later, on the same object this points to.
    AppServices services;
    services.nativeStage = game->_nativeStage.get();
    services.application = game->_application.get();
    services.mainQueue = &game->_loop->queue();
    services.scheduler = &game->_loop->scheduler();
    services.juggler = game->_juggler.get();
    services.storageDirectory = storage;
    services.random = &game->_random;
    services.urlOpener = &game->_urlOpener;
    services.deploySettings = &game->_deploy;
    services.analytics = GoogleAnalyticsService::createClient(*http, game->_deploy);
    services.transport = http;
    // Headless and scripted runs record what the page would show; a window embeds it with
    // WebKit, or opens it in the system browser where WebKit cannot start.
    if (options.headless || script) {
        services.webViews = std::make_shared<platform::services::RecordingWebViewFactory>();
    } else {
        // The cast holds because the stage was made by SdlNativeStage::create above.
        auto* window = static_cast<platform::sdl::SdlNativeStage&>(*game->_nativeStage).window();
        auto webViews = std::make_shared<platform::sdl::LazyWebViewFactory>(
            platform::sdl::LazyWebViewFactory::besideProgram(kWebViewModule), window,
            [](const std::string& url) { platform::runtime::UrlOpener::open(url); },
            std::make_shared<platform::services::BrowserWebViewFactory>(), [](const std::string& why) {
                trace("DesktopGame :: webViews :: no embedded web view, pages open in the browser: " + why);
            });
        // The poller takes its copy before the pointer is moved into the services; afterwards
        // webViews is empty.
        game->_loop->addPoller([webViews] { webViews->pump(); });
        services.webViews = std::move(webViews);
    }
    game->_app = std::make_unique<PuzzleAppMain>(std::move(services));
    // Needs the app's stage, so it can't be made before the app and is handed over afterwards. The
    // social and rating clients share it.
    auto alert = std::make_shared<platform::sdl::StageNativeAlert>(
        game->_app->engine().stagePtr(), game->_loop->queue(),
        platform::sdl::StageNativeAlert::Style{"UbuntuBold", "UbuntuRegular", "UbuntuBold"});
    game->_app->setNativeAlert(alert);
    // The social session, the push token and the launch count live in the storage folder.
    const auto kept = storage.empty() ? platform::runtime::Directories::storageDirectory() : storage;
    const DeploySettings& deploy = DeploySettings::current();
    auto social = std::make_shared<platform::services::HttpSocialNetworkClient>(
        http, game->_loop->queue(), alert,
        platform::services::HttpSocialNetworkClient::Options{deploy.facebookGraphUrl, kept / "social" / "session.json",
                                                             options.socialUser});
    // A user named at launch is logged in from the start, as if the player had logged in
    // on an earlier run.
    if (!options.socialUser.empty()) {
        social->init(deploy.facebookAppId);
        // Compared after init, so a session that already belongs to this user is not logged in a
        // second time.
        if (social->userId() != options.socialUser) social->login(FacebookService::PERMISSIONS);
    }
    game->_app->setSocialClients(
        social,
        std::make_shared<platform::services::LocalPushClient>(game->_loop->queue(), kept / "push" / "token"),
        std::make_shared<platform::services::LocalRatingClient>(
            game->_loop->queue(), alert,
            platform::services::LocalRatingClient::Options{kept / "rating" / "launches.json", deploy.storeUrl, "iOS"}));

    // A bare pointer is enough for the callbacks below, since the loop and the event pump that
    // hold them belong to the game itself.
    auto* g = game.get();
    auto& engine = g->_app->engine();
    g->_events->addHandler([g, &engine](const SDL_Event& e) {
        platform::sdl::ApplicationEvents::apply(*g->_application, e);
        platform::sdl::TouchEvents::apply(engine.touchProcessor(), e);
        // Frames that change nothing are not drawn: a window uncovered or resized is.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            engine.invalidate();
    });
    // The order of adding matters: tweens set their values first, the engine's frame events
    // follow, and drawing shows the result of both.
    g->_loop->addPhase([g](double dt) { g->_juggler->advanceTime(dt); });
    g->_loop->addPhase([&engine](double dt) { engine.advanceTime(dt); });
    g->_loop->addPhase([g, &engine](double) {
        // Tweens and the engine advance even when no present is due; only drawing waits. presented
        // is called after render, so the loop learns of a frame only once it has been drawn.
        if (!g->_loop->presentDue()) return;
        engine.render();
        g->_loop->presented();
    });
    g->_urlOpener.browser = &platform::sdl::SdlSystem::openInBrowser;
    if (script) {
        g->_urlOpener.mode = platform::runtime::UrlOpener::Mode::Recording;
        // The three callbacks are the script's way to read the screen id, open a popup and start a
        // game. The runner must exist before its phase is added, as the phase uses it without a
        // null check. Being added last, step sees a frame after its updates and drawing.
        g->_runner = std::make_unique<ScriptRunner>(std::move(*script), *g->_loop, engine,
                                                    [g] { return g->activeScreenId(); },
                                                    [g](const std::string& kind) { return g->openPopup(kind); },
                                                    [g](const std::string& pieces) { return g->openGame(pieces); });
        g->_loop->addPhase([g](double) { g->_runner->step(); });
    }
    return game;
}

std::string DesktopGame::activeScreenId() const {
    auto* root = _app->root();
    return root && root->navigationView() ? root->navigationView()->activeScreenID() : std::string();
}

// Returns false for any other kind, and while the root, the Config mapping, the puzzle
// configuration or an unlocked puzzle is lacking. All checks come before the popup is made, so a
// refused call adds nothing to the stage.
bool DesktopGame::openPopup(const std::string& kind) {
    auto* root = _app->root();
    if (kind != "new-game" || !root) return false;
    auto& injector = root->context().injector();
    if (!injector.hasMapping<Config>()) return false;
    auto config = injector.getInstance<Config>();
    if (!config->puzzleConfigVO()) return false;
    const auto puzzles = config->puzzleConfigVO()->unlockedPuzzles();
    if (puzzles.empty()) return false;
    auto record = std::make_shared<SelectedPuzzleVO>();
    record->puzzleItemVO = puzzles.front();
    auto popup = std::make_shared<NewPuzzlePopup>(
        record, config->getTextById(TextIDConstants::BORDER_SNAPPING_TXT),
        config->getTextById(TextIDConstants::GEN_START_PUZZLE), config->getTextById(TextIDConstants::ROTATION_TXT),
        config->getTextById(TextIDConstants::ERROR_NO_INTERNET));
    popup->titleString = record->puzzleItemVO->storeKitProductID;
    popup->difficulty = config->difficulty();
    // Centred, then rounded to whole units: on a width of 1024, a popup 601 wide would go from
    // 211.5 to 212. The cast to float keeps the half that an integer division would drop.
    popup->setPosition(std::round((static_cast<float>(AppConstants::APP_WIDTH) - popup->POPUP_WIDTH) / 2),
                       std::round((static_cast<float>(AppConstants::APP_HEIGHT) - popup->POPUP_HEIGHT) / 2));
    _app->engine().stage().addChild(popup);
    return true;
}

// Makes the same readiness checks as openPopup, then starts the game without a popup. pieces goes
// into the state as given. True means that both signals were sent, not that the puzzle screen is
// already up.
bool DesktopGame::openGame(const std::string& pieces) {
    auto* root = _app->root();
    if (!root) return false;
    auto& injector = root->context().injector();
    if (!injector.hasMapping<Config>()) return false;
    auto config = injector.getInstance<Config>();
    if (!config->puzzleConfigVO() || config->puzzleConfigVO()->unlockedPuzzles().empty()) return false;
    auto game = std::make_shared<SelectedPuzzleVO>();
    game->puzzleItemVO = config->puzzleConfigVO()->unlockedPuzzles().front();
    game->stateVO = std::make_shared<PuzzleStateVO>();
    game->stateVO->difficulty = pieces;
    // Clears a friend left from an earlier game before the new one is announced.
    injector.getInstance<PuzzleModel>()->facebookFriendVO = nullptr;
    // Must precede the navigation signal, so that the game is selected by the time the puzzle
    // screen is asked for.
    injector.getInstance<SettingsUpdateSignal>()->dispatch(game);
    injector.getInstance<NavigationSignal>()->dispatch(NavigationConstants::PUZZLE);
    return true;
}

// Returns when the loop ends. The exit code is 1 only for a failed script; without a script there
// is no runner and it is 0.
int DesktopGame::run() {
    _loop->run(static_cast<std::uint64_t>(_options.maxFrames));
    return _runner && _runner->failed() ? 1 : 0;
}

}  // namespace tarvo::puzzle::harness
