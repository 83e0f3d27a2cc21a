#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

// The cipher of the older catalogue cache. That file is the hexadecimal text of the
// record's UTF-8 bytes, of which only the first 16-byte block is enciphered.
//
// Key: the MD5 digest of the configured key text's UTF-8 bytes, taken as an AES-128
// key. The block is enciphered on its own (AES-128-ECB, no padding, hence no IV);
// every byte after it stays plain.
class Cipher {
public:
    static constexpr std::size_t kBlockSize = 16;

    explicit Cipher(std::string_view keyText);

    // The first block enciphered (deciphered), the rest unchanged; nullopt when the
    // bytes are shorter than one block.
    std::optional<std::string> encipherFirstBlock(std::string_view bytes) const;
    std::optional<std::string> decipherFirstBlock(std::string_view bytes) const;

    // The older cache's file text made from the record's text, and back. Reading ignores
    // white space around the digits; nullopt for text that is not hex or too short.
    std::optional<std::string> encipherToHex(std::string_view text) const;
    std::optional<std::string> decipherFromHex(std::string_view hexText) const;

private:
    std::optional<std::string> transformFirstBlock(std::string_view bytes, bool encipher) const;

    std::array<std::uint8_t, 16> _key;
};

}  // namespace platform::runtime
