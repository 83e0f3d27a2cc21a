#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap/Picture.h"

namespace platform::bitmap {

// PNG and JPEG files to pictures and back (libpng and libjpeg).
class PictureCodec {
public:
    static constexpr int kDefaultJpegQuality = 80;
    // The widest and tallest picture decoded: the largest texture the game can use.
    static constexpr std::uint32_t kMaxSide = 4096;

    PictureCodec() = delete;

    // PNG or JPEG bytes, recognised by their signature. nullopt for anything else, for
    // damaged data and for a header claiming more than kMaxSide either way (refused before
    // any pixel is decoded), with the reason in *error when given.
    static std::optional<Picture> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Picture> decode(std::string_view bytes, std::string* error = nullptr);

    // The whole file; empty for a picture that is not valid(). JPEG keeps no alpha.
    static std::vector<std::uint8_t> encodePng(const Picture& picture);
    static std::vector<std::uint8_t> encodeJpeg(const Picture& picture, int quality = kDefaultJpegQuality);
};

}  // namespace platform::bitmap
