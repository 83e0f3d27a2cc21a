#pragma once

#include <simdjson.h>

#include <optional>
#include <string_view>

#include "platform/runtime/Json.h"

namespace platform::runtime {

// Fast reading of JSON text that is only read (the save folder's scan, the catalogue
// cache): simdjson's document, whose values convert to the JSON tree where a record
// needs one. Kept out of Json.h: the library's header is large.
class JsonDom {
public:
    JsonDom() = delete;

    // The root of `text`, valid until the parser parses again; nullopt for anything that
    // is not one complete JSON text or nests deeper than Json::kMaxDepth.
    static std::optional<simdjson::dom::element> parse(simdjson::dom::parser& parser, std::string_view text);
    // What Json::parse makes of the value's text: objects keep their key order (the last
    // of a repeated key wins), integers that are not negative are unsigned.
    static Json::Value toValue(simdjson::dom::element value);
};

}  // namespace platform::runtime
