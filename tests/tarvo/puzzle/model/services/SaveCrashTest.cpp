#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "tarvo/puzzle/model/SavedGamesFixture.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Files;

// A game process that keeps saving is killed at random moments, as a crash or a power
// cut would stop it: every time, the save folder must hold only whole games, and the
// start-up scan must read them all.
class SaveCrash : public test::SavedGamesTest {
protected:
    // Tells the parent through `ready` once it is saving, so a kill never lands before.
    [[noreturn]] void keepSaving(int ready) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int n = 0; std::chrono::steady_clock::now() < end; ++n) {
            auto& game = games[n % games.size()];
            game->stateVO->time = std::to_string(n);
            if (n == 1 && ::write(ready, "s", 1) != 1) ::_exit(1);
            dispatch<SavePuzzleSignal>(game);
        }
        ::_exit(0);
    }

    std::vector<std::shared_ptr<SelectedPuzzleVO>> games;
};

TEST_F(SaveCrash, AKilledGameLeavesOnlyWholeSavedGames) {
    startWith({"a"});
    const std::set<std::string> names{"1001.json", "1002.json", "1003.json"};
    for (const char* id : {"1001", "1002", "1003"}) games.push_back(test::makeGame(id, catalogueItem("a"), 1000));
    // Every kill then lands while files are being replaced, at any point of a save however
    // fast this build saves.
    const auto start = std::chrono::steady_clock::now();
    for (auto& game : games) dispatch<SavePuzzleSignal>(game);
    const auto perSave = (std::chrono::steady_clock::now() - start) / games.size();

    std::mt19937 random(20240601);
    std::uniform_int_distribution<long long> life(0, std::chrono::duration_cast<std::chrono::microseconds>(perSave).count());
    int cutShort = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) keepSaving(ready[1]);
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1) << "the game never started saving";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

        std::set<std::string> files;
        for (const auto& entry : Files::listDirectory(storage / "save"))
            if (entry.name.starts_with('.') && entry.name.ends_with(".tmp")) ++cutShort;
            else files.insert(entry.name);
        ASSERT_EQ(files, names);  // none lost
        // The start-up scan skips a file that does not parse: all three must come back whole.
        auto list = Config::scanSaveFolder(config->puzzleConfigVO().get());
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), names.size());
        for (const auto& game : *list) {
            ASSERT_EQ(game->stateVO->pieces, games[0]->stateVO->pieces);
            ASSERT_EQ(game->puzzleItemVO, catalogueItem("a"));
        }
    }
    // Some kills came in the middle of a write (their temporary files stay behind).
    EXPECT_GT(cutShort, 0);
}

}  // namespace
}  // namespace tarvo::puzzle
