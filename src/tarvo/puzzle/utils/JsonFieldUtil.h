#pragma once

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
    static std::string pictureAddress(const platform::runtime::Json::Value& o, std::string_view key,
                                      std::string_view owner);
    // The same two, moving the text out of `o` (left empty there): for a tree that is
    // read once and then dropped, such as a merged catalogue.
    static std::string takeText(platform::runtime::Json::Value& o, std::string_view key);
    static std::string takePictureAddress(platform::runtime::Json::Value& o, std::string_view key,
                                          std::string_view owner);
};

}  // namespace tarvo::puzzle
