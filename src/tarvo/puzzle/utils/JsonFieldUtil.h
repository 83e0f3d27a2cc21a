#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Json.h"

namespace tarvo::puzzle {

// The conventions every record shares when it reads and writes its JSON fields.
struct JsonFieldUtil {
    // The text under key; empty when missing or not a text.
    static std::string text(const platform::runtime::Json::Value& o, std::string_view key);
    // Unset (empty) texts are written as null.
    static platform::runtime::Json::Value textOrNull(const std::string& value);
    // A picture address: only http and https addresses are taken, anything else is
    // refused (empty) with a trace line naming `owner`, so no file or other scheme is
    // ever handed to a loader.
    // A number, or a text that is one whole decimal number (blanks around it allowed);
    // nullopt for anything else, NaN and infinities included.
    static std::optional<double> numeric(const platform::runtime::Json::Value* value);
    // A backend id or count: the numeric value cut to a whole number and wrapped into 32
    // bits on purpose (2^32 + 5 reads as 5), 0 for anything that is not numeric. Never throws.
    static std::int32_t toInt32(const platform::runtime::Json::Value* value);
    static std::int32_t int32(const platform::runtime::Json::Value& o, std::string_view key);
    static std::string pictureAddress(const platform::runtime::Json::Value& o, std::string_view key,
                                      std::string_view owner);
    // The same two, moving the text out of `o` (left empty there): for a tree that is
    // read once and then dropped, such as a merged catalogue.
    static std::string takeText(platform::runtime::Json::Value& o, std::string_view key);
    static std::string takePictureAddress(platform::runtime::Json::Value& o, std::string_view key,
                                          std::string_view owner);
};

}  // namespace tarvo::puzzle
