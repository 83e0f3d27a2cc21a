#pragma once

#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dorn/display/ScreenView.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace platform::runtime {
class LoaderQueue;
class MainQueue;
}  // namespace platform::runtime

struct Mix_Chunk;

namespace tarvo::puzzle {

// The one registry of packaged media: atlas sub-textures and other textures by bare
// name, the embedded fonts and sounds, and the asset scale factor that picks the
// "1x" or "2x" form of packaged files. Screens take their textures from it.
class Assets : public dorn::display::TextureProvider {
public:
    static Assets& getInstance();
    static std::shared_ptr<platform::display::Texture> getTexture(const std::string& name) {
        return getInstance().texture(name);
    }

    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    double contentScaleFactor() const { return _factor; }
    // Stored with the fraction cut: 1.5 becomes 1, 0.78 becomes 0.
    void setContentScaleFactor(double factor);
    // "1x" when the factor is exactly 1, "2x" otherwise.
    std::string mediaPrefix() const { return _factor == 1 ? "1x" : "2x"; }
    // The pixel-to-logical ratio of packaged pictures: the factor, but never below the
    // density of the files it picks (a factor of 0 still loads the "2x" files).
    float textureScale() const { return static_cast<float>(_factor == 1 ? 1 : std::max(2, _factor)); }

    // Where asynchronous loads complete; set once by the app at start-up.
    // Changing it drops an atlas batch still loading on the old queue.
    void setMainQueue(platform::runtime::MainQueue* queue);

    // Fonts, then sounds, then the board's wood texture.
    void prepareAll();

    void addAtlasQueue(const std::string& pngPath, const std::string& xmlPath, std::function<void()> callback = {});
    void startLoadingAtlasQueue();

    // The texture of that name, or an embedded picture of that name, or null.
    std::shared_ptr<platform::display::Texture> texture(const std::string& name) override;
    std::shared_ptr<platform::display::TextureAtlas> atlas(const std::string& name) const;
    // The font file registered under a key; throws std::invalid_argument for an unknown key.
    const std::filesystem::path& getFont(const std::string& name) const;
    // One of the two game sounds (AudioNames), at full volume. Throws std::invalid_argument
    // for any other key; null when audio is unavailable.
    Mix_Chunk* getSound(const std::string& name) const;
    void trashTexture(const std::string& name) override;
    std::shared_ptr<platform::display::Texture> getExternalAtfTexture(const std::string& path, const std::string& atfName);

    // Path substitution of the atlas queue: "1x" then "2x" become the media prefix.
    std::string substitutePrefix(std::string path) const;
    // The registered name of an atlas picture: "assets/spritesheets/homepage_2x.png" -> "homepage".
    static std::string atlasName(const std::string& pngPath);

    // The application directory that packaged paths are relative to.
    static std::filesystem::path appPath(const std::string& relative);

private:
    Assets() = default;
    struct AtlasEntry {
        std::string png, xml;
        std::function<void()> callback;
    };

    void prepareFonts();
    void prepareSounds();
    void onAtlasQueueComplete();
    std::shared_ptr<platform::display::Texture> embeddedPicture(const std::string& name);

    int _factor = 2;
    std::map<std::string, std::shared_ptr<platform::display::Texture>> _textures;
    std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>> _atlases;
    std::map<std::string, std::filesystem::path> _fonts;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> _sounds;
    std::unique_ptr<platform::runtime::LoaderQueue> _queue;
    std::vector<AtlasEntry> _entries;
    platform::runtime::MainQueue* _mainQueue = nullptr;
};

}  // namespace tarvo::puzzle
