/*
 * Follows the life of the application context together with its root view: it starts when the root
 * reaches the stage, gives views their mediators while they are there, and goes away with the
 * root. A fixture supplies the queues, a stage and a root view that is not yet added, so a test
 * decides when the context starts. Further tests send a navigation signal through to the navigator
 * and follow textures from the registry into a screen and back.
 */
#include "tarvo/puzzle/PuzzleAppContext.h"

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/runtime/MainQueue.h"
#include "platform/wiring/ReleaseQueue.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"

using namespace tarvo::puzzle;

namespace {

// A navigation view whose screen requests are recorded instead of shown.
class RecordingNavigationView : public NavigationView {};

// Members are destroyed in reverse order: the root and the stage go first, while both queues still
// exist. The destructor body runs before that, so the registry has let go of the queue by the time
// it dies.
struct Fixture {
    Fixture() { Assets::getInstance().setMainQueue(&queue); }
    ~Fixture() { Assets::getInstance().setMainQueue(nullptr); }
    platform::wiring::ReleaseQueue releases;
    platform::runtime::MainQueue queue;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    std::shared_ptr<InitView> root = std::make_shared<InitView>();
};

}  // namespace

TEST(PuzzleAppContext, StartsWhenTheRootReachesTheStageAndGivesItsMediator) {
    Fixture f;
    auto& context = f.root->context();
    EXPECT_FALSE(context.started());
    f.stage->addChild(f.root);
    EXPECT_TRUE(context.started());
    EXPECT_TRUE(context.mediatorMap().hasMediatorFor(f.root.get()));
    // Signals are single instances.
    EXPECT_EQ(context.injector().getInstance<NavigationSignal>(), context.injector().getInstance<NavigationSignal>());
}

TEST(PuzzleAppContext, NavigationViewGetsItsMediatorOnlyWhileOnTheStage) {
    Fixture f;
    f.stage->addChild(f.root);
    auto& context = f.root->context();

    auto nav = std::make_shared<NavigationView>();
    // Adding below the root is enough, since the root is already on the stage.
    f.root->addChild(nav);
    EXPECT_TRUE(context.mediatorMap().hasMediatorFor(nav.get()));

    // Mapping is by exact class.
    auto sub = std::make_shared<RecordingNavigationView>();
    f.root->addChild(sub);
    EXPECT_FALSE(context.mediatorMap().hasMediatorFor(sub.get()));

    nav->removeFromParent();
    // The mediator is gone at once, without waiting for the release queue to be drained.
    EXPECT_FALSE(context.mediatorMap().hasMediatorFor(nav.get()));
    f.releases.drain();
}

// There are no expectations here: the test passes when a view can still be added to and removed
// from the stage without the stage calling into the destroyed context.
TEST(PuzzleAppContext, AStageThatOutlivesTheRootViewForgetsItsContext) {
    Fixture f;
    f.stage->addChild(f.root);
    f.root->removeFromParent();
    f.root.reset();  // the context goes with its view
    auto later = std::make_shared<NavigationView>();
    f.stage->addChild(later);
    later->removeFromParent();
}

TEST(PuzzleAppContext, AnAtlasThatArrivesAfterTheRootViewWentIsDropped) {
    Fixture f;
    f.stage->addChild(f.root);  // starts loading the homepage atlas
    // The root has to go before the queue is first drained, otherwise the atlas would arrive while
    // its view still exists.
    f.root->removeFromParent();
    f.root.reset();
    f.releases.drain();
    // Stops as soon as the queue is empty, and after twenty passes at the latest, so work that
    // keeps queuing itself fails the check below and does not hang the test.
    for (int i = 0; i < 20 && !f.queue.empty(); ++i) f.queue.drain();
    EXPECT_TRUE(f.queue.empty());
}

TEST(PuzzleAppContext, NavigationSignalReachesTheNavigator) {
    Fixture f;
    f.stage->addChild(f.root);
    struct Screen : dorn::display::ScreenView {};
    auto nav = std::make_shared<NavigationView>();
    nav->addScreen<Screen>("home");
    nav->addScreen<Screen>("categorie");
    f.root->addChild(nav);

    auto signal = f.root->context().injector().getInstance<NavigationSignal>();
    signal->dispatch("categorie");
    // The hidden tab bar asks for "home" only when first drawn, which has not happened.
    EXPECT_EQ(nav->activeScreenID(), "categorie");
    // The first frame draws the tab bar, whose request for "home" replaces the screen chosen by
    // the signal.
    f.stage->advanceTime(1.0 / 60);
    EXPECT_EQ(nav->activeScreenID(), "home");

    nav->removeFromParent();
    // The navigator stands on "home", so a signal that still got through would be visible as a
    // change to "categorie".
    signal->dispatch("categorie");  // no mediator hears it any more
    EXPECT_EQ(nav->activeScreenID(), "home");
}

TEST(InitView, ScreensTakeTheirTexturesFromTheAssetRegistry) {
    Fixture f;
    f.stage->addChild(f.root);  // the root prepares the registry
    // The using declarations make the two inherited methods callable from the test.
    struct Screen : dorn::display::ScreenView {
        using ScreenView::getTexture;
        using ScreenView::trashTextures;
    } screen;

    auto loader = screen.getTexture("LoaderImage");
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader, Assets::getTexture("LoaderImage"));
    EXPECT_FALSE(screen.getTexture("no_such_texture"));
    const std::string used = screen.usedTextures();
    // rfind with position 0 can match at the start alone, so this is a test for the prefix.
    EXPECT_EQ(used.rfind("Used Textures for ", 0), 0u) << used;
    EXPECT_NE(used.find("\n\tName: LoaderImage, Texture: "), std::string::npos) << used;
    // A name is listed once it has been asked for, even if there was no texture for it.
    EXPECT_NE(used.find("\n\tName: no_such_texture, Texture: "), std::string::npos) << used;

    // Trashing disposes what the screen took and drops it from the registry, which makes
    // the picture anew on the next request.
    screen.trashTextures();
    // Disposing the texture leaves the object readable through loader, so its state can still be
    // checked.
    EXPECT_TRUE(loader->isDisposed());
    auto again = Assets::getTexture("LoaderImage");
    ASSERT_TRUE(again);
    EXPECT_NE(again, loader);
    // The new texture was requested from the registry and not through the screen, so the screen's
    // own list stays empty.
    EXPECT_EQ(screen.usedTextures().find("\n\t"), std::string::npos);
}
