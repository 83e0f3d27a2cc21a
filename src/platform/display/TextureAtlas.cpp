/*
 * Builds the named sub-textures once, in the constructor, and afterwards only looks them up.
 * Entries are divided by the texture's scale first, so the bounds check and the sub-textures work
 * in the same logical units. If the XML fails to parse or the texture is null, the object stays
 * usable but holds no names.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>

namespace platform::display {

namespace {

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Within half a point of the texture's edges, as rounding leaves an atlas's entries.
bool inside(const Rect& r, float width, float height) {
    // The half unit is added to the far edges only: in a texture 200 wide, x 100 with width 100.4
    // passes and 100.6 fails, as does x -0.1.
    return finite(r) && r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= width + 0.5f &&
           r.y + r.height <= height + 0.5f;
}

}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xmlText)
    : _texture(std::move(texture)) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(xmlText.c_str());
    if (!parsed) {
        std::fprintf(stderr, "[display] atlas XML unreadable: %s\n", parsed.description());
        return;
    }
    if (!_texture) return;
    const float scale = _texture->scale();
    for (pugi::xml_node sub : doc.child("TextureAtlas").children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        Rect region{sub.attribute("x").as_float() / scale, sub.attribute("y").as_float() / scale,
                    sub.attribute("width").as_float() / scale, sub.attribute("height").as_float() / scale};
        std::optional<Rect> frame;
        // A missing attribute reads as 0, so an entry without a frame size gets no frame.
        float frameWidth = sub.attribute("frameWidth").as_float(), frameHeight = sub.attribute("frameHeight").as_float();
        if (frameWidth > 0 && frameHeight > 0)
            frame = Rect{sub.attribute("frameX").as_float() / scale, sub.attribute("frameY").as_float() / scale,
                         frameWidth / scale, frameHeight / scale};
        // The frame is checked only for finite numbers, since it may rightly reach beyond the
        // region.
        if (!inside(region, _texture->width(), _texture->height()) || (frame && !finite(*frame))) {
            std::fprintf(stderr, "[display] atlas sub-texture \"%s\" lies outside its texture, left out\n", name.c_str());
            continue;
        }
        // Must come before the assignment, which creates the key. A repeated name is listed once,
        // and its later entry replaces the earlier one.
        if (!_subTextures.contains(name)) _names.push_back(name);
        _subTextures[name] = Texture::fromTexture(_texture, region, frame);
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = _subTextures.find(name);
    return it == _subTextures.end() ? nullptr : it->second;
}

}  // namespace platform::display
