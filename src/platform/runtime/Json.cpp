/*
 * Wraps nlohmann::json so that malformed text and unexpected types come back as nullopt or
 * nullptr. parse() bounds the nesting before the library builds a value, and the typed getters
 * share find() and then test the type.
 */
#include "platform/runtime/Json.h"

namespace platform::runtime {

std::optional<Json::Value> Json::parse(std::string_view text) {
    if (!nestsWithin(text)) return std::nullopt;
    Value value = Value::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// One pass with a counter and no recursion, so hostile depth costs no stack. "[[1]]" reaches 2 and
// fails for a depth of 1. Unbalanced brackets pass here and are left to the parser.
bool Json::nestsWithin(std::string_view text, int depth) {
    int open = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" doesn't end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++open > depth) return false;
        } else if (c == '}' || c == ']') {
            --open;
        }
    }
    return true;
}

std::string Json::write(const Value& value, int indent) {
    // The replace handler matters: the default one throws on invalid UTF-8.
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

const Json::Value* Json::find(const Value& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> Json::text(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<double> Json::number(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    // Integers are converted too; beyond 2^53 they may be rounded.
    return v->get<double>();
}

std::optional<bool> Json::boolean(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

const Json::Value* Json::object(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    return v && v->is_object() ? v : nullptr;
}

const Json::Value* Json::array(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    return v && v->is_array() ? v : nullptr;
}

}  // namespace platform::runtime
