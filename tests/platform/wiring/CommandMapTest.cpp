/*
 * Tests that a dispatch on a mapped signal makes a command, injects it, hands it the payload if
 * there is one, and executes it. The fixture maps one shared Journal into the injector; the
 * journaling commands fetch it in inject() and append to it in execute(), so its entries show
 * which commands ran and in what order. SetUp maps the journal before any dispatch, since those
 * commands dereference it without a check.
 */
#include "platform/wiring/CommandMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::wiring::CommandMap;
using platform::wiring::Injector;
using platform::wiring::Signal;

namespace {

class NavigationSignal : public Signal<std::string> {};
class ConfigChangedSignal : public Signal<> {};

// What the commands did, shared through the injector as a model would be.
struct Journal {
    std::vector<std::string> entries;
};

struct NavigationCommand {
    std::string payload;
    std::shared_ptr<Journal> journal;
    // Counts per object, so a fresh command writes "puzzle x1" where a second run of the same one
    // would write "puzzle x2".
    int executions = 0;
    void inject(Injector& injector) { journal = injector.getInstance<Journal>(); }
    void execute() {
        ++executions;
        journal->entries.push_back(payload + " x" + std::to_string(executions));
    }
};

struct ReloadCommand {
    std::shared_ptr<Journal> journal;
    void inject(Injector& injector) { journal = injector.getInstance<Journal>(); }
    void execute() { journal->entries.push_back("reload"); }
};

struct CommandMapTest : ::testing::Test {
    Injector injector;
    // Built from the injector, so it is declared after it and destroyed before it.
    CommandMap commands{injector};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    void SetUp() override { injector.mapValue(journal); }
};

TEST_F(CommandMapTest, EachDispatchRunsANewInjectedCommandOnceWithThePayload) {
    commands.mapSignal<NavigationSignal, NavigationCommand>();
    auto signal = injector.getInstance<NavigationSignal>();

    signal->dispatch("home");
    signal->dispatch("puzzle");

    // A reused command would count its second execution.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"home x1", "puzzle x1"}));
    EXPECT_EQ(signal, injector.getInstance<NavigationSignal>());
}

TEST_F(CommandMapTest, CommandIsDroppedAfterExecute) {
    // Static because a local class cannot use its function's automatic variables; weak so that it
    // does not itself keep the token alive.
    static std::weak_ptr<int> seen;
    struct TokenCommand {
        std::shared_ptr<int> token = std::make_shared<int>(0);
        void execute() { seen = token; }
    };
    commands.mapSignal<ConfigChangedSignal, TokenCommand>();

    injector.getInstance<ConfigChangedSignal>()->dispatch();

    EXPECT_TRUE(seen.expired());
}

TEST_F(CommandMapTest, SignalWithoutPayloadAndSeveralCommandsPerSignal) {
    commands.mapSignal<ConfigChangedSignal, ReloadCommand>();
    // Mapping the same pair twice is not merged: one dispatch then runs two commands.
    commands.mapSignal<ConfigChangedSignal, ReloadCommand>();
    injector.getInstance<ConfigChangedSignal>()->dispatch();
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"reload", "reload"}));
}

TEST_F(CommandMapTest, UsesASignalTheInjectorAlreadyHas) {
    auto mine = std::make_shared<NavigationSignal>();
    // Mapped before mapSignal, so the command attaches to this object and a direct dispatch on it
    // is heard.
    injector.mapValue(mine);
    commands.mapSignal<NavigationSignal, NavigationCommand>();

    mine->dispatch("settings");

    EXPECT_EQ(journal->entries, (std::vector<std::string>{"settings x1"}));
}

TEST_F(CommandMapTest, CommandsStopWhenTheMapIsGone) {
    auto signal = std::make_shared<NavigationSignal>();
    injector.mapValue(signal);
    {
        CommandMap shortLived{injector};
        shortLived.mapSignal<NavigationSignal, NavigationCommand>();
    }
    // The signal outlives shortLived, so dispatching is still valid, but no command is left
    // listening.
    signal->dispatch("home");
    EXPECT_TRUE(journal->entries.empty());
}

}  // namespace
