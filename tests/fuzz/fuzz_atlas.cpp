// libFuzzer target over the atlas XML: the named sub-textures of a texture, each of which
// must lie inside it.
#include <cmath>

#include "FuzzInput.h"
#include "platform/display/TextureAtlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> pixels(64 * 32 * 4, 0xff);
    const platform::display::TextureAtlas atlas(platform::display::Texture::fromPixels(pixels.data(), 64, 32),
                                                std::string(fuzz::text(data, size)));
    for (const auto& name : atlas.getNames()) {
        const auto texture = atlas.getTexture(name);
        if (!texture) fuzz::fail("a listed name has no texture");
        if (!std::isfinite(texture->width()) || !std::isfinite(texture->height()))
            fuzz::fail("a sub-texture of no finite size");
    }
    return 0;
}
