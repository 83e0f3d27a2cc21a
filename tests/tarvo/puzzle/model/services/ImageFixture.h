/*
 * Gives the picture tests their sample images and a fixture with the loaders wired up. pngOf and
 * jpegOf encode a generated pattern into file bytes, and formatOf tells the formats apart again by
 * signature, so a test can follow a picture from the fake server to the cache. ImageFixture swaps
 * in its own application directory and loader services and puts the former ones back in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/services/ImageCache.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"

namespace tarvo::puzzle::test {

// A picture whose every pixel differs from its neighbours, so a wrong size or a
// swapped row shows.
inline platform::bitmap::Picture pattern(int width, int height) {
    // Four bytes per pixel: red, green, blue, alpha. The cast comes first so that the product is
    // computed in size_t and not in int.
    platform::bitmap::Picture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows follow one another without padding: in a picture 8 wide, pixel x=2, y=1 starts
            // at byte (1 * 8 + 2) * 4 = 40.
            auto* px = &p.rgba[(std::size_t(y) * width + x) * 4];
            // The value wraps at 256, so x=37 gives 259 - 256 = 3. Neighbours still differ, as a
            // step of 7 never wraps back to the same value.
            px[0] = std::uint8_t(x * 7);
            px[1] = std::uint8_t(y * 5);
            px[2] = std::uint8_t((x + y) * 3);
            px[3] = 255;
        }
    return p;
}

inline std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
inline std::string pngOf(int w, int h) { return asText(platform::bitmap::PictureCodec::encodePng(pattern(w, h))); }
inline std::string jpegOf(int w, int h) { return asText(platform::bitmap::PictureCodec::encodeJpeg(pattern(w, h))); }

enum class Format { Png, Jpeg, Other };
inline Format formatOf(const std::string& bytes) {
    // rfind with position 0 looks only at the start, so this is a prefix test. Empty text, which
    // cached() returns for a missing file, falls through to Other.
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) return Format::Png;
    if (bytes.rfind("\xff\xd8\xff", 0) == 0) return Format::Jpeg;
    return Format::Other;
}

// The model fixture with the loaders wired to its queue and fake transport, and an
// application directory of its own for packaged pictures.
class ImageFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        savedAppDir = platform::runtime::Directories::applicationDirectory();
        appDir = storage / "app";
        platform::runtime::Directories::setApplicationDirectory(appDir);
        // Needs http and queue from the base set-up, so it cannot come earlier.
        loaders = ImageLoaderRequest::install({http, &queue});
    }
    void TearDown() override {
        // Undone before the base tears down, since the installed services point at the fixture's
        // queue.
        loaders.restore();
        platform::runtime::Directories::setApplicationDirectory(savedAppDir);
        ModelFixture::TearDown();
    }

    std::string cached(const std::string& url) const {
        return platform::runtime::Files::readText(ImageCache::pathFor(url)).value_or("");
    }
    std::size_t cacheFileCount() const {
        return platform::runtime::Files::listDirectory(storage / "cache").size();
    }

    std::filesystem::path savedAppDir;
    std::filesystem::path appDir;
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> loaders;
};

}  // namespace tarvo::puzzle::test
