/*
 * Pins how JSON values of mixed kinds turn into 32-bit ids and optional doubles. One table goes
 * through toInt32, numeric and int32, so the pointer form and the lookup by field name have to
 * agree on each row. A null pointer, a missing field and a non-object container follow as separate
 * checks.
 */
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;

TEST(JsonFieldUtil, IdsAreReadFromNumbersAndNumericTextsAndWrappedInto32Bits) {
    const struct {
        const char* json;
        // The number is cut toward zero and then wrapped, so 2^31 lands on the lowest 32-bit
        // value, while numeric keeps the fraction and the full size. Input that is no number gives
        // id 0 and nullopt.
        std::int32_t id;
        std::optional<double> numeric;
    } cases[] = {
        {"5", 5, 5},
        {"-1", -1, -1},
        {"\"42\"", 42, 42},
        {"\" 7 \"", 7, 7},
        {"\"1e3\"", 1000, 1000},
        {"3.9", 3, 3.9},
        {"-3.9", -3, -3.9},
        {"2147483648", -2147483647 - 1, 2147483648.0},
        {"4294967301", 5, 4294967301.0},          // 2^32 + 5
        {"18446744073709551615", -1, 18446744073709551615.0},
        {"-4294967297", -1, -4294967297.0},
        {"1e20", 1661992960, 1e20},              // 1e20 mod 2^32
        {"\"12abc\"", 0, std::nullopt},
        {"\"\"", 0, std::nullopt},
        {"\"nan\"", 0, std::nullopt},
        {"\"inf\"", 0, std::nullopt},
        {"null", 0, std::nullopt},
        {"true", 0, std::nullopt},
        {"[1]", 0, std::nullopt},
        {"{\"a\":1}", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const Json::Value value = Json::parse(c.json).value();
        EXPECT_EQ(JsonFieldUtil::toInt32(&value), c.id) << c.json;
        EXPECT_EQ(JsonFieldUtil::numeric(&value), c.numeric) << c.json;
        EXPECT_EQ(JsonFieldUtil::int32({{"id", value}}, "id"), c.id) << c.json;
    }
    EXPECT_EQ(JsonFieldUtil::toInt32(nullptr), 0);
    EXPECT_EQ(JsonFieldUtil::int32(Json::Value::object(), "id"), 0);
    EXPECT_EQ(JsonFieldUtil::int32(Json::Value::array(), "id"), 0);
}

}  // namespace
}  // namespace tarvo::puzzle
