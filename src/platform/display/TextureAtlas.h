#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"

namespace platform::display {

// Named sub-textures of one texture, read from atlas XML: a root <TextureAtlas> with one
// <SubTexture name x y width height [frameX frameY frameWidth frameHeight]> per entry,
// in pixels of the atlas picture (divided by the texture's scale here).
class TextureAtlas {
public:
    // Malformed XML leaves the atlas empty, and an entry that is not finite or lies outside
    // the texture is left out, each with a trace on stderr.
    TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xmlText);

    // Null for an unknown name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // In document order.
    const std::vector<std::string>& getNames() const { return _names; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void dispose() { if (_texture) _texture->dispose(); }

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _subTextures;
    std::vector<std::string> _names;
};

}  // namespace platform::display
