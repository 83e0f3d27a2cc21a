#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

// Cold-start benchmarks run every start in a new process: the benchmark starts this very
// program again (/proc/self/exe) with kChildFlag, and the child starts the game once and
// writes one line to the pipe it was given as soon as its first wanted frame is drawn.
// Each iteration's time runs from the spawn to that line, so it holds what a player's start
// holds (loading the program and its libraries, the video and audio set-up, the asset
// registry, fonts and GL state made anew) but not the child's exit. Only the system's file
// cache stays warm from one iteration to the next.
struct ColdStart {
    static constexpr const char* kChildFlag = "--pelmor-cold-start-child";

    // In main, before the benchmark library sees the arguments: runs the child's one start
    // (`start` gets the arguments after the flag and the pipe, and reports with the
    // callback it is given) and returns true when this process is such a child.
    static bool runChild(int argc, char** argv, int& exitCode,
                         const std::function<bool(const std::vector<std::string>&, const std::function<void()>&)>& start) {
        if (argc < 3 || std::strcmp(argv[1], kChildFlag) != 0) return false;
        const int pipe = std::atoi(argv[2]);
        const std::vector<std::string> args(argv + 3, argv + argc);
        const bool ok = start(args, [pipe] {
            const char line[] = "ready\n";
            (void)::write(pipe, line, sizeof line - 1);
        });
        exitCode = ok ? 0 : 1;
        return true;
    }

    // One cold start, timed as the iteration's time; false (with the iteration skipped)
    // when the child did not report.
    static bool timeOne(benchmark::State& state, const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0) return fail(state, "no pipe");
        std::vector<std::string> words{"/proc/self/exe", kChildFlag, std::to_string(fds[1])};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            ::close(fds[0]);
            return fail(state, "cannot start the game's process");
        }
        char line[16] = {};
        const ssize_t got = ::read(fds[0], line, sizeof line - 1);
        const auto ready = std::chrono::steady_clock::now();
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (got <= 0 || std::strncmp(line, "ready", 5) != 0) return fail(state, "the game did not get there");
        state.SetIterationTime(std::chrono::duration<double>(ready - start).count());
        return true;
    }

private:
    static bool fail(benchmark::State& state, const char* why) {
        state.SkipWithError(why);
        return false;
    }
};
