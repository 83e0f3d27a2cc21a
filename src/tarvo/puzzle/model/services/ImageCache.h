#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/bitmap/Picture.h"

namespace tarvo::puzzle {

// The disk image cache: storage folder "cache/", one file per picture address, named
// by the MD5 of the address's full text and holding the picture re-encoded (PNG when the
// address's extension contains "png", else JPEG). No expiry and no index: a file stays
// until the app is removed.
class ImageCache {
public:
    ImageCache() = delete;

    // 32 lower-case hex digits of the MD5 of the address's UTF-8 bytes, query included.
    static std::string cacheName(std::string_view url);
    // From the last "." to the end, or the whole address when it has none.
    static std::string extension(std::string_view url);
    // Case-sensitive: ".PNG" is stored as JPEG.
    static bool storesAsPng(std::string_view url);
    static std::filesystem::path pathFor(std::string_view url);

    // Encodes and writes the picture in one atomic replace, excluded from backups.
    // False (and traced) when it could not be written.
    static bool store(std::string_view url, const platform::bitmap::Picture& picture);
};

}  // namespace tarvo::puzzle
