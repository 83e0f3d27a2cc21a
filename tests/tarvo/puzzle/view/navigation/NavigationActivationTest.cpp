/*
 * Checks what the navigation view does when the application comes to the foreground: a catalogue
 * check goes out, and a newer catalogue is reloaded behind an overlay that blocks the screen. The
 * fixture wires the view, its mediator, Config and the load command through a real injector, with
 * a fake transport as the server. A test usually caches a version, calls activate() to start a
 * check and answer() to finish it, then looks at the pending requests and the overlay. The last
 * test drives the overlay directly, without any activation.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "TempFolder.h"
#include "dorn/display/ScreenView.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/services/RecordingNativeAlert.h"
#include "platform/wiring/CommandMap.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/MediatorMap.h"
#include "tarvo/puzzle/controller/ConfigLoadCommand.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/navigation/NavigationMediator.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::HttpResponse;
using platform::runtime::Json;

// The item is the same in every reply, so the version number is what tells one catalogue from
// another.
HttpResponse catalogueReply(unsigned version) {
    return test::completed(test::serverReply(version, {test::serverItem("a")}));
}
using test::networkError;

// A screen that covers the stage, to show what the overlay keeps from it.
struct CoveredScreen : dorn::display::ScreenView {
    // The quad is as large as the stage, so a touch point finds this screen wherever no overlay
    // lies above it.
    CoveredScreen() { addChild(std::make_shared<platform::display::Quad>(1024, 768)); }
};

// The navigation view on a stage with its mediator, Config over a fresh storage folder
// with a fake content server, and an application to bring to the foreground.
class NavigationActivation : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        platform::runtime::Directories::setStorageDirectory(storage);
        platform::runtime::DeviceInfo::setLanguageCode("en");
        // These settings are shared by the whole process, so a fresh value keeps changes made by
        // another test out of this one.
        DeploySettings::current() = DeploySettings{};

        injector.mapSingleton<ConfigChangedSignal>();
        injector.mapSingleton<NavigationSignal>();
        commands.mapSignal<ConfigLoadSignal, ConfigLoadCommand>();
        injector.mapValue<platform::runtime::HttpTransport>(http);
        injector.mapValue<platform::services::NativeAlert>(alert);
        injector.mapValue(application);
        config = std::make_shared<Config>();
        // Config is made here and not by the injector, so it has to be given its dependencies by
        // hand. Mapping it afterwards lets injected classes work on the same object the test
        // inspects.
        injector.injectInto(*config);
        injector.mapValue(config);
        config->buildLocales();
        mediators.mapView<NavigationView, NavigationMediator>();

        view->addScreen<CoveredScreen>("home");
        mediators.viewAdded(view);
        stage->addChild(view);
        view->updateScreen("home");
    }
    // The test for a removed view has already taken these steps when this runs, so both removals
    // meet a view that is gone by then.
    void TearDown() override {
        view->removeFromParent();
        mediators.viewRemoved(view.get());
        releases.drain();
    }

    // Writes the catalogue a check compares against. A test that skips this call runs without a
    // cached catalogue.
    void cacheVersion(unsigned version) {
        ASSERT_TRUE(platform::runtime::Files::writeText(
            PuzzlePackService::cachePath(),
            Json::write({{"puzzles", Json::Value::array({test::serverItem("a")})}, {"version", version}})));
    }
    // Going inactive first makes the second call a real change to active, whatever state the
    // application was in.
    void activate() {
        application->setActive(false);
        application->setActive(true);
    }
    void answer(const HttpResponse& response) {
        http->respondToUrl(PuzzlePackService::catalogueUrl(), response);
        // Handling an answer can queue more work, so the queue is drained until it is empty. The
        // limit of 100 rounds keeps work that queues itself again from hanging the test. A request
        // sent on the way stays pending for the next answer().
        for (int i = 0; i < 100 && !queue.empty(); ++i) queue.drain();
    }
    std::size_t requests() const { return http->pending().size(); }
    // The point lies far from the middle of the stage, where the overlay's text stands, so with
    // the overlay up it meets the quad.
    platform::display::DisplayObject* underTheFinger() { return stage->hitTest({100, 700}); }
    // True only when the view holds none of the three parts and its child count is back at
    // childrenWithoutOverlay, which a test must record before any overlay can show.
    bool overlayGone() const {
        return !view->overlayQuad() && !view->overlayText() && !view->overlayIndicator() &&
               view->numChildren() == childrenWithoutOverlay;
    }

    testutil::TempFolder folder{"pelmor-nav"};
    const std::filesystem::path storage = folder.path();
    // The order of these members matters: the transport is built on the queue, and both maps on
    // the injector, so the queue and the injector must come first.
    platform::runtime::MainQueue queue;
    std::shared_ptr<platform::runtime::FakeHttpTransport> http =
        std::make_shared<platform::runtime::FakeHttpTransport>(queue);
    std::shared_ptr<platform::services::RecordingNativeAlert> alert =
        std::make_shared<platform::services::RecordingNativeAlert>();
    std::shared_ptr<platform::runtime::Application> application = std::make_shared<platform::runtime::Application>();
    platform::wiring::Injector injector;
    platform::wiring::CommandMap commands{injector};
    platform::wiring::MediatorMap mediators{injector};
    std::shared_ptr<Config> config;
    std::shared_ptr<NavigationView> view = std::make_shared<NavigationView>();
    int childrenWithoutOverlay = 0;
};

TEST_F(NavigationActivation, ANewerCatalogueReloadsBehindTheOverlayUntilTheChainEnds) {
    cacheVersion(1);
    childrenWithoutOverlay = view->numChildren();
    auto* screen = underTheFinger();
    ASSERT_NE(screen, nullptr);

    activate();
    activate();  // one check at a time
    ASSERT_EQ(requests(), 1u);
    // Version 2 against the cached 1 counts as newer. This answer ends the check and sends a
    // second request, the reload, which stays pending while the overlay is examined.
    answer(catalogueReply(2));

    ASSERT_TRUE(view->overlayQuad());
    EXPECT_EQ(underTheFinger(), view->overlayQuad().get());  // the screen gets no touch
    EXPECT_EQ(view->overlayText()->text(), config->getTextById(TextIDConstants::UPDATING_PUZZLES));
    EXPECT_TRUE(view->overlayIndicator()->isShowing());
    // Held here because the view lets go of its indicator when the overlay goes, and its disposal
    // is checked after that.
    auto indicator = view->overlayIndicator();
    EXPECT_EQ(requests(), 1u);  // the reload
    activate();                 // still reloading
    EXPECT_EQ(requests(), 1u);

    answer(catalogueReply(2));
    EXPECT_EQ(config->puzzleConfigVO()->version(), 2u);
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(indicator->isDisposed());
    EXPECT_EQ(underTheFinger(), screen);

    activate();  // the next activation checks again
    EXPECT_EQ(requests(), 1u);
}

// Version 3 against a cached 3 is the boundary: equal is not newer. Unlike the failed checks in
// the next test, this one was answered, so another activation may check again.
TEST_F(NavigationActivation, ACatalogueThatIsNotNewerShowsNothingAndFreesTheNextCheck) {
    cacheVersion(3);
    childrenWithoutOverlay = view->numChildren();
    activate();
    answer(catalogueReply(3));
    EXPECT_TRUE(overlayGone());
    EXPECT_EQ(requests(), 0u);  // no reload
    activate();
    EXPECT_EQ(requests(), 1u);
}

TEST_F(NavigationActivation, ACheckWithoutAnAnswerKeepsEveryLaterActivationFromChecking) {
    struct Case {
        const char* name;
        bool cached;
        HttpResponse reply;
    };
    // The case without a cache must come first. Both cases share one storage folder, and the file
    // written by cacheVersion() stays there.
    const Case cases[] = {{"no cached catalogue", false, catalogueReply(9)}, {"the fetch fails", true, networkError()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new view and Config. Checks blocked by the first case would otherwise
        // let the second pass without testing anything.
        TearDown();
        view = std::make_shared<NavigationView>();
        SetUp();
        if (c.cached) cacheVersion(1);
        childrenWithoutOverlay = view->numChildren();
        activate();
        answer(c.reply);
        EXPECT_TRUE(overlayGone());
        EXPECT_EQ(requests(), 0u);
        activate();
        EXPECT_EQ(requests(), 0u);
    }
}

TEST_F(NavigationActivation, ARemovedViewHearsNoActivation) {
    // With version 1 cached, an activation would send a request if the view were still listening,
    // so the zero below means something.
    cacheVersion(1);
    view->removeFromParent();
    mediators.viewRemoved(view.get());
    activate();
    EXPECT_EQ(requests(), 0u);
}

TEST_F(NavigationActivation, TheOverlayIsBuiltOnceAndTakenDownWhole) {
    childrenWithoutOverlay = view->numChildren();
    view->textUpdatingPuzzles = "Updating";
    view->showLoadingOverlay();
    auto quad = view->overlayQuad();
    auto text = view->overlayText();
    view->textUpdatingPuzzles = "Other";
    view->showLoadingOverlay();
    EXPECT_EQ(view->overlayQuad(), quad);
    EXPECT_EQ(view->numChildren(), childrenWithoutOverlay + 3);
    EXPECT_EQ(text->text(), "Updating");
    // Third from the top means the quad lies under its own text and indicator but above all other
    // children.
    EXPECT_EQ(view->getChildAt(view->numChildren() - 3).get(), quad.get());  // over everything else

    const auto covered = quad->getBounds(nullptr);
    EXPECT_EQ(covered.width, 1024);
    EXPECT_EQ(covered.height, 768);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.5f);
    const auto box = text->getBounds(nullptr);
    EXPECT_FLOAT_EQ(box.x + box.width / 2, 512);  // centred, 30 above the middle
    EXPECT_FLOAT_EQ(box.y + box.height / 2, 354);

    auto indicator = view->overlayIndicator();
    view->hideLoadingOverlay();
    view->hideLoadingOverlay();
    EXPECT_TRUE(overlayGone());
    EXPECT_EQ(quad->parent(), nullptr);
    EXPECT_EQ(text->parent(), nullptr);
    EXPECT_TRUE(indicator->isDisposed());

    view->showLoadingOverlay();
    // The old quad is still held by this test, so its address cannot be reused and a different
    // pointer proves a new object.
    EXPECT_NE(view->overlayQuad(), quad);  // a new set
    EXPECT_EQ(view->overlayText()->text(), "Other");
}

}  // namespace
}  // namespace tarvo::puzzle
