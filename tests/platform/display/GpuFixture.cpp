/*
 * Creates the shared stage on the first nativeStage() call and reads test pixels from its last
 * frame.
 */
#include "GpuFixture.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/sdl/SdlNativeStage.h"

namespace display_test {

namespace {

std::unique_ptr<platform::sdl::SdlNativeStage> stage;

class GpuEnvironment : public ::testing::Environment {
public:
    void TearDown() override { stage.reset(); }
};

// GoogleTest owns the environment and deletes it.
[[maybe_unused]] auto* environment = ::testing::AddGlobalTestEnvironment(new GpuEnvironment);

}  // namespace

platform::display::NativeStage& nativeStage() {
    if (!stage) {
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        stage = platform::sdl::SdlNativeStage::create({320, 240, true, "display tests"}, error);
        if (!stage) throw std::runtime_error("no GPU stage for the tests: " + error);
        // framePixel reads this retained frame.
        stage->setRetainFrames(true);
    }
    return *stage;
}

std::uint32_t framePixel(int x, int y) {
    const platform::bitmap::Picture* frame = nativeStage().lastFrame();
    // The value exceeds 24 bits, so it never equals a real pixel.
    if (!frame || x < 0 || y < 0 || x >= frame->width || y >= frame->height) return 0xdeadbeef;
    const std::uint8_t* p = frame->rgba.data() + (std::size_t(y) * frame->width + x) * 4;
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

}  // namespace display_test
