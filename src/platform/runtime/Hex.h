#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

// Bytes as text, two hexadecimal digits a byte.
class Hex {
public:
    Hex() = delete;

    // Lower-case digits.
    static std::string encode(std::string_view bytes);
    // Either case; nullopt for an odd length or any character that is not a digit.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace platform::runtime
