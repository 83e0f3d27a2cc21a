/*
 * Computes MD5 digests with OpenSSL's one-call interface, the hex form being built on the raw one.
 * A failure throws std::runtime_error, so a returned digest is complete.
 */
#include "platform/runtime/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/runtime/Hex.h"

namespace platform::runtime {

std::array<std::uint8_t, 16> Digest::md5(std::string_view bytes) {
    std::array<std::uint8_t, 16> out{};
    unsigned int size = 0;
    // Fails only when the library itself is broken (no default provider).
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, EVP_md5(), nullptr) != 1 || size != out.size())
        throw std::runtime_error("MD5 is not available");
    return out;
}

std::string Digest::md5Hex(std::string_view bytes) {
    const auto digest = md5(bytes);
    // The view only borrows the bytes of the local digest, which lives until the encoded string is
    // made.
    return Hex::encode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

}  // namespace platform::runtime
