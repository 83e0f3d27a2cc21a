#include "HostileReplies.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace sample_server {

namespace {

// Deflates `bytes` zeros, wrapped for gzip (windowBits 31) or zlib (15).
std::string deflateZeros(std::size_t bytes, int windowBits) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib could not start");
    const std::string zeros(std::size_t{1} << 20, '\0');
    std::string out;
    char chunk[1 << 16];
    std::size_t left = bytes;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const std::size_t take = std::min(left, zeros.size());
        left -= take;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        z.avail_in = static_cast<uInt>(take);
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            status = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(chunk, sizeof chunk - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void chunk(std::string& png, const char* type, const std::string& data) {
    putBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    putBigEndian(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                        static_cast<uInt>(body.size()))));
}

}  // namespace

std::string HostileReplies::deepJson(std::size_t depth) {
    return R"({"version":1,"puzzles_and_packs":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

std::string HostileReplies::gzipOfZeros(std::size_t bytes) { return deflateZeros(bytes, 15 + 16); }

std::string HostileReplies::pictureBomb(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
    chunk(png, "IHDR", header);
    // Sixteen rows of a filter byte and the row's zeros.
    chunk(png, "IDAT", deflateZeros((std::size_t{width} + 1) * 16, 15));
    chunk(png, "IEND", "");
    return png;
}

}  // namespace sample_server
