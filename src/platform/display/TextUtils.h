#pragma once

#include <string>
#include <string_view>

namespace platform::display {

// Text helpers that the text fields' users share.
class TextUtils {
public:
    // Upper-cases ASCII and the accented Latin letters of the European languages
    // (é -> É, ÿ -> Ÿ, œ -> Œ, ß -> "SS"); every other character, and any byte that is not
    // valid UTF-8, is left as it is.
    static std::string toUpperUtf8(std::string_view text);
};

}  // namespace platform::display
