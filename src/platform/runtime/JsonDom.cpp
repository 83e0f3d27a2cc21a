/*
 * Parses with simdjson and, where a record must outlive the parser, toValue() copies an element
 * and everything below it into a Json::Value. The recursion is bounded by the depth that parse()
 * sets on the parser.
 */
#include "platform/runtime/JsonDom.h"

#include <algorithm>
#include <string>

namespace platform::runtime {

using simdjson::dom::element;
using simdjson::dom::element_type;

std::optional<element> JsonDom::parse(simdjson::dom::parser& parser, std::string_view text) {
    // The same bound as Json::parse: simdjson counts the root's level too.
    constexpr std::size_t depth = Json::kMaxDepth + 1;
    // Allocates only while the parser has another depth, so a reused parser keeps its buffers;
    // capacity never shrinks here.
    if (parser.max_depth() != depth &&
        parser.allocate(std::max<std::size_t>({parser.capacity(), text.size(), 64}), depth) != simdjson::SUCCESS)
        return std::nullopt;
    element root;
    // The true lets simdjson copy text that lacks its padding. The root points into the parser, so
    // it is valid only until the next parse or the parser's end.
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS) return std::nullopt;
    return root;
}

Json::Value JsonDom::toValue(element value) {
    switch (value.type()) {
    case element_type::OBJECT: {
        Json::Value o = Json::Value::object();
        const simdjson::dom::object fields = value.get_object().value_unsafe();
        // A repeated key keeps its first position and takes the last value.
        for (const auto field : fields) o[std::string(field.key)] = toValue(field.value);
        return o;
    }
    case element_type::ARRAY: {
        Json::Value list = Json::Value::array();
        const simdjson::dom::array entries = value.get_array().value_unsafe();
        for (const auto entry : entries) list.push_back(toValue(entry));
        return list;
    }
    case element_type::INT64: {
        const std::int64_t v = value.get_int64().value_unsafe();
        // Non-negative integers are stored as unsigned, as nlohmann's own parser does: 5 is
        // unsigned, -5 signed.
        return v >= 0 ? Json::Value(static_cast<std::uint64_t>(v)) : Json::Value(v);
    }
    case element_type::UINT64:
        return value.get_uint64().value_unsafe();
    case element_type::DOUBLE:
        return value.get_double().value_unsafe();
    case element_type::STRING:
        return std::string(value.get_string().value_unsafe());
    case element_type::BOOL:
        return value.get_bool().value_unsafe();
    case element_type::NULL_VALUE:
        break;
    }
    return nullptr;
}

}  // namespace platform::runtime
