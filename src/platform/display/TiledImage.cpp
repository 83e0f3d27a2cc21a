/*
 * Repeats a texture over a box by running its texture coordinates past 1; construction and a
 * change of texture both end in setSize(), which recomputes them.
 */
#include "platform/display/TiledImage.h"

namespace platform::display {

TiledImage::TiledImage(std::shared_ptr<Texture> texture, float width, float height) : Image(std::move(texture)) {
    setSize(width, height);
}

void TiledImage::setTexture(std::shared_ptr<Texture> texture) {
    Image::setTexture(std::move(texture));
    Rect box = localBounds();
    setSize(box.width, box.height);
}

void TiledImage::setSize(float width, float height) {
    Quad::setSize(width, height);
    const Texture* t = texture().get();
    float u = t && t->width() > 0 ? width / t->width() : 1;
    float v = t && t->height() > 0 ? height / t->height() : 1;
    // A box 250 wide over a texture 100 wide gives u = 2.5, two and a half copies.
    setTexCoords(1, {u, 0});
    setTexCoords(2, {0, v});
    setTexCoords(3, {u, v});
}

}  // namespace platform::display
