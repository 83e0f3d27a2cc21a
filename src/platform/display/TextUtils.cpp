#include "platform/display/TextUtils.h"

#include <cstdint>

namespace platform::display {

namespace {

// The upper-case partner of a Latin-1 Supplement or Latin Extended-A letter, or 0.
char32_t upperLatin(char32_t c) {
    if (c >= 0xe0 && c <= 0xfe && c != 0xf7) return c - 0x20;
    if (c == 0xff) return 0x178;
    if (c == 0x131) return 'I';  // dotless i
    if (c == 0x17f) return 'S';  // long s
    // Extended-A pairs capital and small letters; the pairs start on even code points,
    // except in 0x139..0x148 and 0x179..0x17e, where they start on odd ones.
    bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e);
    if (c >= 0x100 && c <= 0x17f && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17f)
        return (c % 2 == 0) == oddPairs ? c - 1 : c;
    return 0;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

}  // namespace

std::string TextUtils::toUpperUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = std::uint8_t(text[i]);
        if (byte < 0x80) {
            out += byte >= 'a' && byte <= 'z' ? char(byte - 0x20) : char(byte);
            ++i;
            continue;
        }
        // Only two-byte sequences hold letters that change here; anything else is copied.
        if ((byte & 0xe0) == 0xc0 && i + 1 < text.size() && (std::uint8_t(text[i + 1]) & 0xc0) == 0x80) {
            char32_t c = char32_t(byte & 0x1f) << 6 | (std::uint8_t(text[i + 1]) & 0x3f);
            if (c == 0xdf) {
                out += "SS";
            } else if (char32_t upper = upperLatin(c)) {
                appendUtf8(out, upper);
            } else {
                out.append(text.substr(i, 2));
            }
            i += 2;
            continue;
        }
        out += char(byte);
        ++i;
    }
    return out;
}

}  // namespace platform::display
