/*
 * Sends all 256 byte values through Hex::encode and Hex::decode and pins down which texts decode
 * refuses.
 */
#include "platform/runtime/Hex.h"

#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

TEST(HexTest, EveryByteValueRoundTripsInLowerCase) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    const std::string text = Hex::encode(bytes);
    ASSERT_EQ(text.size(), 512u);
    EXPECT_EQ(text.substr(0, 8), "00010203");
    // Two digits a byte make 512 characters, so the last four bytes start at 504.
    EXPECT_EQ(text.substr(504), "fcfdfeff");
    EXPECT_EQ(Hex::decode(text), bytes);
    EXPECT_EQ(Hex::encode(""), "");
    EXPECT_EQ(Hex::decode(""), "");
}

TEST(HexTest, DecodeAcceptsUpperCaseAndRefusesWhatIsNotHex) {
    EXPECT_EQ(Hex::decode("DEADbeef"), std::string("\xde\xad\xbe\xef"));
    // Covers odd lengths and a bad character in either half of a pair. The last entry holds bytes
    // that are negative where char is signed, which matters to a table lookup.
    for (const char* bad : {"0", "abc", "0g", "g0", " 0", "0 ", "-1", "0x", "\xff\xff"})
        EXPECT_EQ(Hex::decode(bad), std::nullopt) << '"' << bad << '"';
}

}  // namespace
}  // namespace platform::runtime
