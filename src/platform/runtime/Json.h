#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

// Reading JSON records by key name without exceptions. Objects keep their keys in the
// order read or inserted, so a record written back keeps its field order. A key whose
// value has another type (null included) counts as missing, and so does any key of a
// value that is not an object.
class Json {
public:
    using Value = nlohmann::ordered_json;

    // Deepest nesting of objects and arrays read: far beyond any record of the app, and
    // shallow enough that the recursive copies and writes of a value stay off the stack's end.
    static constexpr int kMaxDepth = 64;

    Json() = delete;

    // nullopt for anything that is not one complete JSON text, and for text nested deeper
    // than kMaxDepth.
    static std::optional<Value> parse(std::string_view text);
    // Whether the objects and arrays of `text` nest no deeper than `depth` (strings skipped,
    // nothing else checked).
    static bool nestsWithin(std::string_view text, int depth = kMaxDepth);
    // Compact with indent < 0; text that is not valid UTF-8 is written with U+FFFD in its place.
    static std::string write(const Value& value, int indent = -1);

    static std::optional<std::string> text(const Value& object, std::string_view key);
    static std::optional<double> number(const Value& object, std::string_view key);
    static std::optional<bool> boolean(const Value& object, std::string_view key);
    // Pointers into `object`, valid as long as it is unchanged; nullptr when missing.
    static const Value* object(const Value& object, std::string_view key);
    static const Value* array(const Value& object, std::string_view key);

private:
    static const Value* find(const Value& object, std::string_view key);
};

}  // namespace platform::runtime
