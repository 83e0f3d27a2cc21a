#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/services/RecordingAnalyticsClient.h"
#include "platform/services/LocalPushClient.h"
#include "platform/services/LocalRatingClient.h"
#include "platform/services/RecordingWebView.h"
#include "platform/wiring/ReleaseQueue.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/PuzzleAppContext.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/FakeSocialNetworkClient.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/home/HomeView.h"

namespace tarvo::puzzle::test {

// The app's real context under a plain root on a 1024 x 768 stage, with the shipped atlas
// and fonts, a fake content server, recorded analytics, web pages and web views, and the
// screen requests collected. Home screens are added under the root as the navigator would.
class HomeFixture : public ModelFixture {
protected:
    using Hit = platform::services::RecordingAnalyticsClient::Hit;

    static void SetUpTestSuite() {
        auto& assets = Assets::getInstance();
        assets.setContentScaleFactor(1);
        assets.prepareAll();
        ASSERT_TRUE(widget_test::loadHomepageAtlas());
    }

    void SetUp() override {
        ModelFixture::SetUp();
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        Assets::getInstance().setContentScaleFactor(1);
        installedAnalytics = GoogleAnalyticsService::install(analytics);
        // The social widget's pictures: packaged ones and the network's.
        loaders = ImageLoaderRequest::install({http, &queue});
        platform::runtime::UrlOpener::setMode(platform::runtime::UrlOpener::Mode::Recording);
        platform::runtime::UrlOpener::clearRecorded();

        stage = std::make_shared<platform::display::Stage>(1024, 768);
        touches = std::make_unique<platform::display::TouchProcessor>(*stage);
        root = std::make_shared<platform::display::Sprite>();
        AppServices services;
        services.transport = http;
        services.alert = alert;
        services.mainQueue = &queue;
        services.webViews = webViews;
        services.socialNetwork = socialNetwork;
        services.push = push;
        services.rating = rating;
        context = std::make_unique<PuzzleAppContext>(root.get(), services);
        stage->addChild(root);
        config = context->injector().getInstance<Config>();
        connections += context->injector().getInstance<NavigationSignal>()->add(
            [this](const std::string& id) { screenRequests.push_back(id); });
    }

    void TearDown() override {
        connections.disconnectAll();
        context.reset();
        touches.reset();
        root.reset();
        stage.reset();
        releases.drain();
        loaders.restore();
        installedAnalytics.restore();
        platform::runtime::UrlOpener::clearRecorded();
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        ModelFixture::TearDown();
    }

    // A new home screen, added as the navigator adds each screen it shows.
    std::shared_ptr<HomeView> visitHome() {
        auto home = std::make_shared<HomeView>();
        root->addChild(home);
        return home;
    }
    // Leaving home: the navigator takes the screen off and destroys it once the next one shows.
    void leave(const std::shared_ptr<HomeView>& home) {
        home->removeFromParent();
        home->destroy();
        releases.drain();
    }

    // The content server's answer to the pending catalogue request.
    void answerCatalogue(double version = 1) {
        http->respondToUrl(PuzzlePackService::catalogueUrl(),
                           completed(serverReply(version, {serverItem("pm_corvel_01")})));
        drain();
    }
    // The first visit of the run, once the catalogue has come.
    std::shared_ptr<HomeView> firstVisit() {
        auto home = visitHome();
        answerCatalogue();
        return home;
    }

    void frame(double seconds = 1.0 / 60) {
        touches->advanceTime(seconds);
        platform::motion::Juggler::main().advanceTime(seconds);
        stage->advanceTime(seconds);
        releases.drain();
    }
    // A finger down and up on the middle of an object, as a player taps it.
    void tap(const platform::display::DisplayObject& target) {
        const auto bounds = target.getBounds(nullptr);
        const float x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        touches->beginTouch(platform::display::TouchProcessor::MOUSE_ID, x, y);
        frame();
        touches->endTouch(platform::display::TouchProcessor::MOUSE_ID, x, y);
        frame();
    }

    std::vector<Hit> events() const {
        std::vector<Hit> out;
        for (const auto& h : analytics->hits())
            if (h.kind == Hit::Kind::Event) out.push_back(h);
        return out;
    }
    int pagesNamed(const std::string& name) const {
        int n = 0;
        for (const auto& h : analytics->hits()) n += h.kind == Hit::Kind::Screen && h.name == name;
        return n;
    }
    static const std::vector<std::string>& webPages() { return platform::runtime::UrlOpener::recorded(); }

    platform::wiring::ReleaseQueue releases;
    std::shared_ptr<platform::services::RecordingAnalyticsClient> analytics =
        std::make_shared<platform::services::RecordingAnalyticsClient>();
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> installedAnalytics;
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;
    // Nobody logged in; the push token kept in memory; launches counted in memory.
    std::shared_ptr<FakeSocialNetworkClient> socialNetwork = std::make_shared<FakeSocialNetworkClient>();
    std::shared_ptr<platform::services::LocalPushClient> push =
        std::make_shared<platform::services::LocalPushClient>(queue, std::filesystem::path());
    std::shared_ptr<platform::services::LocalRatingClient> rating = std::make_shared<platform::services::LocalRatingClient>(
        queue, alert, platform::services::LocalRatingClient::Options{});
    std::shared_ptr<platform::services::RecordingWebViewFactory> webViews =
        std::make_shared<platform::services::RecordingWebViewFactory>();
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<platform::display::TouchProcessor> touches;
    std::shared_ptr<platform::display::Sprite> root;
    std::unique_ptr<PuzzleAppContext> context;
    std::shared_ptr<Config> config;
    std::vector<std::string> screenRequests;
    platform::wiring::ConnectionSet connections;
};

}  // namespace tarvo::puzzle::test
