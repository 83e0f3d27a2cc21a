/*
 * Tests signal dispatch and the lifetime of listeners. Adding a listener returns a
 * ScopedConnection that stops it when destroyed, unless it is released or moved into a
 * ConnectionSet that holds it longer. Many tests change the signal from inside a handler, by
 * adding, removing, dispatching again or destroying the signal, and compare the recorded calls
 * with the expected order.
 */
#include "platform/wiring/Signal.h"

#include <gtest/gtest.h>

#include "platform/wiring/ConnectionSet.h"

#include <memory>
#include <string>
#include <vector>

using platform::wiring::ConnectionSet;
using platform::wiring::ScopedConnection;
using platform::wiring::Signal;

namespace {

struct SignalTest : ::testing::Test {
    Signal<int> signal;
    std::vector<std::string> heard;
    ConnectionSet kept;  // listeners that run for the whole test

    // The caller must keep the returned handle, because dropping it disconnects the listener at
    // once. The recorded text is name plus value, such as "a1".
    ScopedConnection listener(const std::string& name) {
        return signal.add([this, name](int value) { heard.push_back(name + std::to_string(value)); });
    }
    void listen(const std::string& name) { kept += listener(name); }
};

TEST_F(SignalTest, ListenersRunInTheOrderTheyWereAdded) {
    listen("a");
    listen("b");
    kept += signal.addOnce([this](int value) { heard.push_back("once" + std::to_string(value)); });
    listen("c");

    signal.dispatch(1);
    signal.dispatch(2);

    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "once1", "c1", "a2", "b2", "c2"}));
    // The once listener left after the first dispatch, so a, b and c remain.
    EXPECT_EQ(signal.numListeners(), 3u);
}

TEST_F(SignalTest, OnceListenerThatDispatchesAgainRunsOnlyOnce) {
    ScopedConnection once = signal.addOnce([this](int value) {
        heard.push_back("once" + std::to_string(value));
        // The listener is already spent when it runs, so this nested dispatch reaches only a,
        // giving "a2" before the outer dispatch goes on to "a1".
        signal.dispatch(value + 1);
    });
    listen("a");

    signal.dispatch(1);

    EXPECT_EQ(heard, (std::vector<std::string>{"once1", "a2", "a1"}));
    EXPECT_FALSE(once.connected());
}

TEST_F(SignalTest, RemoveAndRemoveAll) {
    ScopedConnection a = listener("a");
    ScopedConnection b = listener("b");

    signal.remove(a);
    signal.dispatch(1);
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(b.connected());

    signal.removeAll();
    signal.dispatch(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"b1"}));
    EXPECT_FALSE(b.connected());
    EXPECT_EQ(signal.numListeners(), 0u);

    // The signal stays usable after removeAll and accepts new listeners.
    listen("c");
    signal.dispatch(3);
    EXPECT_EQ(heard.back(), "c3");
}

TEST_F(SignalTest, ChangesDuringADispatchApplyFromTheNextOne) {
    // Both handles are declared ahead of the lambdas that capture them by reference, and are
    // filled in once add returns.
    ScopedConnection later;
    ScopedConnection self;
    self = signal.add([&](int value) {
        heard.push_back("self" + std::to_string(value));
        self.disconnect();
    });
    kept += signal.add([&](int value) {
        if (value == 1) {
            later.disconnect();
            kept += signal.add([this](int v) { heard.push_back("new" + std::to_string(v)); });
        }
    });
    later = listener("later");

    signal.dispatch(1);
    signal.dispatch(2);

    // Additions wait, so "new" first hears 2. A disconnection takes hold at once: "later" was
    // still due in the first dispatch, yet there is no "later1".
    EXPECT_EQ(heard, (std::vector<std::string>{"self1", "new2"}));
}

TEST_F(SignalTest, RemoveAllDuringADispatchStopsTheRest) {
    kept += signal.add([&](int) { signal.removeAll(); });
    listen("a");

    signal.dispatch(1);
    signal.dispatch(2);

    EXPECT_TRUE(heard.empty());
}

TEST_F(SignalTest, NestedDispatchesSeeEveryListener) {
    kept += signal.add([&](int value) {
        // The condition ends the recursion: the nested call carries 2 and does not dispatch again.
        // It finishes before the outer one reaches a, hence "a2" first.
        if (value == 1) signal.dispatch(2);
    });
    listen("a");

    signal.dispatch(1);

    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "a1"}));
}

// An owner that listens through its own connection set, as views and mediators do.
struct Owner {
    Owner(Signal<int>& signal, std::vector<std::string>& heard) {
        connections += signal.add([&heard](int) { heard.push_back("owned"); });
    }
    ConnectionSet connections;
};

TEST_F(SignalTest, ListenerDestroyingTheOwnerOfALaterListenerSilencesIt) {
    std::unique_ptr<Owner> owner;
    // Added while owner is still null, so that it runs ahead of the owner's listener. Destroying
    // the owner clears its connections in mid-dispatch, so "owned" is never recorded; on the
    // second dispatch the reset does nothing.
    kept += signal.add([&](int) { owner.reset(); });
    owner = std::make_unique<Owner>(signal, heard);
    listen("after");

    signal.dispatch(1);
    signal.dispatch(2);

    EXPECT_EQ(heard, (std::vector<std::string>{"after1", "after2"}));
    EXPECT_EQ(signal.numListeners(), 2u);
}

TEST(SignalLifetime, ListenerMayDestroyTheSignalItIsCalledBy) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    signal->add([&] {
        ++calls;
        // Destroys the signal while its dispatch is running. The second listener is still called,
        // so the dispatch must not depend on the signal object staying alive; calls ends at 2.
        signal.reset();
    }).release();
    // Without release() the temporary handle would disconnect the listener at the end of this
    // statement.
    signal->add([&] { ++calls; }).release();

    signal->dispatch();

    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(calls, 2);
}

TEST(SignalLifetime, ConnectionsOutliveTheirSignal) {
    ScopedConnection kept;
    ConnectionSet set;
    {
        Signal<std::string> signal;
        kept = signal.add([](const std::string&) {});
        set += signal.add([](const std::string&) {});
        EXPECT_TRUE(kept.connected());
    }
    EXPECT_FALSE(kept.connected());
    // Disconnecting after the signal is gone must be harmless, for a single handle as for a set.
    kept.disconnect();
    set.disconnectAll();
    EXPECT_EQ(set.size(), 0u);
}

TEST(ScopedConnectionTest, TheListenerStopsWithItsHandleUnlessReleased) {
    Signal<> signal;
    std::string heard;
    {
        ScopedConnection scoped = signal.add([&] { heard += 's'; });
        ScopedConnection released = signal.add([&] { heard += 'r'; });
        released.release();
        EXPECT_FALSE(released.connected());  // no handle any more, but the listener runs on
        signal.dispatch();
    }
    signal.dispatch();
    // The first dispatch reaches both listeners, "sr"; the scoped one ends with its block, so the
    // second adds only "r".
    EXPECT_EQ(heard, "srr");
}

TEST(ScopedConnectionTest, MovingHandsTheListenerOnAndAssigningOverDropsTheOldOne) {
    Signal<> signal;
    std::string heard;
    ScopedConnection a = signal.add([&] { heard += 'a'; });
    ScopedConnection moved = std::move(a);
    EXPECT_TRUE(moved.connected());
    moved = signal.add([&] { heard += 'b'; });  // 'a' stops here
    signal.dispatch();
    EXPECT_EQ(heard, "b");
    EXPECT_EQ(signal.numListeners(), 1u);
}

TEST(ConnectionSetTest, DisconnectsEverythingItCollectedWhenClearedOrDestroyed) {
    Signal<> signal;
    int calls = 0;
    {
        ConnectionSet set;
        set += signal.add([&] { ++calls; });
        set.add(signal.add([&] { ++calls; }));
        signal.dispatch();
        set.disconnectAll();
        signal.dispatch();
        // Two listeners heard the first dispatch and none the second, after disconnectAll.
        EXPECT_EQ(calls, 2);

        // An emptied set can collect again; this listener raises the count to 3 and then ends with
        // the set.
        set += signal.add([&] { ++calls; });
        signal.dispatch();
        EXPECT_EQ(calls, 3);
    }
    signal.dispatch();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(signal.numListeners(), 0u);
}

}  // namespace
