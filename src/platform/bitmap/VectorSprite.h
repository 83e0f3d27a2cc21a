#pragma once

#include "platform/bitmap/VectorShape.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform::bitmap {

// A container of filled outlines (the piece-mask sets) that scales as a whole. Copies share
// the outlines, which never change, and scale on their own.
//
// File format (binary, little-endian, every number a 32-bit IEEE float unless noted):
//   magic       4 bytes "PVEC"
//   version     uint32, 1
//   childCount  uint32
//   childCount times:
//     x, y          registration point, in the sprite's units from the sprite's origin
//     startX, startY  first point of the outline, relative to the registration point
//     segmentCount  uint32
//     segmentCount times:
//       kind        uint8: 0 = line, 1 = cubic bezier
//       line:  toX, toY
//       cubic: c1X, c1Y, c2X, c2Y, toX, toY
//                   all relative to the registration point
// The outline closes from its last point back to its start. Files end right after the last
// child. Coordinates that are multiples of 1/64 and below 2^18 survive the float storage exactly,
// so two children can share an edge to the bit.
class VectorSprite {
public:
    VectorSprite() = default;
    explicit VectorSprite(std::vector<VectorShape> children);

    // Both throw std::runtime_error naming what is wrong (and the file) on a bad or truncated file.
    static VectorSprite fromFile(const std::filesystem::path& path);
    static VectorSprite fromBytes(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> toBytes() const;
    void saveToFile(const std::filesystem::path& path) const;

    std::size_t numChildren() const { return children_->size(); }
    // Throws std::out_of_range past the last child.
    const VectorShape& childAt(std::size_t index) const { return children_->at(index); }

    // The union of the children's bounds, unscaled, in the sprite's units.
    VectorShape::Bounds bounds() const { return bounds_; }

    // Scaled size of the content; setting it changes only that axis's scale factor.
    double width() const { return bounds_.width * scaleX_; }
    double height() const { return bounds_.height * scaleY_; }
    // Ignored while the content has no extent on that axis: no factor could reach the size.
    void setWidth(double width);
    void setHeight(double height);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }

private:
    std::shared_ptr<const std::vector<VectorShape>> children_ = std::make_shared<const std::vector<VectorShape>>();
    VectorShape::Bounds bounds_;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

} // namespace platform::bitmap
