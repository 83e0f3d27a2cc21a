// libFuzzer target over the piece-mask outline reader: a file it takes writes back to the
// same bytes.
#include <stdexcept>

#include "FuzzInput.h"
#include "platform/bitmap/VectorSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::bitmap::VectorSprite sprite;
    try {
        sprite = platform::bitmap::VectorSprite::fromBytes(std::span<const std::uint8_t>(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto again = platform::bitmap::VectorSprite::fromBytes(sprite.toBytes());
    if (again.toBytes() != sprite.toBytes()) fuzz::fail("an outline set reads back differently");
    return 0;
}
