/*
 * Starts a whole application context on a stage with a recording alert and a fake transport, then
 * asks its injector for the models. It checks that repeated requests give the same instance and
 * that the models really use the facilities handed in, by looking at what the alert and the
 * transport recorded. Requests stay pending, since the queue is not drained here.
 */
#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/services/RecordingNativeAlert.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/PuzzleAppContext.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/services/DialogService.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"

namespace tarvo::puzzle {
namespace {

TEST(PuzzleAppContextModels, ConfigAndDialogServiceAreWiredOnceWithThePlatformFacilities) {
    platform::runtime::MainQueue queue;
    Assets::getInstance().setMainQueue(&queue);
    auto alert = std::make_shared<platform::services::RecordingNativeAlert>();
    auto http = std::make_shared<platform::runtime::FakeHttpTransport>(queue);
    {
        // The inner block ends the life of the stage, the root view and its context while the
        // queue, alert and transport still exist.
        auto stage = std::make_shared<platform::display::Stage>(1024, 768);
        AppServices services;
        services.transport = http;
        services.alert = alert;
        auto root = std::make_shared<InitView>(services);
        // Putting the root on the stage starts the context, so this has to come before instances
        // are asked for.
        stage->addChild(root);
        auto& injector = root->context().injector();

        auto config = injector.getInstance<Config>();
        EXPECT_EQ(config, injector.getInstance<Config>());
        std::vector<std::string> stages;
        int changes = 0;
        // Declared after stages and changes, which the listeners capture by reference, so the
        // connections are destroyed before them.
        platform::wiring::ConnectionSet connections;
        connections += injector.getInstance<ConfigLoadSignal>()->add([&](const std::string& s) { stages.push_back(s); });
        connections += injector.getInstance<ConfigChangedSignal>()->add([&] { ++changes; });

        // The catalogue client got the transport; the load signal runs its command.
        config->init();
        EXPECT_EQ(http->pending().size(), 1u);
        // The second call must not repeat anything: the two load stages are heard once each, and
        // the pending count of 2 further down leaves room for one catalogue request plus the
        // challenge list.
        config->init();
        EXPECT_EQ(stages, (std::vector<std::string>{"configLoadComplete", "savedFilesLoaded"}));
        // Picks a locale that differs from the current one, whichever that is, so that there is a
        // real change to signal.
        config->setLocale(config->locale() == "nl" ? "en" : "nl");
        EXPECT_EQ(changes, 1);

        // The DialogService was initialised with the alert facility.
        auto dialogs = injector.getInstance<DialogService>();
        EXPECT_EQ(dialogs, injector.getInstance<DialogService>());
        dialogs->showAlert("title", "", "OK");
        EXPECT_EQ(alert->shown().size(), 1u);

        // One game and challenge service, sending through the context's transport.
        auto games = injector.getInstance<TarvoGameAndChallengeService>();
        EXPECT_EQ(games, injector.getInstance<TarvoGameAndChallengeService>());
        games->listChallenges();
        // Stops the test on a wrong count, before back() is read.
        ASSERT_EQ(http->pending().size(), 2u);
        EXPECT_TRUE(http->pending().back().second.url.ends_with("/challenge/list"));
    }
    // Cleared after the block, because the registry outlives this local queue.
    Assets::getInstance().setMainQueue(nullptr);
}

}  // namespace
}  // namespace tarvo::puzzle
