/*
 * Tests that a view added to the map gets a mediator, and that removing the view tears the
 * mediator down. The fixture maps the map itself, a log and a navigation signal into the injector,
 * and the mediators fetch what they need in inject() before onRegister() runs. On removal
 * onRemove() comes first, then the collected connections are dropped, and the mediator itself is
 * kept until the release queue drains. The shared log records this order, and most tests compare
 * it entry by entry.
 */
#include "platform/wiring/MediatorMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/wiring/ReleaseQueue.h"
#include "platform/wiring/Signal.h"

using platform::wiring::Injector;
using platform::wiring::Mediator;
using platform::wiring::MediatorMap;
using platform::wiring::ReleaseQueue;
using platform::wiring::Signal;

namespace {

// The virtual destructor makes the type polymorphic, so a view's exact class can be found through
// a base pointer.
struct DisplayObject {
    virtual ~DisplayObject() = default;
};
struct HomeView : DisplayObject {
    Signal<> closeRequested;
};
// Derives from a mapped class but is not mapped itself, to show that a base class's mapping is not
// inherited.
struct FancyHomeView : HomeView {};
// A second base first puts the DisplayObject part at an offset inside the view.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct TaggedView : Tagged, DisplayObject {};

class NavigationSignal : public Signal<std::string> {};

using Log = std::vector<std::string>;

struct HomeMediator : Mediator {
    std::shared_ptr<HomeView> view;
    std::shared_ptr<NavigationSignal> navigation;
    std::shared_ptr<Log> log;
    // Not owning: the shared pointer from the injector is dropped at once, and the fixture keeps
    // the map alive.
    MediatorMap* map = nullptr;

    void inject(Injector& injector) {
        navigation = injector.getInstance<NavigationSignal>();
        log = injector.getInstance<Log>();
        map = injector.getInstance<MediatorMap>().get();
    }
    // Needs both the view and the injected members set beforehand, as it dereferences them. The
    // listeners capture this, so their handles go into connections, which must be cleared before
    // the mediator is destroyed.
    void onRegister() override {
        log->push_back(std::string("register ") + (view ? "with view" : "without view"));
        connections += navigation->add([this](const std::string& screen) { log->push_back("heard " + screen); });
        // Leaving the screen from its own handler, then touching members: the mediator
        // must survive its own removal until the handler returns.
        connections += view->closeRequested.add([this] {
            map->viewRemoved(view.get());
            log->push_back("closed " + std::to_string(log->size()));
        });
    }
    void onRemove() override {
        log->push_back("remove");
        // The connections are still live here, so the mediator hears its own dispatch and logs
        // "heard while removing" after "remove".
        navigation->dispatch("while removing");
    }
};

struct TaggedMediator : Mediator {
    std::shared_ptr<TaggedView> view;
    std::shared_ptr<Log> log;
    void inject(Injector& injector) { log = injector.getInstance<Log>(); }
    void onRegister() override { log->push_back("tag " + std::to_string(view->tag)); }
};

struct MediatorMapTest : ::testing::Test {
    // Declared first, so it is destroyed last and is still there while the other members are torn
    // down.
    ReleaseQueue releases;
    Injector injector;
    std::shared_ptr<MediatorMap> map = std::make_shared<MediatorMap>(injector);
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<NavigationSignal> navigation = std::make_shared<NavigationSignal>();

    void SetUp() override {
        injector.mapValue(map);
        injector.mapValue(log);
        injector.mapValue(navigation);
        map->mapView<HomeView, HomeMediator>();
        map->mapView<TaggedView, TaggedMediator>();
    }

    // What the display layer does when a view arrives on the stage.
    void addToStage(const std::shared_ptr<DisplayObject>& view) {
        map->viewAdded(view);
        // Logged after viewAdded returns, so any "register" entry in front of it shows that the
        // mediator came first.
        log->push_back("view's own handling");
    }
};

TEST_F(MediatorMapTest, MediatorIsRegisteredWithItsViewBeforeTheViewsOwnHandling) {
    auto view = std::make_shared<HomeView>();

    addToStage(view);

    EXPECT_TRUE(map->hasMediatorFor(view.get()));
    EXPECT_EQ(*log, (Log{"register with view", "view's own handling"}));
}

TEST_F(MediatorMapTest, MappingIsByExactClass) {
    auto subclass = std::make_shared<FancyHomeView>();
    auto unmapped = std::make_shared<DisplayObject>();

    addToStage(subclass);
    addToStage(unmapped);

    EXPECT_FALSE(map->hasMediatorFor(subclass.get()));
    EXPECT_FALSE(map->hasMediatorFor(unmapped.get()));
    EXPECT_EQ(*log, (Log{"view's own handling", "view's own handling"}));
}

TEST_F(MediatorMapTest, ViewReachedThroughABaseAtAnOffsetGetsItsMediator) {
    std::shared_ptr<DisplayObject> view = std::make_shared<TaggedView>();
    // Confirms the premise: the base pointer differs from the start of the whole object, which is
    // what the cast to const void* yields. A map that mixed the two addresses would lose the view.
    ASSERT_NE(static_cast<const void*>(view.get()), dynamic_cast<const void*>(view.get()));

    addToStage(view);

    EXPECT_EQ(log->front(), "tag 7");
    EXPECT_TRUE(map->hasMediatorFor(view.get()));
    map->viewRemoved(view.get());
    EXPECT_FALSE(map->hasMediatorFor(view.get()));
}

TEST_F(MediatorMapTest, RemovalRunsOnRemoveThenDisconnectsEveryCollectedListener) {
    auto view = std::make_shared<HomeView>();
    addToStage(view);
    navigation->dispatch("a");

    map->viewRemoved(view.get());
    navigation->dispatch("b");
    // The view is still alive and can dispatch, but its handler was disconnected, so no "closed"
    // entry appears.
    view->closeRequested.dispatch();

    EXPECT_FALSE(map->hasMediatorFor(view.get()));
    EXPECT_EQ(*log, (Log{"register with view", "view's own handling", "heard a", "remove", "heard while removing"}));
    EXPECT_EQ(navigation->numListeners(), 0u);
    EXPECT_EQ(view->closeRequested.numListeners(), 0u);
}

TEST_F(MediatorMapTest, EachAdditionGetsANewMediatorAndRepeatedAddsDoNothing) {
    auto view = std::make_shared<HomeView>();
    addToStage(view);
    // The mediator is already there, so only the helper's own line is added, with no second
    // "register". The repeated viewRemoved below likewise adds no second "remove".
    addToStage(view);
    map->viewRemoved(view.get());
    map->viewRemoved(view.get());
    addToStage(view);
    navigation->dispatch("x");

    EXPECT_EQ(*log, (Log{"register with view", "view's own handling", "view's own handling", "remove",
                         "heard while removing", "register with view", "view's own handling", "heard x"}));
}

TEST_F(MediatorMapTest, MediatorRemovedByItsOwnHandlerLivesUntilTheReleaseQueueDrains) {
    auto view = std::make_shared<HomeView>();
    addToStage(view);
    std::weak_ptr<HomeView> viewHeld = view;

    view->closeRequested.dispatch();
    view.reset();

    // The size is read before the push: two entries from adding the view, then "remove" and "heard
    // while removing", make 4.
    EXPECT_EQ(log->back(), "closed 4");
    EXPECT_FALSE(viewHeld.expired()) << "a removed mediator keeps its view until released";
    // Draining destroys the mediator, which held the last reference to the view.
    releases.drain();
    EXPECT_TRUE(viewHeld.expired());
}

}  // namespace
