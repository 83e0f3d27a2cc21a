/*
 * Answers size and hit queries for a piece image from its display texture, falling back to the
 * mask's pixel size when there is no texture.
 */
#include "tarvo/puzzle/view/puzzle/components/PieceImageTexture.h"

namespace tarvo::puzzle {

PieceImageTexture::PieceImageTexture(std::shared_ptr<platform::display::Texture> texture, PieceAlphaMask mask)
    : _texture(std::move(texture)), _mask(std::move(mask)) {}

float PieceImageTexture::width() const { return _texture ? _texture->width() : static_cast<float>(_mask.width()); }

float PieceImageTexture::height() const { return _texture ? _texture->height() : static_cast<float>(_mask.height()); }

bool PieceImageTexture::covers(float x, float y) const {
    const float w = width(), h = height();
    // Negated so that NaN coordinates fall outside as well.
    if (!(x >= 0 && y >= 0 && x < w && y < h)) return false;
    if (_mask.empty()) return true;
    // With a texture 50 units wide and a mask 100 pixels wide, x = 20 looks up 40.
    return _mask.covers(x * _mask.width() / w, y * _mask.height() / h);
}

void PieceImageTexture::dispose() {
    if (_texture) _texture->dispose();
}

}  // namespace tarvo::puzzle
