#pragma once

#include <memory>

#include "platform/display/Texture.h"
#include "tarvo/puzzle/model/vo/PieceAlphaMask.h"
#include "tarvo/puzzle/model/vo/PieceTexture.h"

namespace tarvo::puzzle {

// A piece image that draws: a display texture (its own, or a region of a shared page)
// with the coverage mask made from the same pixels.
class PieceImageTexture : public PieceTexture {
public:
    PieceImageTexture(std::shared_ptr<platform::display::Texture> texture, PieceAlphaMask mask);

    const std::shared_ptr<platform::display::Texture>& texture() const { return _texture; }
    const PieceAlphaMask& mask() const { return _mask; }
    // The mask of pixels written after the texture was made.
    void setMask(PieceAlphaMask mask) { _mask = std::move(mask); }

    float width() const override;
    float height() const override;
    // By the mask, scaled from the texture's units to the mask's pixels; without a mask,
    // the whole image.
    bool covers(float x, float y) const override;
    void dispose() override;

private:
    std::shared_ptr<platform::display::Texture> _texture;
    PieceAlphaMask _mask;
};

}  // namespace tarvo::puzzle
