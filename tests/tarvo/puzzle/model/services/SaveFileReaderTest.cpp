#include "tarvo/puzzle/model/services/SaveFileReader.h"

#include <gtest/gtest.h>

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;

// What a plain JSON tree and PieceStateVO::fromJSON make of the same text.
std::optional<SaveFileReader::Result> reference(const std::string& text) {
    auto o = Json::parse(text);
    if (!o) return std::nullopt;
    SaveFileReader::Result result{*o, {}};
    if (o->is_object() && o->contains("stateVO") && (*o)["stateVO"].is_object()) {
        auto& state = result.object["stateVO"];
        if (state.contains("pieces") && state["pieces"].is_array()) {
            for (const auto& entry : state["pieces"]) result.pieces.push_back(PieceStateVO::fromJSON(entry));
            state["pieces"] = Json::Value::array();
        }
    }
    return result;
}

TEST(SaveFileReader, ReadsEveryFileAsATreeAndPieceRecordsWould) {
    const std::string item = R"("puzzleItemVO":{"image":null,"pieces":[{"x":1}],"hint1":{"en":"h"}})";
    const std::string cases[] = {
        R"({"id":"1",)" + item + R"(,"stateVO":{"time":"3","pieces":[{"x":-1.25,"y":2,"rotation":1.5707963267948966,"inTray":true,"id":7,"clusterId":3},{"id":8}],"borderSnapping":true}})",
        // Missing, mistyped and out-of-range fields keep the defaults.
        R"({"stateVO":{"pieces":[{"x":"1","y":true,"rotation":null,"inTray":1,"id":1.5,"clusterId":"2"},{"id":99999999999,"clusterId":-99999999999},{"id":-4,"clusterId":18446744073709551615}]}})",
        // Entries that are no objects, and values nested inside an entry.
        R"({"stateVO":{"pieces":[5,null,"p",[1,{"id":3}],{"x":{"id":9,"y":[4]},"y":[{"x":1}],"id":6},true]}})",
        // "pieces" that is no list, or lies elsewhere than directly in "stateVO".
        R"({"stateVO":{"pieces":null,"inner":{"pieces":[{"id":1}]}}})",
        R"({"stateVO":{"pieces":{"id":1}}})",
        R"({"pieces":[{"id":1}],"stateVO":[{"pieces":1},[{"id":2}]],"other":{"stateVO":{"pieces":[{"id":3}]}}})",
        R"({"stateVO":{"time":"1"},"x":{"pieces":[1]}})",
        R"({"stateVO":{"pieces":[]},"after":{"pieces":[{"id":1}]}})",
        R"([{"stateVO":{"pieces":[{"id":1}]}}])",
        R"("just text")",
        // Not one JSON text.
        R"({"stateVO":{"pieces":[{"id":1},)",
        R"({"stateVO":{}} trailing)",
        "",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        const auto expected = reference(text);
        const auto read = SaveFileReader::parse(text);
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (!read) continue;
        EXPECT_EQ(Json::write(read->object), Json::write(expected->object));
        EXPECT_EQ(read->pieces, expected->pieces);
    }
}

}  // namespace
}  // namespace tarvo::puzzle
