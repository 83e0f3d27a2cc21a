#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <cstdio>

namespace platform::display {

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
        float frameWidth = sub.attribute("frameWidth").as_float(), frameHeight = sub.attribute("frameHeight").as_float();
        if (frameWidth > 0 && frameHeight > 0)
            frame = Rect{sub.attribute("frameX").as_float() / scale, sub.attribute("frameY").as_float() / scale,
                         frameWidth / scale, frameHeight / scale};
        if (!_subTextures.contains(name)) _names.push_back(name);
        _subTextures[name] = Texture::fromTexture(_texture, region, frame);
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = _subTextures.find(name);
    return it == _subTextures.end() ? nullptr : it->second;
}

}  // namespace platform::display
