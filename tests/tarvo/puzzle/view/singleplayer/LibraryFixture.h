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
#include "platform/runtime/Files.h"
#include "platform/services/RecordingAnalyticsClient.h"
#include "platform/wiring/ReleaseQueue.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/PuzzleAppContext.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/SavedGamesFixture.h"
#include "tarvo/puzzle/model/services/ImageFixture.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/singleplayer/CategoryItemView.h"
#include "tarvo/puzzle/view/singleplayer/CategoryView.h"
#include "tarvo/puzzle/view/singleplayer/SetItemView.h"
#include "tarvo/puzzle/view/social/SocialView.h"

namespace tarvo::puzzle::test {

// The app's real context under a plain root on a 1024 x 768 stage, with the shipped atlas
// and fonts, a catalogue from a fake content server, saved games written into the
// storage, previews answered by hand and analytics recorded. A library screen is added
// under the root as the navigator adds it, so it gets its mediator first.
class LibraryFixture : public ModelFixture {
protected:
    using Hit = platform::services::RecordingAnalyticsClient::Hit;

    static void SetUpTestSuite() {
        ASSERT_TRUE(widget_test::loadScreenMedia());
    }

    void SetUp() override {
        ModelFixture::SetUp();
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        Assets::getInstance().setContentScaleFactor(1);
        installedAnalytics = GoogleAnalyticsService::install(analytics);
        // As the root view does: screens take the logo and the back button from the registry.
        dorn::display::ScreenView::setTextureProvider(&Assets::getInstance());
        loaders = ImageLoaderRequest::install({http, &queue});
        stage = std::make_shared<platform::display::Stage>(1024, 768);
        touches = std::make_unique<platform::display::TouchProcessor>(*stage);
        root = std::make_shared<platform::display::Sprite>();
        AppServices services;
        services.transport = http;
        services.alert = alert;
        services.mainQueue = &queue;
        context = std::make_unique<PuzzleAppContext>(root.get(), services);
        stage->addChild(root);
        config = context->injector().getInstance<Config>();
        connections += context->injector().getInstance<NavigationSignal>()->add(
            [this](const std::string& id) { screenRequests.push_back(id); });
    }

    void TearDown() override {
        connections.disconnectAll();
        if (view) leave();
        context.reset();
        touches.reset();
        root.reset();
        stage.reset();
        releases.drain();
        loaders.restore();
        installedAnalytics.restore();
        dorn::display::ScreenView::setTextureProvider(nullptr);
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        ModelFixture::TearDown();
    }

    // Config's load chain with a catalogue of these puzzles ("pm_01" ... by default) and
    // the saved games of the storage.
    void loadCatalogue(const std::vector<Json::Value>& items) {
        // Later calls only read the save folder again.
        if (config->puzzleConfigVO()) return config->buildGetSavedFiles();
        config->init();
        http->respondToUrl(PuzzlePackService::catalogueUrl(), completed(serverReply(1, items)));
        drain();
    }
    void loadCatalogue(int count = 5) {
        std::vector<Json::Value> items;
        for (int i = 1; i <= count; ++i) items.push_back(serverItem("pm_0" + std::to_string(i)));
        loadCatalogue(items);
    }
    std::shared_ptr<PuzzleItemVO> catalogueItem(const std::string& id) const {
        for (const auto& item : config->puzzleConfigVO()->puzzles())
            if (item->storeKitProductID == id) return item;
        return nullptr;
    }
    // A saved game's file, as the game writes it.
    void writeSave(const std::string& id, const std::string& itemId, int pieces = 4, const std::string& time = "61") {
        auto game = makeGame(id, std::make_shared<PuzzleItemVO>(), pieces, time);
        game->puzzleItemVO->storeKitProductID = itemId;
        game->puzzleItemVO->category = "corvel";
        game->puzzleItemVO->language = {{"en", "Saved " + itemId}};
        writeStorage("save/" + id + ".json", platform::runtime::Json::write(game->toJSON()));
    }

    // A new library screen, added as the navigator adds each screen it shows.
    std::shared_ptr<CategoryView> visit() {
        view = std::make_shared<CategoryView>();
        root->addChild(view);
        return view;
    }
    void leave() {
        view->removeFromParent();
        view->destroy();
        view.reset();
        releases.drain();
    }

    void frame(double seconds = 1.0 / 60) {
        touches->advanceTime(seconds);
        platform::motion::Juggler::main().advanceTime(seconds);
        stage->advanceTime(seconds);
        releases.drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A finger down on (x, y) and up at (x + dx, y + dy), moving in between.
    void touch(float x, float y, float dx = 0, float dy = 0) {
        const int id = platform::display::TouchProcessor::MOUSE_ID;
        touches->beginTouch(id, x, y);
        frame();
        if (dx != 0 || dy != 0) {
            touches->moveTouch(id, x + dx, y + dy);
            frame();
        }
        touches->endTouch(id, x + dx, y + dy);
        frame();
    }
    // Near the top-left of what it shows: a button's label box may reach past its picture.
    void tap(const platform::display::DisplayObject& target) {
        const auto b = target.getBounds(nullptr);
        touch(b.x + std::min(b.width, 150.f) / 2, b.y + std::min(b.height, 200.f) / 2);
    }

    // The preview addresses asked for and not yet answered.
    std::vector<std::string> requested() const {
        std::vector<std::string> urls;
        for (const auto& [id, request] : http->pending()) urls.push_back(request.url);
        return urls;
    }
    void answerPreview(const std::string& url, int width = 227, int height = 250) {
        http->respondToUrl(url, completed(pngOf(width, height)));
        drain();
    }
    void failPreview(const std::string& url) {
        http->respondToUrl(url, completed("", 404));
        drain();
    }
    // Answers every preview request, one after the other, as the chain asks.
    void answerAllPreviews() {
        for (int i = 0; i < 200 && !requested().empty(); ++i) answerPreview(requested().front());
    }

    std::vector<Hit> events() const {
        std::vector<Hit> out;
        for (const auto& h : analytics->hits())
            if (h.kind == Hit::Kind::Event) out.push_back(h);
        return out;
    }
    bool sentEvent(const std::string& category, const std::string& action) const {
        for (const auto& h : events())
            if (h.name == category && h.action == action) return true;
        return false;
    }

    platform::wiring::ReleaseQueue releases;
    std::shared_ptr<platform::services::RecordingAnalyticsClient> analytics =
        std::make_shared<platform::services::RecordingAnalyticsClient>();
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> installedAnalytics;
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<platform::display::TouchProcessor> touches;
    std::shared_ptr<platform::display::Sprite> root;
    std::unique_ptr<PuzzleAppContext> context;
    std::shared_ptr<Config> config;
    std::shared_ptr<CategoryView> view;
    std::vector<std::string> screenRequests;
    platform::wiring::ConnectionSet connections;
};

}  // namespace tarvo::puzzle::test
