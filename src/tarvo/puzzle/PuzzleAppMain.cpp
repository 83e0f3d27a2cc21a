/*
 * Brings the app up around one set of platform services: it installs them for code that isn't
 * injected, sizes the logical stage from the device screen, puts up the splash and creates the
 * engine with a factory for the root view. When the engine reports its context, the splash
 * countdown begins and the engine is started. From then on the application's activation signals
 * stop and resume the engine, juggler and scheduler together.
 */
#include "tarvo/puzzle/PuzzleAppMain.h"

#include "platform/display/NativeStage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Scheduler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/LogicalStage.h"
#include "tarvo/puzzle/PuzzleAppStartup.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

PuzzleAppMain::PuzzleAppMain(AppServices services)
    : _services(std::move(services)),
      _scheduler(*_services.scheduler),
      _loaders(ImageLoaderRequest::install({_services.transport, _services.mainQueue})),
      _juggler(platform::motion::Juggler::installMain(*_services.juggler)),
      _analytics(GoogleAnalyticsService::install(_services.analytics)) {
    // The optional services are installed only when given; each result is kept in a member so that
    // the installation lasts as long as this object.
    if (!_services.storageDirectory.empty())
        _storage = platform::runtime::Directories::installStorageDirectory(_services.storageDirectory);
    if (_services.random) _random = RandomSource::install(*_services.random);
    if (_services.urlOpener) _urlOpener = platform::runtime::UrlOpener::install(*_services.urlOpener);
    if (_services.deploySettings) _deploySettings = DeploySettings::install(*_services.deploySettings);
    Assets::getInstance().setMainQueue(_services.mainQueue);
    platform::display::NativeStage& nativeStage = *_services.nativeStage;
    platform::runtime::Application& application = *_services.application;
    const int fw = nativeStage.fullScreenWidth();
    const int fh = nativeStage.fullScreenHeight();

    // Decided against 1024 device pixels, before the logical size exists.
    _splash = std::make_unique<PuzzleAppStartup>(nativeStage, fw > AppConstants::APP_WIDTH);

    // A 2048 x 1536 screen gives 1024 x 768 here and a content scale factor of 2048 / 1024 = 2.
    // AppConstants must be set before the root view is staged, because InitView sizes its stage
    // from it.
    const auto logical = LogicalStage::forScreen(fw, fh);
    AppConstants::APP_WIDTH = logical.width;
    AppConstants::APP_HEIGHT = logical.height;
    const platform::display::Rect viewport{static_cast<float>(logical.viewportX), static_cast<float>(logical.viewportY),
                                           static_cast<float>(logical.viewportWidth),
                                           static_cast<float>(logical.viewportHeight)};
    const InitView::EngineView engineView{logical.contentScaleFactor(), logical.viewportWidth, logical.viewportHeight};

    // The factory copies _services when it runs, not now, so clients set after construction still
    // reach the root view. engineView is a local and is therefore captured by value.
    _engine = std::make_unique<platform::display::Engine>(
        nativeStage, [this, engineView] { return std::make_shared<InitView>(_services, engineView); }, viewport);
    _engine->setStageSize(static_cast<float>(logical.width), static_cast<float>(logical.height));
    // A desktop aid: Ctrl mirrors the pointer as a second finger.
    _engine->touchProcessor().setSimulateMultitouch(true);
    // Once only, so a context created again doesn't repeat the countdown or the start event.
    _connections += _engine->contextCreated.addOnce([this] { onContextCreated(); });

    // The app's tweens and delayed calls stop and go on with the engine.
    _connections += application.deactivated.add([this] {
        _engine->stop();
        _services.juggler->pause();
        _scheduler.pause();
    });
    _connections += application.activated.add([this] {
        _engine->start();
        _services.juggler->resume();
        _scheduler.resume();
    });
}

PuzzleAppMain::~PuzzleAppMain() {
    // The delayed splash call captures this and sits in a scheduler this object doesn't own, so it
    // is cancelled before the members go.
    _scheduler.cancelTarget(this);
    // The registry outlives the app; a later app hands it its own queue.
    Assets::getInstance().setMainQueue(nullptr);
}

InitView* PuzzleAppMain::root() const { return dynamic_cast<InitView*>(_engine->root().get()); }

void PuzzleAppMain::onContextCreated() {
    // Counted in frames, not time, whatever the atlas load is doing.
    _scheduler.delayFrames(10, [this] { _splash.reset(); }, this);
    if (GoogleAnalyticsService::isSupported())
        GoogleAnalyticsService::TrackEvent("Application", "Starting application");
    else
        trace("PuzzleAppMain :: onContextCreated :: analytics is not supported on this device");
    // The activation handler may have started the engine already.
    if (!_engine->isStarted()) _engine->start();
}

}  // namespace tarvo::puzzle
