#pragma once

#include "Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace tools::mediagen_ui {

class Canvas;

struct Placement {
    size_t sprite = 0;  // index into the sprite list
    int x = 0;          // logical position of the sub-texture's top-left pixel
    int y = 0;
};

struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<Placement> items;  // in sprite order
};

// Packs the sprites (in logical pixels) on a skyline of the given width, leaving `padding`
// pixels round each one; the 2x atlas uses the same layout with every number doubled.
AtlasLayout packAtlas(const std::vector<Sprite>& sprites, int width, int padding);

// Composes the rendered sprites into one picture (edge pixels repeated into the padding, so
// filtering at a sub-texture's border never picks up a neighbour) and writes it with its XML.
void writeAtlas(const AtlasLayout& layout, const std::vector<Sprite>& sprites,
                const std::vector<std::unique_ptr<Canvas>>& rendered, double factor, int padding,
                const std::string& directory, const std::string& baseName);

}  // namespace tools::mediagen_ui
