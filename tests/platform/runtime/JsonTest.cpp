/*
 * Covers two JSON readers, Json and the simdjson-based JsonDom, and the lookups that treat a value
 * of the wrong type as absent. Both readers must refuse text nested deeper than Json::kMaxDepth,
 * so the nesting test feeds them the same texts. The other tests use Json alone, for strict
 * parsing, key order, broken UTF-8 and typed access by key.
 */
#include "platform/runtime/Json.h"
#include "platform/runtime/JsonDom.h"

#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

TEST(JsonTest, ParseAcceptsOneCompleteTextOnly) {
    EXPECT_TRUE(Json::parse(R"({"a": [1, 2, {"b": null}]})"));
    EXPECT_TRUE(Json::parse(" 3 "));
    // Empty, truncated and near-JSON texts are refused, and so is a complete value with something
    // after it. A refusal is a nullopt, not an exception.
    for (const char* bad : {"", " ", "{", "{\"a\":1} x", "nul", "[1,]", "{'a':1}", "<html></html>"})
        EXPECT_EQ(Json::parse(bad), std::nullopt) << bad;
}

// Nesting `depth` levels deep with `open` and `close`, followed by another key, as the
// deep value of a hostile file comes before the keys a record reads.
std::string nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text = R"({"deep":)";
    // Starts at 1 because the outer object is itself the first level: a depth of 3 gives
    // {"deep":[[0]],"after":1}.
    for (int i = 1; i < depth; ++i) text += open;
    text += "0";
    for (int i = 1; i < depth; ++i) text += close;
    return text + R"(,"after":1})";
}

TEST(JsonTest, BothReadersTakeTextNestedDeeperThanTheBoundForNoJson) {
    // One parser serves every call. In simdjson a new parse invalidates the document of the one
    // before, so a result must not be kept across parses; here each is just tested for presence.
    simdjson::dom::parser parser;
    // The third shape puts a string with brackets and an escaped quote at every level. A depth
    // counter that took the escaped quote for the string's end would count those brackets too.
    const std::pair<std::string, std::string> shapes[] = {{"[", "]"}, {R"({"k":)", "}"}, {R"(["]\"[{",)", "]"}};
    for (const auto& [open, close] : shapes) {
        SCOPED_TRACE(open);
        const std::string deepest = nested(Json::kMaxDepth, open, close);
        EXPECT_TRUE(Json::parse(deepest));
        EXPECT_TRUE(JsonDom::parse(parser, deepest));
        // One level past the bound checks the limit itself; 100'000 levels could exhaust the stack
        // of a reader that recursed without counting.
        for (const int depth : {Json::kMaxDepth + 1, 100'000}) {
            const std::string deeper = nested(depth, open, close);
            EXPECT_EQ(Json::parse(deeper), std::nullopt) << depth;
            EXPECT_EQ(JsonDom::parse(parser, deeper), std::nullopt) << depth;
        }
    }
    // Brackets inside texts, escaped quotes included, are no nesting.
    const std::string brackets = R"({"t":")" + std::string(1000, '[') + R"(\"]]"})";
    EXPECT_TRUE(Json::parse(brackets));
    EXPECT_TRUE(JsonDom::parse(parser, brackets));
}

TEST(JsonTest, ObjectsKeepTheirKeyOrderWhenWrittenBack) {
    const std::string text = R"({"zeta":1,"alpha":{"y":true,"b":null},"mid":"x"})";
    // Sorted keys would put "alpha" before "zeta" and "b" before "y", so equality shows that the
    // order is kept at both levels.
    EXPECT_EQ(Json::write(*Json::parse(text)), text);

    Json::Value record = Json::Value::object();
    record["storeKitProductID"] = "pm_a";
    record["category"] = nullptr;
    record["hint1"] = Json::Value::object();
    EXPECT_EQ(Json::write(record), R"({"storeKitProductID":"pm_a","category":null,"hint1":{}})");
}

TEST(JsonTest, WritingBrokenUtf8DoesNotThrow) {
    const Json::Value value = std::string("ab\xff");
    // The byte ff cannot occur in UTF-8. It is written as the replacement character U+FFFD, which
    // is ef bf bd.
    EXPECT_EQ(Json::write(value), "\"ab\xef\xbf\xbd\"");
}

TEST(JsonTest, AValueOfTheWrongTypeCountsAsMissing) {
    const Json::Value o = *Json::parse(
        R"({"text":"x","empty":"","real":2.5,"int":3,"neg":-4,"yes":true,"obj":{"k":1},"list":[1],"nil":null})");
    enum Kind { Text, Number, Boolean, Object, Array, None };
    const std::pair<const char*, Kind> keys[] = {
        {"text", Text}, {"empty", Text},  {"real", Number}, {"int", Number}, {"neg", Number},
        {"yes", Boolean}, {"obj", Object}, {"list", Array}, {"nil", None},   {"absent", None},
    };
    // Every accessor is tried on every key, so each must answer for its own kind and stay empty
    // for the rest. None stands for a null value as well as for a key that is not there.
    for (const auto& [key, kind] : keys) {
        EXPECT_EQ(Json::text(o, key).has_value(), kind == Text) << key;
        EXPECT_EQ(Json::number(o, key).has_value(), kind == Number) << key;
        EXPECT_EQ(Json::boolean(o, key).has_value(), kind == Boolean) << key;
        EXPECT_EQ(Json::object(o, key) != nullptr, kind == Object) << key;
        EXPECT_EQ(Json::array(o, key) != nullptr, kind == Array) << key;
    }
    // An empty text is present, which a caller can tell from a missing one.
    EXPECT_EQ(Json::text(o, "empty"), "");
    EXPECT_EQ(Json::number(o, "int"), 3.0);
    EXPECT_EQ(Json::number(o, "neg"), -4.0);
    EXPECT_EQ(Json::boolean(o, "yes"), true);
    // The address is that of the member inside o, not of a copy, so the pointer is good only as
    // long as o lives and keeps that member.
    EXPECT_EQ(Json::object(o, "obj"), &o["obj"]);
    EXPECT_EQ(Json::number(*Json::object(o, "obj"), "k"), 1.0);

    // Keys of anything that is not an object are missing too.
    for (const char* notObject : {R"(["text"])", R"("text")", "null", "7"}) {
        // The word "text" occurs here as an array element and as the whole value, and neither
        // counts as a key.
        const Json::Value v = *Json::parse(notObject);
        EXPECT_EQ(Json::text(v, "text"), std::nullopt) << notObject;
        EXPECT_EQ(Json::array(v, "text"), nullptr) << notObject;
    }
}

}  // namespace
}  // namespace platform::runtime
