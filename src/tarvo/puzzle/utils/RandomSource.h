#pragma once

#include <random>

#include "platform/wiring/ScopedInstall.h"

namespace tarvo::puzzle {

// The running app's random source (`--seed` makes a run repeat exactly); outside an app
// one of the process's own.
struct RandomSource {
    static std::mt19937& engine() { return *slot(); }
    // Makes `engine` the random source for as long as the handle lives: an app's own.
    static platform::wiring::ScopedInstall<std::mt19937*> install(std::mt19937& engine) { return {slot(), &engine}; }
    static void seed(unsigned value) { engine().seed(value); }
    // A real number in [0, 1).
    static double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }

private:
    static std::mt19937*& slot() {
        static std::mt19937 fallback{std::random_device{}()};
        static std::mt19937* current = &fallback;
        return current;
    }
};

}  // namespace tarvo::puzzle
