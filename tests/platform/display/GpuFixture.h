#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/display/NativeStage.h"

namespace display_test {

// One hidden window and GPU renderer for the whole test binary.
platform::display::NativeStage& nativeStage();

// The RGB of a pixel of the last presented frame.
std::uint32_t framePixel(int x, int y);

class GpuTest : public ::testing::Test {
protected:
    platform::display::NativeStage& native = nativeStage();
};

}  // namespace display_test
