/*
 * Packs sprites into one picture and writes it as a PNG with an XML list of sub-textures.
 * packAtlas works in logical pixels and keeps a skyline, the lower edge of what has been placed so
 * far, to find the highest free spot for each sprite. writeAtlas then multiplies that layout by a
 * factor, copies the rendered sprites in, repeats their edge pixels into the padding, and writes
 * both files. One layout can therefore serve several scales, with `rendered` holding the canvases
 * for the scale in hand.
 */
#include "Atlas.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace tools::mediagen_ui {

namespace {

// One level stretch of the skyline, where y is the first free row below it. The segments run from
// left to right without gaps and together span the whole atlas width; fitAt and place rely on
// this.
struct Segment {
    int x, y, w;
};

// Lowest y at which a box of width w can stand on the skyline starting at segment i, or -1
// when it would stick out on the right.
int fitAt(const std::vector<Segment>& line, size_t i, int w, int atlasWidth) {
    if (line[i].x + w > atlasWidth) return -1;
    int y = 0;
    // `left` is the width still to be supported, and the box rests on the lowest-reaching segment
    // under it. With segments 100 wide at y 0 and 50 wide at y 40, a box 120 wide put at x 0 gets
    // y 40.
    int left = w;
    for (size_t j = i; left > 0; ++j) {
        if (j >= line.size()) return -1;
        y = std::max(y, line[j].y);
        left -= line[j].w;
    }
    return y;
}

// Records a placed box, where y is its bottom edge. Segments it covers are removed and the one it
// partly covers is cut: a box 120 wide at x 0 over segments of 100 and 50 removes the first and
// leaves the second 30 wide at x 120.
void place(std::vector<Segment>& line, size_t i, int x, int y, int w) {
    line.insert(line.begin() + static_cast<ptrdiff_t>(i), Segment{x, y, w});
    for (size_t j = i + 1; j < line.size();) {
        const int overlap = x + w - line[j].x;
        if (overlap <= 0) break;
        if (overlap >= line[j].w) {
            line.erase(line.begin() + static_cast<ptrdiff_t>(j));
        } else {
            line[j].x += overlap;
            line[j].w -= overlap;
            break;
        }
    }
    // Neighbours at the same height become one segment. `j` stays put after a merge so that a
    // third equal one is joined too.
    for (size_t j = 0; j + 1 < line.size();) {
        if (line[j].y == line[j + 1].y) {
            line[j].w += line[j + 1].w;
            line.erase(line.begin() + static_cast<ptrdiff_t>(j + 1));
        } else {
            ++j;
        }
    }
}

}  // namespace

AtlasLayout packAtlas(const std::vector<Sprite>& sprites, int width, int padding) {
    AtlasLayout layout;
    layout.width = width;
    layout.items.resize(sprites.size());
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tall sprites go first, then wide ones, which leaves fewer gaps. The stable sort keeps equal
    // sizes in input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sprites[a].height != sprites[b].height) return sprites[a].height > sprites[b].height;
        return sprites[a].width > sprites[b].width;
    });
    std::vector<Segment> line{{0, 0, width}};
    for (size_t idx : order) {
        const int w = sprites[idx].width + 2 * padding;
        const int h = sprites[idx].height + 2 * padding;
        if (w > width) throw std::runtime_error("sprite wider than the atlas: " + sprites[idx].name);
        int bestY = std::numeric_limits<int>::max(), bestX = 0;
        size_t best = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const int y = fitAt(line, i, w, width);
            // The strict comparison keeps the leftmost of several equally high spots.
            if (y >= 0 && y < bestY) {
                bestY = y;
                bestX = line[i].x;
                best = i;
            }
        }
        if (bestY == std::numeric_limits<int>::max()) throw std::runtime_error("atlas packing failed");
        place(line, best, bestX, bestY + h, w);
        // Stored under the sprite's own index, so the items stay in sprite order although they are
        // placed by size. The position skips the padding and points at the picture itself.
        layout.items[idx] = {idx, bestX + padding, bestY + padding};
        layout.height = std::max(layout.height, bestY + h);
    }
    // Even heights keep the doubled layout on whole pixels of a tidy size.
    layout.height += layout.height % 4 ? 4 - layout.height % 4 : 0;
    return layout;
}

namespace {

// Repeats a sprite's border pixels outwards by `pad`, stopping at the atlas edges. Here `stride`
// counts pixels, not bytes.
void extrude(uint32_t* px, int stride, int x, int y, int w, int h, int pad, int atlasW, int atlasH) {
    auto at = [&](int cx, int cy) -> uint32_t& { return px[static_cast<ptrdiff_t>(cy) * stride + cx]; };
    for (int row = y; row < y + h; ++row) {
        for (int k = 1; k <= pad; ++k) {
            if (x - k >= 0) at(x - k, row) = at(x, row);
            if (x + w - 1 + k < atlasW) at(x + w - 1 + k, row) = at(x + w - 1, row);
        }
    }
    // The columns run over the padding just filled at the left and right, so the corners get the
    // sprite's corner pixel. This pass must therefore come second.
    for (int col = std::max(0, x - pad); col < std::min(atlasW, x + w + pad); ++col) {
        for (int k = 1; k <= pad; ++k) {
            if (y - k >= 0) at(col, y - k) = at(col, y);
            if (y + h - 1 + k < atlasH) at(col, y + h - 1 + k) = at(col, y + h - 1);
        }
    }
}

}  // namespace

void writeAtlas(const AtlasLayout& layout, const std::vector<Sprite>& sprites,
                const std::vector<std::unique_ptr<Canvas>>& rendered, double factor, int padding,
                const std::string& directory, const std::string& baseName) {
    // Positions and sizes are multiplied by this integer, so the factor is meant to be whole and
    // each canvas must be rendered at the same scale.
    const int f = static_cast<int>(factor);
    const int atlasW = layout.width * f, atlasH = layout.height * f;
    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlasW, atlasH);
    cairo_t* cr = cairo_create(atlas);
    // SOURCE copies pixels with their alpha instead of blending them over what is there.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Placement& p : layout.items) {
        cairo_set_source_surface(cr, rendered[p.sprite]->surface(), p.x * f, p.y * f);
        cairo_rectangle(cr, p.x * f, p.y * f, sprites[p.sprite].width * f, sprites[p.sprite].height * f);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the pixels are touched directly, and mark_dirty
    // below tells it of the changes before the PNG is written.
    cairo_surface_flush(atlas);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(atlas));
    const int stride = cairo_image_surface_get_stride(atlas) / 4;
    for (const Placement& p : layout.items) {
        extrude(px, stride, p.x * f, p.y * f, sprites[p.sprite].width * f, sprites[p.sprite].height * f,
                padding * f, atlasW, atlasH);
    }
    cairo_surface_mark_dirty(atlas);
    const std::string png = directory + "/" + baseName + ".png";
    const cairo_status_t status = cairo_surface_write_to_png(atlas, png.c_str());
    // Freed before the status is checked, so a failed write doesn't leak the surface.
    cairo_surface_destroy(atlas);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + png);

    std::ofstream xml(directory + "/" + baseName + ".xml");
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        << "<TextureAtlas imagePath=\"" << baseName << ".png\">\n";
    for (const Placement& p : layout.items) {
        const Sprite& s = sprites[p.sprite];
        xml << "  <SubTexture name=\"" << s.name << "\" x=\"" << p.x * f << "\" y=\"" << p.y * f
            << "\" width=\"" << s.width * f << "\" height=\"" << s.height * f << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    if (!xml) throw std::runtime_error("cannot write the atlas XML " + baseName);
}

}  // namespace tools::mediagen_ui
