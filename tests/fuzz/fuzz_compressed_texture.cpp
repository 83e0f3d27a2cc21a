// libFuzzer target over the compressed-texture reader: a file that passes the header check
// decodes every level it lists to the size it claims.
#include "FuzzInput.h"
#include "platform/bitmap/CompressedTexture.h"

using platform::bitmap::CompressedTexture;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CompressedTexture::Header header;
    try {
        header = CompressedTexture::readHeader(bytes);
    } catch (const CompressedTexture::Error&) {
        return 0;
    }
    for (std::uint32_t level = 0; level < header.mipCount; ++level) {
        const auto image = CompressedTexture::decode(bytes, level);
        if (image.rgba.size() != std::size_t{image.width} * image.height * 4) fuzz::fail("a level of another size");
    }
    try {
        CompressedTexture::decode(bytes, header.mipCount);
        fuzz::fail("a level past the last decoded");
    } catch (const CompressedTexture::Error&) {
    }
    return 0;
}
