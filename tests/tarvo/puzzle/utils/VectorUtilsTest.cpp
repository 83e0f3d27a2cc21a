#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "tarvo/puzzle/model/vo/PieceVO.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/utils/VectorUtils.h"

namespace tarvo::puzzle {
namespace {

// Records whose column is their original position, so an order reads as a list of ints.
std::vector<std::shared_ptr<PieceVO>> records(int n) {
    std::vector<std::shared_ptr<PieceVO>> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(std::make_shared<PieceVO>());
        out.back()->columnId = i;
    }
    return out;
}

std::vector<int> order(const std::vector<std::shared_ptr<PieceVO>>& vos) {
    std::vector<int> out;
    for (const auto& vo : vos) out.push_back(vo->columnId);
    return out;
}

TEST(VectorUtils, ShufflesFromTheLastIndexDownSwappingWithARoundedIndexOverTheWholeList) {
    struct Case {
        const char* name;
        int n;
        std::vector<double> draws;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // i 3: j = round(0) = 0; i 2: j = round(1.5) = 2 (halves up); i 1: j = round(2.7) = 3,
        // beyond i: the whole list takes part.
        {"four", 4, {0.0, 0.5, 0.9}, {3, 0, 2, 1}},
        {"just below one stays inside", 3, {0.99999, 0.99999}, {0, 2, 1}},
        {"one record draws nothing", 1, {}, {0}},
        {"empty", 0, {}, {}},
    };
    for (const auto& c : cases) {
        auto vos = records(c.n);
        std::size_t drawn = 0;
        VectorUtils::shufflePieces(vos, [&] { return c.draws.at(drawn++); });
        EXPECT_EQ(order(vos), c.expected) << c.name;
        EXPECT_EQ(drawn, c.draws.size()) << c.name;
    }
}

TEST(VectorUtils, ASeededSourceGivesAPinnedOrder) {
    std::mt19937 engine(2024);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    auto vos = records(10);
    VectorUtils::shufflePieces(vos, [&] { return uniform(engine); });
    EXPECT_EQ(order(vos), (std::vector<int>{4, 3, 9, 5, 0, 7, 2, 1, 6, 8}));

    // Without a source the app's own (seeded by --seed) decides, and repeats.
    RandomSource::seed(7);
    auto first = records(10);
    VectorUtils::shufflePieces(first);
    RandomSource::seed(7);
    auto second = records(10);
    VectorUtils::shufflePieces(second);
    EXPECT_EQ(order(first), order(second));
}

}  // namespace
}  // namespace tarvo::puzzle
