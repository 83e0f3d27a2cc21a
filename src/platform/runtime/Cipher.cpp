/*
 * Enciphers or deciphers the first 16 bytes of a text with AES-128 and passes the rest through.
 * Both directions share transformFirstBlock, which differs only in a flag. The hex pair wraps
 * them: writing enciphers and then encodes, reading trims, decodes and then deciphers. A failure
 * at any step comes back as nullopt.
 */
#include "platform/runtime/Cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/runtime/Digest.h"
#include "platform/runtime/Hex.h"

namespace platform::runtime {

Cipher::Cipher(std::string_view keyText) : _key(Digest::md5(keyText)) {}

std::optional<std::string> Cipher::encipherFirstBlock(std::string_view bytes) const {
    return transformFirstBlock(bytes, true);
}

std::optional<std::string> Cipher::decipherFirstBlock(std::string_view bytes) const {
    return transformFirstBlock(bytes, false);
}

std::optional<std::string> Cipher::encipherToHex(std::string_view text) const {
    auto bytes = encipherFirstBlock(text);
    if (!bytes) return std::nullopt;
    return Hex::encode(*bytes);
}

std::optional<std::string> Cipher::decipherFromHex(std::string_view hexText) const {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = hexText.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    // For " ab12\n" first is 1 and the last digit is at 4, so 4 - 1 + 1 = 4 characters remain.
    hexText = hexText.substr(first, hexText.find_last_not_of(kSpace) - first + 1);
    auto bytes = Hex::decode(hexText);
    if (!bytes) return std::nullopt;
    return decipherFirstBlock(*bytes);
}

std::optional<std::string> Cipher::transformFirstBlock(std::string_view bytes, bool encipher) const {
    // Exactly 16 bytes is enough; the plain tail is then empty.
    if (bytes.size() < kBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // A full copy, so the bytes after the first block are already in place and only the block is
    // overwritten.
    std::string out(bytes);
    auto* block = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    // Padding must be off: with it, enciphering would produce a second block and write over the
    // plain tail, and deciphering would hold the block back and check it for padding. Without it
    // the update writes all 16 bytes and the final call adds none, which the sum confirms.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, _key.data(), nullptr, encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), block, &written, reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<int>(kBlockSize)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), block + written, &finalWritten) != 1 ||
        written + finalWritten != static_cast<int>(kBlockSize))
        return std::nullopt;
    return out;
}

}  // namespace platform::runtime
