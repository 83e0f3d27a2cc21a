/*
 * Lays equal-sized piece images out in grids on shared texture pages. The constructor only
 * computes the grid; region() makes a page on demand and hands out a part of it, and write() later
 * fills that part, in bands of rows if wanted. Pages are held weakly and regions strongly until
 * their last row is written, so after that a page lives on only through the regions the callers
 * keep. region(i) has to come before write(i).
 */
#include "tarvo/puzzle/view/puzzle/components/PieceTexturePages.h"

#include <algorithm>
#include <cstring>

namespace tarvo::puzzle {

using platform::display::Texture;

PieceTexturePages::PieceTexturePages(int imageWidth, int imageHeight, std::size_t count, int maxSide)
    : _imageWidth(imageWidth), _imageHeight(imageHeight), _count(count) {
    maxSide = std::min(maxSide, kMaxSide);
    if (imageWidth <= 0 || imageHeight <= 0 || count == 0) return;
    // For 250 images of 100 x 100 and a maxSide of 1024, a slot takes 102, which gives 10 columns,
    // 10 rows, 100 slots a page and 3 pages.
    _columns = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(maxSide / (imageWidth + kGutter))));
    _rows = _columns > 0 ? std::min(maxSide / (imageHeight + kGutter),
                                    static_cast<int>((count + _columns - 1) / static_cast<std::size_t>(_columns)))
                         : 0;
    // An image too large in either direction leaves no slots, which region() takes as the sign to
    // give each image a page of its own.
    if (_rows <= 0) _columns = _rows = 0;
    const std::size_t pages = slotsPerPage() ? (count + slotsPerPage() - 1) / slotsPerPage() : 0;
    _pages.resize(pages);
    _regions.resize(count);
}

std::size_t PieceTexturePages::pageCount() const {
    return static_cast<std::size_t>(std::count_if(_pages.begin(), _pages.end(), [](const auto& p) { return !p.expired(); }));
}

std::shared_ptr<Texture> PieceTexturePages::region(std::size_t i) {
    if (i >= _count || _imageWidth <= 0 || _imageHeight <= 0) return nullptr;
    if (slotsPerPage() == 0) {
        _regions[i] = Texture::premultipliedPage(_imageWidth, _imageHeight);
        return _regions[i];
    }
    const std::size_t pageIndex = i / slotsPerPage();
    const int slot = static_cast<int>(i % slotsPerPage());
    auto page = _pages[pageIndex].lock();
    // Reached for the first region of a page, and again if all its earlier regions have been
    // released.
    if (!page) {
        // The last page holds only the rows it needs.
        const std::size_t left = _count - pageIndex * slotsPerPage();
        // With 250 images and 100 slots a page, the third page has 50 left and gets 5 rows instead
        // of 10.
        const int rows = static_cast<int>(std::min<std::size_t>(_rows, (left + _columns - 1) / _columns));
        page = Texture::premultipliedPage(_columns * (_imageWidth + kGutter), rows * (_imageHeight + kGutter));
        if (!page) return nullptr;
        _pages[pageIndex] = page;
    }
    // Slot 23 in 10 columns of 102 x 102 lies at column 3, row 2, so at x = 306, y = 204.
    const int x = slot % _columns * (_imageWidth + kGutter), y = slot / _columns * (_imageHeight + kGutter);
    _regions[i] = Texture::fromTexture(page, {static_cast<float>(x), static_cast<float>(y),
                                              static_cast<float>(_imageWidth), static_cast<float>(_imageHeight)});
    return _regions[i];
}

bool PieceTexturePages::write(std::size_t i, const PieceBitmap& bitmap, int firstRow, int rows) {
    if (i >= _count || !_regions[i] || bitmap.width != _imageWidth || bitmap.height != _imageHeight ||
        bitmap.argb.empty() || firstRow < 0 || firstRow >= _imageHeight || rows <= 0)
        return false;
    // Clamped before the sum below is formed, which would overflow with the default row count.
    rows = std::min(rows, _imageHeight - firstRow);
    const bool last = firstRow + rows == _imageHeight;
    // The last band moves the region out, so any later write for this image is refused; the local
    // pointer keeps the texture alive through the upload.
    const auto region = last ? std::move(_regions[i]) : _regions[i];
    const std::uint8_t* pixels = &bitmap.argb[static_cast<std::size_t>(firstRow) * bitmap.stride];
    if (!region->parent()) return region->writePremultiplied(0, firstRow, pixels, _imageWidth, rows, bitmap.stride);
    // The rows with the gutter right of them, and below them with the last: what lay in the
    // slot before is undefined.
    const std::size_t rowBytes = static_cast<std::size_t>(_imageWidth) * 4, gutterBytes = kGutter * 4;
    const std::size_t slotStride = rowBytes + gutterBytes;
    const int slotRows = rows + (last ? kGutter : 0);
    _slot.resize(slotStride * slotRows);
    for (int row = 0; row < rows; ++row) {
        std::uint8_t* to = &_slot[row * slotStride];
        std::memcpy(to, pixels + static_cast<std::size_t>(row) * bitmap.stride, rowBytes);
        std::memset(to + rowBytes, 0, gutterBytes);
    }
    std::memset(&_slot[rows * slotStride], 0, (slotRows - rows) * slotStride);
    return region->parent()->writePremultiplied(static_cast<int>(region->region().x),
                                                static_cast<int>(region->region().y) + firstRow, _slot.data(),
                                                _imageWidth + kGutter, slotRows, static_cast<int>(slotStride));
}

}  // namespace tarvo::puzzle
