/*
 * Checks how events reach listeners when the listeners themselves change things: adding or
 * removing others, letting go of the dispatcher, stopping an event on its way up, or disposing of
 * the object. Sprites serve as dispatchers, and the calls are logged or counted so that a listener
 * that ran too often, too early or not at all shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/wiring/Check.h"

using namespace platform::display;

namespace {

TEST(EventDispatcher, ListenersAddedOrRemovedDuringDispatch) {
    auto s = std::make_shared<Sprite>();
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference, and filled in only
    // after that listener is registered.
    platform::wiring::ScopedConnection second;
    s->addEventListener("e", [&](Event&) {
        log.push_back("first");
        second.disconnect();  // removed before its turn: not called
        s->addEventListener("e", [&](Event&) { log.push_back("added"); }).release();
        s->addEventListener("other", [&](Event&) {}).release();  // another type mid-dispatch
    }).release();
    second = s->addEventListener("e", [&](Event&) { log.push_back("second"); });
    s->dispatchEventWith("e");
    // The listener added during this dispatch is not called by it, or "added" would follow.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    s->removeEventListeners("other");
    s->dispatchEventWith("e");
    // The first listener runs again and adds one more, which waits for the next dispatch.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, RemovingAllListenersInsideOneStopsTheRest) {
    auto s = std::make_shared<Sprite>();
    int calls = 0;
    s->addEventListener("e", [&](Event&) {
        ++calls;
        // This also drops the listener that is running, so the dispatcher has to cope with losing
        // the very entry it is calling.
        s->removeEventListeners("e");
    }).release();
    s->addEventListener("e", [&](Event&) { ++calls; }).release();
    s->dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s->hasEventListener("e"));
}

TEST(EventDispatcher, TheDispatcherSurvivesItsOwnersLetGoDuringDispatch) {
    auto parent = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> weak;
    bool afterwards = false;
    {
        auto child = std::make_shared<Sprite>();
        weak = child;
        parent->addChild(child);
        child->addEventListener("e", [&](Event&) { parent->removeChildren(); }).release();
        child->addEventListener("e", [&](Event&) { afterwards = true; }).release();
    }
    // When the block ends, only the parent holds the child. The pointer from lock() lives until
    // the end of this statement, so the child outlasts the first listener's removeChildren, the
    // second listener still runs, and the child is freed right afterwards.
    weak.lock()->dispatchEventWith("e");
    EXPECT_TRUE(afterwards);
    EXPECT_TRUE(weak.expired());
}

// Three sprites in a line, top above middle above bottom, with one shared log. The listeners
// capture this, so a Chain must stay where it was built.
struct Chain {
    std::shared_ptr<Sprite> top = std::make_shared<Sprite>(), middle = std::make_shared<Sprite>(),
                            bottom = std::make_shared<Sprite>();
    std::vector<std::string> log;
    Chain() {
        top->addChild(middle);
        middle->addChild(bottom);
        top->setName("top");
        middle->setName("middle");
        bottom->setName("bottom");
    }
    void listen(const std::shared_ptr<Sprite>& s, std::function<void(Event&)> extra = {}) {
        s->addEventListener("e", [this, s = s.get(), extra](Event& e) {
            auto* target = static_cast<DisplayObject*>(e.target());
            // Writes the listening object, then the target: "middle<bottom" means that middle
            // heard an event sent from bottom.
            log.push_back(s->name() + "<" + target->name());
            EXPECT_EQ(e.currentTarget(), s);
            if (extra) extra(e);
        }).release();
    }
};

TEST(EventDispatcher, BubblingClimbsUntilStopped) {
    struct Case {
        const char* name;
        bool bubbles;
        std::function<void(Event&)> middleAction;
        std::vector<std::string> expected;
    };
    // The action runs in middle's first listener. stopPropagation still lets middle2 run, as it
    // sits on the same object, but keeps the event from top; stopImmediatePropagation cuts off
    // middle2 too.
    std::vector<Case> cases = {
        {"bubbles", true, {}, {"bottom<bottom", "middle<bottom", "middle2", "top<bottom"}},
        {"does not bubble", false, {}, {"bottom<bottom"}},
        {"stopPropagation", true, [](Event& e) { e.stopPropagation(); }, {"bottom<bottom", "middle<bottom", "middle2"}},
        {"stopImmediatePropagation", true, [](Event& e) { e.stopImmediatePropagation(); },
         {"bottom<bottom", "middle<bottom"}},
    };
    for (auto& c : cases) {
        // A new chain for each case, so that no listener or log entry carries over.
        Chain chain;
        chain.listen(chain.bottom);
        chain.listen(chain.middle, c.middleAction);
        chain.middle->addEventListener("e", [&](Event&) { chain.log.push_back("middle2"); }).release();
        chain.listen(chain.top);
        chain.bottom->dispatchEventWith("e", c.bubbles);
        EXPECT_EQ(chain.log, c.expected) << c.name;
    }
}

TEST(EventDispatcher, DisposeDropsListenersOnce) {
    auto s = std::make_shared<Sprite>();
    int calls = 0;
    auto c = s->addEventListener("e", [&](Event&) { ++calls; });
    s->dispose();
    s->dispose();
    // Dispatching on a disposed object is allowed and reaches nobody.
    s->dispatchEventWith("e");
    EXPECT_EQ(calls, 0);
    // The handle kept outside sees that its listener is gone.
    EXPECT_FALSE(c.connected());
}

TEST(EventDispatcher, AListenerAddedToADisposedObjectFailsLoudly) {
    // Without the checks the call would not abort, and the death test would fail.
    if (!platform::wiring::kChecksEnabled) GTEST_SKIP() << "misuse checks are off in this build";
    auto s = std::make_shared<Sprite>();
    s->dispose();
    // The statement runs in a child process, so the abort doesn't end the test run; the text has
    // to match what that process prints to stderr.
    EXPECT_DEATH(s->addEventListener("e", [](Event&) {}).release(), "misuse: a listener added to a disposed object");
}

}  // namespace
