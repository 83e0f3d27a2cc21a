/*
 * Runs the complete application on a headless stage and checks two promises: time stands still
 * while the app is in the background, and two apps in one process keep their services apart. The
 * first test steps a game frame by frame and sends it application events. The second nests one app
 * inside the life of another and looks at what static calls such as Juggler::main() and
 * RandomSource::next() reach: the newest living app, then the earlier one again, and finally none.
 */
#include "tarvo/puzzle/PuzzleAppMain.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/sdl/SdlNativeStage.h"
#include "platform/services/RecordingAnalyticsClient.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/harness/DesktopGame.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/utils/RandomSource.h"

namespace tarvo::puzzle {
namespace {

// SDL copies the event into its queue, so the local variable may go. Nothing happens until a later
// frame reads it.
void sendApplicationEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

TEST(PuzzleAppMain, DeactivationHoldsTweensAndDelayedCallsUntilTheAppIsActiveAgain) {
    testutil::TempFolder storage;
    harness::LaunchOptions options;
    options.headless = true;
    options.storageDir = storage.path().string();
    std::string error;
    auto game = harness::DesktopGame::create(options, std::nullopt, error);
    ASSERT_TRUE(game) << error;
    auto& loop = game->loop();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) loop.runFrame();
    };
    frames(3);

    // One unit a frame, and a call half a second on.
    auto x = std::make_shared<double>(0);
    // Going from 0 to 60 in 1.0 second at 60 frames a second makes one unit a frame. The getter
    // and setter hold x by shared pointer, so the value lives as long as the tween needs it.
    platform::motion::Juggler::main().tween(x, 1.0).to([x] { return *x; }, [x](double v) { *x = v; }, 60);
    int activeFrames = 0;
    bool fired = false;
    loop.scheduler().delaySeconds(0.5, [&] { fired = true; });
    frames(6);
    activeFrames += 6;
    const double before = *x;
    // Shows that the tween was already moving; otherwise an unchanged value in the background
    // would prove nothing.
    EXPECT_GT(before, 0);

    sendApplicationEvent(SDL_APP_WILLENTERBACKGROUND);
    // Twice the delay of 0.5 seconds, so a call that counted background time would certainly have
    // fired by now.
    frames(60);  // a whole second in the background
    EXPECT_EQ(*x, before);
    EXPECT_FALSE(fired);

    sendApplicationEvent(SDL_APP_DIDENTERFOREGROUND);
    // Counts active frames alone. The limit of 60 ends the loop if the call never comes.
    while (!fired && activeFrames < 60) {
        loop.runFrame();
        ++activeFrames;
    }
    EXPECT_TRUE(fired);
    // 0.5 seconds * 60 = 30 frames, of which 6 ran before the break and about 24 after it; the 60
    // background frames must not appear in the sum.
    EXPECT_NEAR(activeFrames, 30, 2);  // half a second of the app being active
    EXPECT_GT(*x, before);

}

// An app with services of its own: screen, loop, juggler, transport, analytics client,
// storage folder, random source, web-page opener and deployment settings.
struct OwnApp {
    // The body runs when all members are built, so their addresses can be handed to the services.
    // The app keeps working with those members, so they must stay in place; the declared
    // destructor and the unique_ptr members rule out moving and copying an OwnApp.
    explicit OwnApp(std::filesystem::path storage) {
        std::string error;
        native = platform::sdl::SdlNativeStage::create({1024, 768, true, "app"}, error);
        // Throwing from the constructor means the destructor below does not run; the members built
        // so far are still destroyed.
        if (!native) throw std::runtime_error(error);
        AppServices services;
        services.nativeStage = native.get();
        services.application = &application;
        services.mainQueue = &loop.queue();
        services.scheduler = &loop.scheduler();
        services.juggler = &juggler;
        services.transport = http;
        services.analytics = analytics;
        // Takes the folder's last name, "first" or "second", to tell the servers apart. It must
        // stay before the next line, which moves storage away.
        deploy.contentServer = "http://127.0.0.1:9/" + storage.filename().string() + "/";
        services.storageDirectory = std::move(storage);
        services.random = &random;
        // Recording keeps the opened addresses in opener.recorded, so no browser is started.
        opener.mode = platform::runtime::UrlOpener::Mode::Recording;
        services.urlOpener = &opener;
        services.deploySettings = &deploy;
        app = std::make_unique<PuzzleAppMain>(std::move(services));
    }
    ~OwnApp() {
        // The app goes first, as it uses the other members. The queue is drained after that, so
        // whatever the teardown leaves in it is released while the loop and the native stage still
        // exist.
        app.reset();
        loop.releaseQueue().drain();
    }
    // A picture load as a view starts one, with no one listening.
    std::unique_ptr<ImageLoaderRequest> load() { return ImageLoaderRequest::load("http://127.0.0.1:9/p.png", {}); }

    std::unique_ptr<platform::display::NativeStage> native;
    // Must be declared before http, which is built from this loop's queue.
    platform::runtime::FrameLoop loop{platform::runtime::FrameLoop::Mode::FixedStep};
    platform::runtime::Application application;
    platform::motion::Juggler juggler;
    // A fixed seed gives both apps the same sequence, which the second test uses to see whose
    // generator was drawn from.
    std::mt19937 random{5};
    platform::runtime::UrlOpener::Setup opener;
    DeploySettings deploy;
    std::shared_ptr<platform::runtime::FakeHttpTransport> http =
        std::make_shared<platform::runtime::FakeHttpTransport>(loop.queue());
    std::shared_ptr<platform::services::RecordingAnalyticsClient> analytics =
        std::make_shared<platform::services::RecordingAnalyticsClient>();
    // Declared last, so it would be the first member destroyed even without the explicit reset.
    std::unique_ptr<PuzzleAppMain> app;
};

TEST(PuzzleAppMain, TwoAppsInOneProcessShareNoServices) {
    testutil::TempFolder folder;
    // Noted before any app exists, to compare with at the end when both are gone.
    const auto processStorage = platform::runtime::Directories::storageDirectory();
    const auto processContent = DeploySettings::current().contentServer;
    auto first = std::make_unique<OwnApp>(folder / "first");
    auto x = std::make_shared<double>(0);
    // The first app is the current one here, so main() means its juggler and the tween lands
    // there.
    platform::motion::Juggler::main().tween(x, 1.0).to([x] { return *x; }, [x](double v) { *x = v; }, 60);
    first->application.setActive(false);
    // Leaves one request pending with the first transport. It must still be exactly one after the
    // second app has started its own load.
    auto firstLoad = first->load();
    double fromSecond = -1;
    {
        OwnApp second(folder / "second");
        // The views of the second app animate, load and report through its own services,
        // and its models keep their files in its own folder.
        EXPECT_EQ(platform::runtime::Directories::storageDirectory(), folder / "second");
        EXPECT_EQ(DeploySettings::current().contentServer, "http://127.0.0.1:9/second/");
        EXPECT_EQ(&platform::motion::Juggler::main(), &second.juggler);
        // The tween belongs to the first juggler; finding it here would mean that the two share
        // one.
        EXPECT_FALSE(second.juggler.containsTweens(x.get()));
        EXPECT_TRUE(first->juggler.paused());
        EXPECT_FALSE(second.juggler.paused());
        auto secondLoad = second.load();
        EXPECT_EQ(first->http->pending().size(), 1u);
        EXPECT_EQ(second.http->pending().size(), 1u);
        GoogleAnalyticsService::TrackEvent("Second", "Start");
        EXPECT_EQ(second.analytics->hits().size(), 1u);
        EXPECT_TRUE(first->analytics->hits().empty());
        fromSecond = RandomSource::next();
        platform::runtime::UrlOpener::open("http://127.0.0.1:9/second");
        EXPECT_EQ(second.opener.recorded, std::vector<std::string>{"http://127.0.0.1:9/second"});
        EXPECT_TRUE(first->opener.recorded.empty());
        // The two are switched in opposite directions, so a shared pause state would show up in
        // one of the checks.
        second.application.setActive(false);
        EXPECT_TRUE(second.juggler.paused());
        first->application.setActive(true);
        EXPECT_FALSE(first->juggler.paused());
        EXPECT_TRUE(second.juggler.paused());
    }
    // The first app's own again once the second is gone.
    EXPECT_EQ(&platform::motion::Juggler::main(), &first->juggler);
    EXPECT_EQ(platform::runtime::Directories::storageDirectory(), folder / "first");
    EXPECT_EQ(DeploySettings::current().contentServer, "http://127.0.0.1:9/first/");
    // Both generators start from the same seed, so the first draw here equals the second app's
    // first draw, unless that one had already advanced this generator.
    EXPECT_EQ(RandomSource::next(), fromSecond);  // the same seed, and no draw of the second's taken from it
    EXPECT_TRUE(platform::runtime::UrlOpener::recorded().empty());
    EXPECT_TRUE(first->juggler.containsTweens(x.get()));
    GoogleAnalyticsService::TrackEvent("First", "Start");
    EXPECT_EQ(first->analytics->hits().size(), 1u);
    // The load is dropped before the app whose transport carries it.
    firstLoad.reset();
    first.reset();

    // Nothing of either is left for code outside an app.
    EXPECT_EQ(platform::runtime::Directories::storageDirectory(), processStorage);
    EXPECT_EQ(DeploySettings::current().contentServer, processContent);
    EXPECT_FALSE(platform::motion::Juggler::main().containsTweens(x.get()));
    EXPECT_FALSE(GoogleAnalyticsService::isSupported());
    // With no app alive there is no transport to load through, and that is reported as a logic
    // error.
    EXPECT_THROW(ImageLoaderRequest::load("http://127.0.0.1:9/p.png", {}), std::logic_error);
}

}  // namespace
}  // namespace tarvo::puzzle
