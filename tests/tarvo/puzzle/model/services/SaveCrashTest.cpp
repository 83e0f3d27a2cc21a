#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "tarvo/puzzle/model/SavedGamesFixture.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Files;

// A game process that keeps saving is killed at random moments, as a crash would stop it:
// every time, the save folder must hold only whole games, each at the newest state whose
// save had returned before the kill (or at the one save still under way), and the start-up
// scan must read them all. A kill leaves the page cache to the system, so this shows
// nothing about a power cut; the order of the atomic write's syncs is checked in the
// files' own tests.
class SaveCrash : public test::SavedGamesTest {
protected:
    // Save n gives game n % 3 the time n and moves its pieces by n.
    void setState(int n) {
        auto& game = games[static_cast<std::size_t>(n) % games.size()];
        game->stateVO->time = std::to_string(n);
        for (std::size_t i = 0; i < game->stateVO->pieces.size(); ++i) game->stateVO->pieces[i].x = n + 0.5 * i;
    }

    // Reports the number of every save that has returned through `acks`.
    [[noreturn]] void keepSaving(int acks) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int n = 0; std::chrono::steady_clock::now() < end; ++n) {
            setState(n);
            dispatch<SavePuzzleSignal>(games[static_cast<std::size_t>(n) % games.size()]);
            if (::write(acks, &n, sizeof n) != sizeof n) ::_exit(1);
        }
        ::_exit(0);
    }

    std::vector<std::shared_ptr<SelectedPuzzleVO>> games;
};

TEST_F(SaveCrash, AKilledGameLeavesEveryGameWholeAtItsNewestAcknowledgedState) {
    startWith({"a"});
    const std::vector<std::string> ids{"1001", "1002", "1003"};
    for (const auto& id : ids) games.push_back(test::makeGame(id, catalogueItem("a"), 1000));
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
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) keepSaving(acks[1]);
        ::close(acks[1]);
        // Once every game has been saved by the child, so each has a newest acknowledged state.
        int n = -1;
        while (n < static_cast<int>(games.size()) - 1) ASSERT_EQ(::read(acks[0], &n, sizeof n), sizeof n);
        std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        for (int next = 0; ::read(acks[0], &next, sizeof next) == sizeof next;) n = next;
        ::close(acks[0]);

        std::set<std::string> files;
        for (const auto& entry : Files::listDirectory(storage / "save"))
            if (entry.name.starts_with('.') && entry.name.ends_with(".tmp")) ++cutShort;
            else files.insert(entry.name);
        ASSERT_EQ(files, (std::set<std::string>{"1001.json", "1002.json", "1003.json"}));  // none lost
        // The start-up scan skips a file that does not parse: all three must come back whole.
        auto list = Config::scanSaveFolder(config->puzzleConfigVO().get());
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), games.size());
        for (const auto& read : *list) {
            const auto at = std::find(ids.begin(), ids.end(), read->storedId());
            ASSERT_NE(at, ids.end());
            EXPECT_EQ(read->sourceFile.filename(), read->storedId() + ".json");
            const int game = static_cast<int>(at - ids.begin());
            // The newest save of this game that had returned, or the one after it that was
            // under way when the kill came.
            const int acknowledged = n - ((n - game) % 3 + 3) % 3;
            const int time = std::stoi(read->stateVO->time);
            EXPECT_TRUE(time == acknowledged || (time == n + 1 && (n + 1) % 3 == game))
                << read->storedId() << " holds save " << time << ", the newest acknowledged is " << acknowledged;
            setState(time);
            EXPECT_EQ(read->stateVO->pieces, games[static_cast<std::size_t>(game)]->stateVO->pieces);
            EXPECT_EQ(read->puzzleItemVO, catalogueItem("a"));
        }
    }
    // Some kills came in the middle of a write (their temporary files stay behind).
    EXPECT_GT(cutShort, 0);
}

}  // namespace
}  // namespace tarvo::puzzle
