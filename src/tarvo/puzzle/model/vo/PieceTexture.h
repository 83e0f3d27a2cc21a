#pragma once

namespace tarvo::puzzle {

// The image of one piece as the board's model knows it: its size, which of its points the
// piece covers, and its release. The display side derives from it with what draws
// (PieceImageTexture), so that records and their tests hold no GPU type.
class PieceTexture {
public:
    virtual ~PieceTexture() = default;

    // In picture pixels (the piece shows at scale 1 on the board): cell plus twice the padding.
    virtual float width() const = 0;
    virtual float height() const = 0;
    // A point of the image, from its top-left corner: does the piece's own shape cover it?
    virtual bool covers(float x, float y) const = 0;
    // Frees the image. Idempotent.
    virtual void dispose() = 0;
};

}  // namespace tarvo::puzzle
