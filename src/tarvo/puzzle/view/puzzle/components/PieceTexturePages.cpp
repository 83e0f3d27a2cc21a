#include "tarvo/puzzle/view/puzzle/components/PieceTexturePages.h"

#include <algorithm>
#include <cstring>

namespace tarvo::puzzle {

using platform::display::Texture;

PieceTexturePages::PieceTexturePages(int imageWidth, int imageHeight, std::size_t count, int maxSide)
    : _imageWidth(imageWidth), _imageHeight(imageHeight), _count(count) {
    maxSide = std::min(maxSide, kMaxSide);
    if (imageWidth <= 0 || imageHeight <= 0 || count == 0) return;
    _columns = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(maxSide / (imageWidth + kGutter))));
    _rows = _columns > 0 ? std::min(maxSide / (imageHeight + kGutter),
                                    static_cast<int>((count + _columns - 1) / static_cast<std::size_t>(_columns)))
                         : 0;
    if (_rows <= 0) _columns = _rows = 0;
    const std::size_t pages = slotsPerPage() ? (count + slotsPerPage() - 1) / slotsPerPage() : 0;
    _pages.resize(pages);
    _slot.assign(static_cast<std::size_t>(imageWidth + kGutter) * (imageHeight + kGutter) * 4, 0);
}

std::size_t PieceTexturePages::pageCount() const {
    return static_cast<std::size_t>(std::count_if(_pages.begin(), _pages.end(), [](const auto& p) { return !p.expired(); }));
}

std::shared_ptr<Texture> PieceTexturePages::place(std::size_t i, const PieceBitmap& bitmap) {
    if (bitmap.argb.empty()) return nullptr;
    const bool fits = bitmap.width == _imageWidth && bitmap.height == _imageHeight && slotsPerPage() > 0 && i < _count;
    if (!fits) return Texture::fromPremultipliedPixels(bitmap.argb.data(), bitmap.width, bitmap.height, bitmap.stride);
    const std::size_t pageIndex = i / slotsPerPage();
    const int slot = static_cast<int>(i % slotsPerPage());
    auto page = _pages[pageIndex].lock();
    if (!page) {
        // The last page holds only the rows it needs.
        const std::size_t left = _count - pageIndex * slotsPerPage();
        const int rows = static_cast<int>(std::min<std::size_t>(_rows, (left + _columns - 1) / _columns));
        page = Texture::premultipliedPage(_columns * (_imageWidth + kGutter), rows * (_imageHeight + kGutter));
        if (!page) return Texture::fromPremultipliedPixels(bitmap.argb.data(), bitmap.width, bitmap.height, bitmap.stride);
        _pages[pageIndex] = page;
    }
    const int x = slot % _columns * (_imageWidth + kGutter), y = slot / _columns * (_imageHeight + kGutter);
    // The image with its gutter: what lay in the slot before is undefined.
    const int slotStride = (_imageWidth + kGutter) * 4;
    for (int row = 0; row < _imageHeight; ++row)
        std::memcpy(&_slot[static_cast<std::size_t>(row) * slotStride], &bitmap.argb[static_cast<std::size_t>(row) * bitmap.stride],
                    static_cast<std::size_t>(_imageWidth) * 4);
    if (!page->writePremultiplied(x, y, _slot.data(), _imageWidth + kGutter, _imageHeight + kGutter, slotStride))
        return Texture::fromPremultipliedPixels(bitmap.argb.data(), bitmap.width, bitmap.height, bitmap.stride);
    return Texture::fromTexture(page, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(_imageWidth),
                                       static_cast<float>(_imageHeight)});
}

}  // namespace tarvo::puzzle
