/*
 * Converts between bytes and hexadecimal text, high digit first; decode() reads pairs through
 * digitValue() and gives up at the first bad one.
 */
#include "platform/runtime/Hex.h"

namespace platform::runtime {

namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Hex::encode(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xe9 would be negative and index outside the table;
        // as unsigned it gives 14 and 9, "e9".
        const auto b = static_cast<unsigned char>(c);
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

std::optional<std::string> Hex::decode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = digitValue(text[i]);
        const int lo = digitValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "4a" gives 4 << 4 | 10 = 74, the byte 'J'.
        out.push_back(static_cast<char>(hi << 4 | lo));
    }
    return out;
}

}  // namespace platform::runtime
