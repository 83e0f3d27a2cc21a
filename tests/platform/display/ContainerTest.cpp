/*
 * Checks the rules of the display tree: child order, parent links, the events and hooks raised
 * when objects join or leave a stage, frame events, disposal, change counters and hit testing.
 * Many tests give the objects names and let listeners write those names into a list, so that a
 * whole sequence is compared at once. That makes the order of the notifications part of what is
 * fixed here, not just the fact that they arrive. Several tests change the tree from inside a
 * listener, while the container is still working through its children.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/ReleaseQueue.h"

using namespace platform::display;

namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Lists the children from back to front, since a later child lies over an earlier one.
std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (auto& child : c.children()) out.push_back(child->name());
    return out;
}

TEST(Container, ChildListOperations) {
    auto c = std::make_shared<Sprite>();
    auto a = named("a"), b = named("b"), d = named("d");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 1);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"a", "d", "b"}));
    // A negative index counts from the end, so -1 is the last child.
    EXPECT_EQ(c->getChildAt(-1), b);
    EXPECT_EQ(c->getChildByName("d"), d);
    EXPECT_EQ(c->getChildIndex(b.get()), 2);

    // Moving a from 0 to 2 closes the gap it leaves: a, d, b becomes d, b, a.
    c->setChildIndex(a.get(), 2);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"d", "b", "a"}));
    c->swapChildren(d.get(), a.get());
    EXPECT_EQ(names(*c), (std::vector<std::string>{"a", "b", "d"}));
    c->addChild(a);  // already a child: moves to the front
    EXPECT_EQ(names(*c), (std::vector<std::string>{"b", "d", "a"}));
    c->sortChildren([](const DisplayObject& l, const DisplayObject& r) { return l.name() < r.name(); });
    EXPECT_EQ(names(*c), (std::vector<std::string>{"a", "b", "d"}));

    // None of these refused calls may alter the list; the removal further down still finds a, b,
    // d.
    EXPECT_THROW(c->addChildAt(named("x"), 9), std::out_of_range);
    // There are three children, so 3 is the first index past the end.
    EXPECT_THROW(c->getChildAt(3), std::out_of_range);
    // Letting an ancestor in as a child would close the tree into a ring, with no top to climb to.
    EXPECT_THROW(a->addChild(c), std::invalid_argument);  // an ancestor
    EXPECT_THROW(c->addChild(c), std::invalid_argument);
    // Removing an object that is not a child is no error: the answer is null.
    EXPECT_EQ(c->removeChild(named("stranger")), nullptr);

    // Both ends of the range are included, so 0 to 1 takes out a and b and leaves d. The true
    // disposes of what is removed.
    c->removeChildren(0, 1, true);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"d"}));
    EXPECT_TRUE(a->isDisposed());
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Container, AddingAChildOfAnotherParentMovesIt) {
    auto first = named("first"), second = named("second"), child = named("child");
    first->addChild(child);
    std::vector<std::string> log;
    // REMOVED has to be raised while parent() is still the old parent: this listener dereferences
    // it and would crash on null. ADDED, in turn, must come after the new parent is set.
    child->addEventListener(Event::REMOVED, [&](Event&) { log.push_back("removed from " + child->parent()->name()); }).release();
    child->addEventListener(Event::ADDED, [&](Event&) { log.push_back("added to " + child->parent()->name()); }).release();
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_EQ(log, (std::vector<std::string>{"removed from first", "added to second"}));
    EXPECT_TRUE(second->contains(child.get()));
    EXPECT_FALSE(first->contains(child.get()));
}

// A stage with hooks and listeners that record the order of everything they hear.
struct StageFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
    std::vector<std::string> log;
    // The hook connections are declared after stage and log, so they are destroyed before them,
    // and no hook can outlive the log it writes to.
    platform::wiring::ScopedConnection addedHook =
        stage->setAddedToStageHook([this](DisplayObject& o) { log.push_back("hook+ " + o.name()); });
    platform::wiring::ScopedConnection removedHook =
        stage->setRemovedFromStageHook([this](DisplayObject& o) { log.push_back("hook- " + o.name()); });

    // Logs four event types for one object. The listener is stored in o itself, so it captures a
    // plain pointer; a shared one would make o own itself and never be freed.
    void record(const std::shared_ptr<DisplayObject>& o) {
        for (auto* type : {&Event::ADDED_TO_STAGE, &Event::REMOVED_FROM_STAGE, &Event::ADDED, &Event::REMOVED})
            o->addEventListener(*type, [this, o = o.get(), type](Event& e) {
                if (e.currentTarget() == o) log.push_back(*type + " " + o->name());
            }).release();
    }
};

// Joining goes from the parent down, with the hook before the event on each object, so a hook has
// done its work by the time listeners run. Leaving also goes from the parent down, but with the
// event first, so listeners still run before the removal hook does.
TEST_F(StageFixture, SubtreeJoinsAndLeavesWithHooksAroundTheEvents) {
    auto view = named("view"), child = named("child"), grandchild = named("grandchild");
    view->addChild(child);
    child->addChild(grandchild);
    for (auto& o : {view, child, grandchild}) record(o);
    log.clear();  // the ADDED events of building the subtree off stage

    stage->addChild(view);
    EXPECT_EQ(log, (std::vector<std::string>{"added view", "hook+ view", "addedToStage view", "hook+ child",
                                             "addedToStage child", "hook+ grandchild", "addedToStage grandchild"}));
    EXPECT_EQ(grandchild->stage(), stage.get());
    // The root is the stage's direct child on the way up, here view, not the stage. Off the stage
    // there is none.
    EXPECT_EQ(grandchild->root(), view.get());

    log.clear();
    view->removeFromParent();
    // Only view gets REMOVED, since child and grandchild keep their parents; all three get
    // REMOVED_FROM_STAGE.
    EXPECT_EQ(log, (std::vector<std::string>{"removed view", "removedFromStage view", "hook- view",
                                             "removedFromStage child", "hook- child", "removedFromStage grandchild",
                                             "hook- grandchild"}));
    EXPECT_EQ(grandchild->stage(), nullptr);
    EXPECT_EQ(grandchild->root(), nullptr);
}

TEST_F(StageFixture, OffStageAddsRaiseNoStageEvents) {
    auto view = named("view"), child = named("child");
    record(child);
    view->addChild(child);
    view->removeChild(child);
    // The hooks log into the same list, so this also shows that they stayed silent.
    EXPECT_EQ(log, (std::vector<std::string>{"added child", "removed child"}));
}

TEST_F(StageFixture, ListenersMayReshapeTheTreeMidBroadcast) {
    auto view = named("view"), a = named("a"), b = named("b"), late = named("late");
    view->addChild(a);
    view->addChild(b);
    for (auto& o : {a, b, late}) record(o);
    // The view builds itself on the stage: drops b and adds a new child.
    view->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) {
        // Runs inside view's own ADDED_TO_STAGE, before the broadcast has reached a or b.
        view->removeChild(b);
        view->addChild(late);
    }).release();
    log.clear();
    stage->addChild(view);
    // b was on the stage, though its turn had not come: it leaves with the full removal.
    EXPECT_EQ(log, (std::vector<std::string>{"hook+ view", "removed b", "removedFromStage b", "hook- b",
                                             "added late", "hook+ late", "addedToStage late", "hook+ a",
                                             "addedToStage a"}));
    EXPECT_EQ(names(*view), (std::vector<std::string>{"a", "late"}));
}

TEST_F(StageFixture, RemovingSiblingsFromARemovedListener) {
    auto a = named("a"), b = named("b"), c = named("c");
    for (auto& o : {a, b, c}) stage->addChild(o);
    // Takes out c while removeChildren is still at work on a, so the list shrinks by more than the
    // one child being handled. A loop that trusted a count taken at the start would run past the
    // end.
    a->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { stage->removeChild(c); }).release();
    stage->removeChildren();
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(StageFixture, EnterFrameReachesListenersOnTheStageOnly) {
    auto on = named("on"), off = named("off"), removedEarly = named("removedEarly");
    stage->addChild(on);
    stage->addChild(removedEarly);
    std::vector<std::string> heard;
    double passed = 0;
    // on was added first, so its turn comes before removedEarly, which it takes off the stage. An
    // object that left earlier in the same frame must not hear that frame.
    on->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        heard.push_back("on");
        // The event carries the passed time as a double; any other type in the any would make this
        // cast throw.
        passed = std::any_cast<double>(e.data());
        removedEarly->removeFromParent();
    }).release();
    removedEarly->addEventListener(Event::ENTER_FRAME, [&](Event&) { heard.push_back("removedEarly"); }).release();
    off->addEventListener(Event::ENTER_FRAME, [&](Event&) { heard.push_back("off"); }).release();
    stage->advanceTime(0.25);
    EXPECT_EQ(heard, (std::vector<std::string>{"on"}));
    EXPECT_DOUBLE_EQ(passed, 0.25);
}

// Whatever the container uses to find its frame listeners has to stay right when a listener is
// added deep in a branch, moves with its object, leaves the stage with a parent or is dropped.
TEST_F(StageFixture, EnterFrameFollowsListenersAsTheyComeGoAndMove) {
    // stage > left > deep, stage > right: listeners deep in a branch, moved, dropped.
    auto left = named("left"), right = named("right"), deep = named("deep");
    stage->addChild(left);
    stage->addChild(right);
    left->addChild(deep);
    std::vector<std::string> heard;
    platform::wiring::ConnectionSet kept;
    // Hands back the connection instead of releasing it, so that the test can drop deep's listener
    // alone and keep the others in the set.
    auto listen = [&](const std::shared_ptr<Sprite>& o) {
        return o->addEventListener(Event::ENTER_FRAME, [&heard, o = o.get()](Event&) { heard.push_back(o->name()); });
    };
    auto frame = [&] {
        heard.clear();
        stage->advanceTime(0.1);
        return heard;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(frame(), Names{});
    auto deepListener = listen(deep);
    kept += listen(right);
    kept += listen(left);
    // The listeners were added in the order deep, right, left, yet they are called in tree order.
    EXPECT_EQ(frame(), (Names{"left", "deep", "right"})) << "parents first, in child order";
    right->addChild(deep);  // the listener moves with its object
    EXPECT_EQ(frame(), (Names{"left", "right", "deep"}));
    deepListener.disconnect();
    EXPECT_EQ(frame(), (Names{"left", "right"}));
    kept += listen(deep);  // a new listener after the old one was dropped
    right->removeFromParent();
    // Taking right off the stage silences deep as well, which now sits below it.
    EXPECT_EQ(frame(), Names{"left"});
    left->addChild(right);
    // Coming back needs no new registration: both listeners are still on their objects.
    EXPECT_EQ(frame(), (Names{"left", "right", "deep"}));
    left->removeEventListeners();
    right->removeEventListeners();
    deep->removeEventListeners();
    EXPECT_EQ(frame(), Names{});
    kept += listen(deep);
    EXPECT_EQ(frame(), Names{"deep"});
}

// A panel disposed by the handler of its own button, whose owner lets go of it there:
// the handler goes on with the panel, which lasts until the frame's release queue drains.
TEST(Container, AnObjectDisposedInsideAHandlerLivesUntilTheFrameEnds) {
    // Nothing below is handed this queue; that it exists is enough for the disposed panel to be
    // kept on it.
    platform::wiring::ReleaseQueue releases;
    auto owner = std::make_shared<Sprite>();
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    auto button = std::make_shared<Quad>(10, 10);
    panel->addChild(button);
    owner->addChild(panel);
    std::weak_ptr<DisplayObject> watch = panel;
    std::string heard;
    // A plain pointer is captured so that the handler doesn't own the panel. After
    // removeFromParent and reset neither the owner nor the test holds it, and only the queue makes
    // the p->name() below valid.
    button->addEventListener(Event::TRIGGERED, [&, p = panel.get()](Event&) {
        p->removeFromParent(true);
        panel.reset();
        heard = p->name() + (p->isDisposed() ? " disposed" : "");
    }).release();

    button->dispatchEventWith(Event::TRIGGERED);

    EXPECT_EQ(heard, "panel disposed");
    EXPECT_FALSE(watch.expired());
    // Draining lets go of the last reference, so the weak pointer expires here and not before.
    releases.drain();
    EXPECT_TRUE(watch.expired());
}

TEST(ChangeCount, ContentChangesReachEveryAncestorAndPlacementOnlyTheParents) {
    // outer > inner > quad: which counters a change moves tells which caches must redraw.
    auto outer = named("outer"), inner = named("inner");
    auto quad = std::make_shared<Quad>(10, 10);
    outer->addChild(inner);
    inner->addChild(quad);
    // Placement, alpha and visibility matter to whoever draws the quad, so the parents' counters
    // move and the quad's own does not. Colour alters what the quad itself draws, so all three
    // move.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool quadChanges;  // inner and outer always do
    } cases[] = {
        {"move", [&] { quad->setX(5); }, false},
        {"scale", [&] { quad->setScale(2); }, false},
        {"fade", [&] { quad->setAlpha(0.5f); }, false},
        {"hide", [&] { quad->setVisible(false); }, false},
        {"recolour", [&] { quad->setColor(0xff0000); }, true},
        {"corner alpha", [&] { quad->setVertexAlpha(2, 0); }, true},
    };
    for (auto& c : cases) {
        auto before = std::vector{outer->changeCount(), inner->changeCount(), quad->changeCount()};
        c.change();
        // Only growth is required; by how much a counter goes up is left open.
        EXPECT_GT(outer->changeCount(), before[0]) << c.name;
        EXPECT_GT(inner->changeCount(), before[1]) << c.name;
        EXPECT_EQ(quad->changeCount() > before[2], c.quadChanges) << c.name;
    }
    // Setting what is already there changes nothing.
    auto before = outer->changeCount();
    // 5 and 0.5 are the values the move and fade cases left behind.
    quad->setX(5);
    quad->setAlpha(0.5f);
    EXPECT_EQ(outer->changeCount(), before);
    // Adding, reordering and removing children change the container and its ancestors, not the other children.
    auto other = named("other");
    // The three changes build on one another: the swap needs the second child that the first one
    // adds, and the last takes it out again.
    for (auto& change : std::vector<std::function<void()>>{[&] { inner->addChild(other); },
                                                           [&] { inner->swapChildrenAt(0, 1); },
                                                           [&] { inner->removeChild(other); }}) {
        auto counts = std::vector{outer->changeCount(), inner->changeCount(), quad->changeCount()};
        change();
        EXPECT_GT(outer->changeCount(), counts[0]);
        EXPECT_GT(inner->changeCount(), counts[1]);
        EXPECT_EQ(quad->changeCount(), counts[2]);
    }
}

TEST(HitTest, FrontToBackHonouringVisibleAndTouchable) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto back = std::make_shared<Quad>(100, 100);
    auto front = std::make_shared<Quad>(50, 50);
    auto group = std::make_shared<Sprite>();
    auto inGroup = std::make_shared<Quad>(10, 10);
    stage->addChild(back);
    stage->addChild(front);
    stage->addChild(group);
    group->addChild(inGroup);
    group->setPosition(150, 150);
    group->setScale(2);  // inGroup covers 150..170

    // (10, 10) lies on both quads, and the one added later wins. (75, 75) is beyond the 50 wide
    // front quad, so it falls to the back one.
    EXPECT_EQ(stage->hitTest({10, 10}), front.get());
    EXPECT_EQ(stage->hitTest({75, 75}), back.get());
    // In the group's own coordinates this is (165 - 150) / 2 = 7.5, within the 10 wide quad.
    EXPECT_EQ(stage->hitTest({165, 165}), inGroup.get());
    EXPECT_EQ(stage->hitTest({190, 190}), stage.get());  // nothing: the stage itself
    EXPECT_EQ(stage->hitTest({250, 10}), nullptr);       // off the stage

    front->setVisible(false);
    EXPECT_EQ(stage->hitTest({10, 10}), back.get());
    front->setVisible(true);
    front->setTouchable(false);
    EXPECT_EQ(stage->hitTest({10, 10}), back.get());
    group->setTouchable(false);  // a container that doesn't take touches hides its children
    // The back quad ends at 100, so at 165 only the stage is left to hit.
    EXPECT_EQ(stage->hitTest({165, 165}), stage.get());
}

}  // namespace
