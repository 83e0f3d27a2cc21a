// libFuzzer target over the picture decoder: PNG and JPEG files, whose pictures must be
// no larger than the largest texture and hold every pixel they claim.
#include "FuzzInput.h"
#include "platform/bitmap/PictureCodec.h"

using platform::bitmap::PictureCodec;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto picture = PictureCodec::decode(std::span<const std::uint8_t>(data, size), &error);
    if (!picture) {
        if (error.empty()) fuzz::fail("a refused picture without a reason");
        return 0;
    }
    if (picture->width <= 0 || picture->height <= 0 || picture->width > int(PictureCodec::kMaxSide) ||
        picture->height > int(PictureCodec::kMaxSide))
        fuzz::fail("a picture of a size the header check refuses");
    if (picture->rgba.size() != std::size_t(picture->width) * picture->height * 4) fuzz::fail("pixels missing");
    return 0;
}
