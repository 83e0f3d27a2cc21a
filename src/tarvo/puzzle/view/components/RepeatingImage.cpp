/*
 * Covers a rectangle with one quad and repeats the texture through texture coordinates beyond 1,
 * not through extra quads.
 */
#include "tarvo/puzzle/view/components/RepeatingImage.h"

#include <cmath>

namespace tarvo::puzzle {

RepeatingImage::RepeatingImage(std::shared_ptr<platform::display::Texture> texture, platform::display::Rect rect)
    : Image(std::move(texture)) {
    const auto& t = this->texture();
    if (t && t->width() > 0 && t->height() > 0) {
        // Rounded up to whole copies: a texture 100 wide over a width of 250 gives 3 copies of
        // about 83 each.
        _nx = int(std::ceil(rect.width / t->width()));
        _ny = int(std::ceil(rect.height / t->height()));
    }
    // Copies of a single pixel look the same as one stretched pixel, which is one quad.
    if (!t || t->nativeWidth() > 1 || t->nativeHeight() > 1) {
        setTexCoords(0, {0, 0});
        setTexCoords(1, {float(_nx), 0});
        setTexCoords(2, {0, float(_ny)});
        setTexCoords(3, {float(_nx), float(_ny)});
    }
    setPosition(rect.x, rect.y);
    // The size comes from the rectangle alone; the copy counts only affect the coordinates.
    setSize(rect.width, rect.height);
}

std::shared_ptr<platform::display::Texture> RepeatingImage::onePixel(std::uint32_t argb) {
    // Reorders ARGB into the bytes R, G, B, A: 0xCC000000 becomes 0, 0, 0, 204.
    const std::uint8_t rgba[4] = {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                                  std::uint8_t(argb >> 24)};
    return platform::display::Texture::fromPixels(rgba, 1, 1);
}

}  // namespace tarvo::puzzle
