/*
 * Pins the hex text that a Cipher makes from a record against a fixed ciphertext, then checks what
 * it accepts and refuses when reading such text back. Both tests share one key text and one
 * record, so a change in the written form shows up in the first and a change in tolerance in the
 * second.
 */
#include "platform/runtime/Cipher.h"

#include <gtest/gtest.h>

#include "platform/runtime/Hex.h"

namespace platform::runtime {
namespace {

constexpr const char* kKeyText = "pelmor-cache-key18";
const std::string kRecord = R"({"puzzles":[],"version":3,"unlockedPuzzles":[]})";

TEST(CipherTest, OnlyTheFirstBlockIsEncipheredUnderTheDigestOfTheKeyText) {
    const Cipher cipher(kKeyText);
    const auto fileText = cipher.encipherToHex(kRecord);
    ASSERT_TRUE(fileText);
    // AES-128-ECB of the first 16 bytes under MD5("pelmor-cache-key18"), as made by an
    // independent tool: a change of the key rule or the mode would make old caches unreadable.
    EXPECT_EQ(fileText->substr(0, 32), "864f1cbc7a67db7b15d8cb8ea385412e");
    // A block is 16 bytes, or 32 hex digits; from there on the digits are those of the plain
    // record.
    EXPECT_EQ(fileText->substr(32), Hex::encode(kRecord).substr(32));
    EXPECT_EQ(cipher.decipherFromHex(*fileText), kRecord);
}

TEST(CipherTest, ReadingTheOlderForm) {
    const Cipher cipher(kKeyText);
    const std::string fileText = *cipher.encipherToHex(kRecord);

    EXPECT_EQ(cipher.decipherFromHex("\n  " + fileText + "\r\n"), kRecord) << "white space around the digits";
    EXPECT_NE(Cipher("another-key-text18").decipherFromHex(fileText), kRecord);

    const std::string oneBlock(Cipher::kBlockSize, 'x');
    EXPECT_EQ(cipher.decipherFirstBlock(*cipher.encipherFirstBlock(oneBlock)), oneBlock);

    struct Case {
        const char* name;
        std::string text;
    };
    // Each lacks a whole first block or valid hex: 15 bytes are one short, and an added digit
    // leaves half a byte.
    const Case unreadable[] = {
        {"empty", ""},
        {"blank", " \n"},
        {"shorter than a block", Hex::encode("0123456789abcde")},
        {"odd digit count", fileText + "0"},
        {"not hex", R"({"puzzles":[]})"},
    };
    for (const auto& c : unreadable) EXPECT_EQ(cipher.decipherFromHex(c.text), std::nullopt) << c.name;
    // Five bytes do not fill the first block, so there is nothing to encipher.
    EXPECT_EQ(cipher.encipherToHex("short"), std::nullopt);
}

}  // namespace
}  // namespace platform::runtime
