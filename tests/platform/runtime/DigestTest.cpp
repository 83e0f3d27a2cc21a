/*
 * Compares MD5 hex digests with known values and checks that the whole input is hashed, byte by
 * byte, with nothing cut off or normalised.
 */
#include "platform/runtime/Digest.h"

#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

TEST(DigestTest, Md5HexMatchesTheReferenceSuite) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Digest::md5Hex(input), expected) << '"' << input << '"';
}

TEST(DigestTest, EveryByteCountsIncludingZeroBytesAndTheQuery) {
    using namespace std::string_literals;
    // The s suffix builds a string of three bytes. A plain literal would end at the zero byte, and
    // the check would compare "a" with itself.
    EXPECT_NE(Digest::md5Hex("a\0b"s), Digest::md5Hex("a"));
    EXPECT_NE(Digest::md5Hex("http://host/p.jpg?v=1"), Digest::md5Hex("http://host/p.jpg?v=2"));
    // UTF-8 bytes of "é" (c3 a9), not a code point.
    EXPECT_EQ(Digest::md5Hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

}  // namespace
}  // namespace platform::runtime
