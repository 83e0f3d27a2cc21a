/*
 * Names, places and writes the picture files of the disk cache; the name is a hash of the whole
 * address, and the address's ending only decides the encoding.
 */
#include "tarvo/puzzle/model/services/ImageCache.h"

#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Digest.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "tarvo/puzzle/enum/FileConstants.h"
#include "tarvo/puzzle/utils/Tracer.h"

namespace tarvo::puzzle {

using platform::bitmap::PictureCodec;
using platform::runtime::Files;

std::string ImageCache::cacheName(std::string_view url) { return platform::runtime::Digest::md5Hex(url); }

std::string ImageCache::extension(std::string_view url) {
    // The query counts as part of the ending: "a/b.png?v=2" gives ".png?v=2", and "a/b.jpg?v=1.5"
    // gives ".5".
    const auto dot = url.rfind('.');
    return std::string(dot == std::string_view::npos ? url : url.substr(dot));
}

// Searching instead of comparing lets ".png?v=2" count as PNG.
bool ImageCache::storesAsPng(std::string_view url) { return extension(url).find("png") != std::string::npos; }

std::filesystem::path ImageCache::pathFor(std::string_view url) {
    return platform::runtime::Directories::storageDirectory() / FileConstants::CACHE_DIRECTORY / cacheName(url);
}

bool ImageCache::store(std::string_view url, const platform::bitmap::Picture& picture) {
    const auto bytes = storesAsPng(url) ? PictureCodec::encodePng(picture) : PictureCodec::encodeJpeg(picture);
    const auto path = pathFor(url);
    // An encoder that yields no bytes counts as a failed write, which leaves an earlier file of
    // this address in place.
    if (bytes.empty() || !Files::writeBytes(path, bytes)) {
        Tracer::out("cannot write the cached picture", path.string());
        return false;
    }
    // After the write: the atomic replace makes a new file, which would not keep the flag.
    Files::excludeFromBackup(path);
    return true;
}

}  // namespace tarvo::puzzle
