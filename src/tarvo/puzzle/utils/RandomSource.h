#pragma once

#include <random>

namespace tarvo::puzzle {

// The app's one random source; `--seed` makes a run repeat exactly.
struct RandomSource {
    static std::mt19937& engine() {
        static std::mt19937 e{std::random_device{}()};
        return e;
    }
    static void seed(unsigned value) { engine().seed(value); }
    // A real number in [0, 1).
    static double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }
};

}  // namespace tarvo::puzzle
