#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::runtime {

// Message digests (OpenSSL).
class Digest {
public:
    Digest() = delete;

    static std::array<std::uint8_t, 16> md5(std::string_view bytes);
    // The 32 lower-case hexadecimal digits of md5(bytes): the disk cache's file names.
    static std::string md5Hex(std::string_view bytes);
};

}  // namespace platform::runtime
