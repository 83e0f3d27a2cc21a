/*
 * Checks the order of events in a screen change, and the cases in which a change is refused or
 * dropped. ScreenA and ScreenB write their making, showing, hiding and destruction to a shared
 * journal, and the fixture adds the garbage collection hook's call, so comparing one list of
 * strings proves both what happened and in what order. Tests often clear the journal after a first
 * showScreen to look at the next change alone. The last test drives a ScreenView by itself, with
 * no presenter.
 */
#include "dorn/display/ScreenPresenter.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using dorn::display::ScreenPresenter;
using dorn::display::ScreenView;

namespace {

// Global, since the presenter makes the screens from their type and has no log to hand them; SetUp
// empties it for each test.
std::vector<std::string> journal;

template <char Name>
class TestScreen : public ScreenView {
public:
    TestScreen() {
        journal.push_back(std::string("make ") + Name);
        // release() gives up the returned connection, so the listener stays after this statement
        // ends.
        signalShowComplete.add([] { journal.push_back(std::string("shown ") + Name); }).release();
        signalHideComplete.add([] { journal.push_back(std::string("hidden ") + Name); }).release();
    }
    void destroy() override { journal.push_back(std::string("destroy ") + Name); }
};
using ScreenA = TestScreen<'A'>;
using ScreenB = TestScreen<'B'>;

// Asks for another screen while it is being shown, as a mediator registering at that moment might.
class EagerScreen : public ScreenView {
public:
    // Static because addScreen<EagerScreen> takes no instance to set it on. It must be set before
    // the screen is shown.
    static inline ScreenPresenter* presenter = nullptr;
    HookResult onShowHook() override {
        presenter->showScreen("A");
        return true;
    }
};

class BadHookScreen : public ScreenView {
    HookResult onShowHook() override { return false; }
};

// A display object but no ScreenView: addScreen compiles for it and refuses it at run time.
class NotAScreen : public platform::display::Sprite {};

class Presenter : public ScreenPresenter {
public:
    const auto& nav() const { return _nav; }
};

class ScreenPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        presenter = std::make_shared<Presenter>();
        presenter->addScreen<ScreenA>("A");
        presenter->addScreen<ScreenB>("B");
        presenter->addScreen<EagerScreen>("eager");
        presenter->addScreen<BadHookScreen>("bad");
        presenter->onGarbageCollection = [] { journal.push_back("gc"); };
        // Each test has its own presenter, so the raw pointer must be renewed here.
        EagerScreen::presenter = presenter.get();
    }
    std::shared_ptr<Presenter> presenter;
};

}  // namespace

TEST_F(ScreenPresenterTest, FirstChangeDestroysNothing) {
    presenter->showScreen("A");
    // With no screen to destroy, the collection hook isn't called either.
    EXPECT_EQ(journal, (std::vector<std::string>{"make A", "shown A"}));
    EXPECT_EQ(presenter->nav()->activeScreenID(), "A");
}

TEST_F(ScreenPresenterTest, PreviousScreenIsDestroyedOnceAfterTheNewOneHasShown) {
    presenter->showScreen("A");
    journal.clear();
    presenter->showScreen("B");
    // The old screen is hidden before the new one is made, but destroyed only after the new one
    // has shown.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden A", "make B", "shown B", "destroy A", "gc"}));
    journal.clear();
    presenter->showScreen("A");
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden B", "make A", "shown A", "destroy B", "gc"}));
}

TEST_F(ScreenPresenterTest, RequestForTheActiveScreenDoesNothing) {
    presenter->showScreen("A");
    auto active = presenter->nav()->activeScreen();
    journal.clear();
    presenter->showScreen("A");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(presenter->nav()->activeScreen(), active);
}

TEST_F(ScreenPresenterTest, RequestDuringAChangeIsDropped) {
    presenter->showScreen("eager");
    EXPECT_EQ(presenter->nav()->activeScreenID(), "eager");
    // EagerScreen writes nothing itself, so an entry could only come from "A".
    EXPECT_TRUE(journal.empty());  // "A" was never made
    // Unlocked again afterwards.
    presenter->showScreen("A");
    EXPECT_EQ(presenter->nav()->activeScreenID(), "A");
}

TEST_F(ScreenPresenterTest, ScreensAskForTheNextScreenThroughTheirSignal) {
    presenter->showScreen("A");
    auto a = std::dynamic_pointer_cast<ScreenView>(presenter->nav()->activeScreen());
    a->signalChangeScreen.dispatch("B");
    EXPECT_EQ(presenter->nav()->activeScreenID(), "B");
    // A left screen's requests are no longer heard.
    a->signalChangeScreen.dispatch("A");
    EXPECT_EQ(presenter->nav()->activeScreenID(), "B");
}

TEST_F(ScreenPresenterTest, AScreenThatOutlivesItsPresenterNoLongerReachesIt) {
    presenter->showScreen("A");
    // A screen's mediator holds its view, and may be retired after the presenter went.
    auto a = std::dynamic_pointer_cast<ScreenView>(presenter->nav()->activeScreen());
    presenter.reset();
    a->signalChangeScreen.dispatch("B");
    // The presenter took its listener with it, so the dispatch above had nobody to call.
    EXPECT_EQ(a->signalChangeScreen.numListeners(), 0u);
}

TEST_F(ScreenPresenterTest, RefusesWhatIsNotAScreenAndBadHooks) {
    EXPECT_THROW(presenter->addScreen<NotAScreen>("x"), std::invalid_argument);
    presenter->showScreen("A");
    journal.clear();
    try {
        presenter->showScreen("bad");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Return value of onShowHook must be either a signal or a boolean value of true");
    }
    // The failed change let go of the lock: the bad screen, now shown, can be left.
    EXPECT_EQ(presenter->nav()->activeScreenID(), "bad");
    // BadHookScreen writes nothing. The old screen is destroyed although the change failed, but
    // with no "gc" after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden A", "destroy A"}));
    presenter->showScreen("B");
    EXPECT_EQ(presenter->nav()->activeScreenID(), "B");
}

TEST_F(ScreenPresenterTest, AnUnknownIdIsRefusedWithATraceLineAndLaterChangesStillHappen) {
    presenter->showScreen("A");
    auto a = std::dynamic_pointer_cast<ScreenView>(presenter->nav()->activeScreen());
    journal.clear();
    std::ostringstream traces;
    // The trace goes to std::clog, so its buffer is swapped for the two refused requests and put
    // back before traces goes out of scope.
    auto* old = std::clog.rdbuf(traces.rdbuf());
    presenter->showScreen("nowhere");
    a->signalChangeScreen.dispatch("missing");
    std::clog.rdbuf(old);
    EXPECT_NE(traces.str().find("ScreenPresenter :: showScreen :: no screen with id \"nowhere\""), std::string::npos);
    EXPECT_NE(traces.str().find("\"missing\""), std::string::npos);
    EXPECT_TRUE(journal.empty());  // A was neither hidden nor destroyed
    EXPECT_EQ(presenter->nav()->activeScreen(), a);

    a->signalChangeScreen.dispatch("B");
    EXPECT_EQ(presenter->nav()->activeScreenID(), "B");
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden A", "make B", "shown B", "destroy A", "gc"}));
}

TEST(ScreenView, HookSignalDelaysCompletionAndLazyScreensWaitForReady) {
    struct SlowScreen : ScreenView {
        SlowScreen() : ScreenView(true) {}
        platform::wiring::Signal<> ready;
        // The signal returned here holds back signalShowComplete until it is dispatched.
        HookResult onShowHook() override { return &ready; }
    } screen;
    int complete = 0;
    screen.signalShowComplete.add([&] { ++complete; }).release();
    screen.show();  // lazy: nothing
    EXPECT_EQ(complete, 0);
    // Lets the held-back show run; completion now waits for the hook's signal.
    screen.reportReady();
    EXPECT_EQ(complete, 0);
    screen.ready.dispatch();
    EXPECT_EQ(complete, 1);
    // The wait ends with one dispatch; a second must not complete the show again.
    screen.ready.dispatch();
    EXPECT_EQ(complete, 1);
}
