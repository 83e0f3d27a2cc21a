/*
 * Helpers for tests that write pictures to disk: one lays up to four screens out on a single
 * sheet, the other encodes a picture as PNG and saves it. Both report trouble as googletest
 * failures, so they belong inside a running test.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Files.h"

namespace widget_test {

// Up to four 1024 x 768 screens, two a row on a dark gutter, for looking at in one picture.
inline platform::bitmap::Picture previewSheet(const std::vector<platform::bitmap::Picture>& scenes) {
    constexpr int kWidth = 1024, kHeight = 768, kGutter = 16;
    platform::bitmap::Picture sheet{2 * kWidth + kGutter, 2 * kHeight + kGutter, {}};
    sheet.rgba.reserve(std::size_t(sheet.width) * sheet.height * 4);
    // Fills the whole 2064 x 1552 sheet first, so the gutter and any unused or skipped place keep
    // this opaque colour.
    for (int i = 0; i < sheet.width * sheet.height; ++i) sheet.rgba.insert(sheet.rgba.end(), {40, 30, 24, 255});
    for (std::size_t i = 0; i < scenes.size() && i < 4; ++i) {
        EXPECT_EQ(scenes[i].width, kWidth);
        EXPECT_EQ(scenes[i].height, kHeight);
        // The checks above only record a failure, so a wrong size has to be skipped here, or the
        // row copies could run outside the pixel data.
        if (!scenes[i].valid() || scenes[i].width != kWidth || scenes[i].height != kHeight) continue;
        // Scene 3, for example, goes to the second column and row: left = 1040 and top = 784.
        const int left = int(i % 2) * (kWidth + kGutter), top = int(i / 2) * (kHeight + kGutter);
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(scenes[i].rgba.begin() + std::ptrdiff_t(y) * kWidth * 4, kWidth * 4,
                        sheet.rgba.begin() + (std::ptrdiff_t(top + y) * sheet.width + left) * 4);
    }
    return sheet;
}

inline void savePreview(const std::filesystem::path& path, const platform::bitmap::Picture& picture) {
    // The folder has to exist before the file can be written into it.
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(platform::runtime::Files::writeBytes(path, platform::bitmap::PictureCodec::encodePng(picture)))
        << path;
}

}  // namespace widget_test
