/*
 * Decides what counts as a web address and escapes text for use inside one. The check covers the
 * scheme, forbidden characters and a host part that is not empty; it does not examine the form of
 * the host or port.
 */
#include "platform/runtime/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace platform::runtime {

namespace {
// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}
}  // namespace

bool isWebAddress(std::string_view url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "http://")) hostStart = 7;
    else if (startsWithNoCase(url, "https://")) hostStart = 8;
    else return false;
    // A blank or control character would let the address be read as more than one argument.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return c == ' ' || static_cast<unsigned char>(c) < ' ' || c == 0x7f; }))
        return false;
    const auto hostEnd = url.find_first_of("/?#", hostStart);
    return (hostEnd == std::string_view::npos ? url.size() : hostEnd) > hostStart;
}

std::string percentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Unsigned, so both halves index kHex within 0 to 15: 0xE9 gives "%E9".
        const auto byte = static_cast<unsigned char>(c);
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string encodePathSegment(std::string_view value) {
    // percentEncode() leaves dots alone, so these two need their own case.
    if (value == "." || value == "..") return value.size() == 1 ? "%2E" : "%2E%2E";
    return percentEncode(value);
}

}  // namespace platform::runtime
