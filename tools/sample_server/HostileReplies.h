#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sample_server {

// The bodies of the sample server's hostile replies.
class HostileReplies {
public:
    HostileReplies() = delete;

    // A catalogue whose item list nests `depth` arrays deep.
    static std::string deepJson(std::size_t depth);
    // `bytes` zeros, gzip-compressed: about a thousandth of their size.
    static std::string gzipOfZeros(std::size_t bytes);
    // A PNG whose header claims `width` x `height` black pixels, with the first rows only.
    static std::string pictureBomb(std::uint32_t width, std::uint32_t height);
};

}  // namespace sample_server
