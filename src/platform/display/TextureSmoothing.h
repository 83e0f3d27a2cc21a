/*
 * Offers the choice between unfiltered and bilinear texture sampling.
 */
#pragma once

namespace platform::display {

enum class TextureSmoothing { None, Bilinear };

}  // namespace platform::display
