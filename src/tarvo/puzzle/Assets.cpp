/*
 * Loads fonts, sounds, atlases and single textures and hands them out by name from tables on one
 * shared object. prepareAll() loads its share at once, while atlases go through a queue:
 * setMainQueue(), addAtlasQueue() for each atlas, then startLoadingAtlasQueue(), after which
 * onAtlasQueueComplete() fills the tables and runs a callback. Atlas sub-textures, embedded
 * pictures and external textures share one table, so a name taken by one is found for the others
 * too. The scale factor affects only loads that come after it is set.
 */
#include "tarvo/puzzle/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "platform/bitmap/CompressedTexture.h"
#include "platform/display/FontRegistry.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/LoaderQueue.h"
#include "tarvo/puzzle/enum/AudioNames.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::display::Texture;
using platform::display::TextureAtlas;

namespace {

// The search resumes behind the inserted text, so a replacement equal to or containing `from` is
// not matched again: replacing "1x" by "1x" ends instead of looping.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

const char* const kFontKeys[] = {"UbuntuRegular", "UbuntuBold",    "GeorgiaRegular",
                                 "GeorgiaBold",   "GeorgiaItalic", "GeorgiaItalicBold"};
// The two game sounds; the button click belongs to SoundManager.
const char* const kSoundKeys[] = {AudioNames::PUZZLE_COMPLETED, AudioNames::PUZZLE_PIECE_SNAP};

}  // namespace

Assets& Assets::getInstance() {
    static Assets* instance = new Assets();  // lives for the whole run, like the textures it holds
    return *instance;
}

std::filesystem::path Assets::appPath(const std::string& relative) {
    return platform::runtime::Directories::applicationDirectory() / relative;
}

void Assets::setMainQueue(platform::runtime::MainQueue* queue) {
    // Passing the same queue again leaves a running load alone. Another one, or null, drops the
    // loader built on the old queue together with the waiting entries and their callbacks.
    if (queue == _mainQueue) return;
    _queue.reset();
    _entries.clear();
    _mainQueue = queue;
}

void Assets::setContentScaleFactor(double factor) {
    // The fraction is cut off: 1.5 gives 1, which selects the 1x embedded pictures.
    _factor = static_cast<int>(factor);
    trace("Assets :: contentScaleFactor :: " + std::to_string(_factor));
}

void Assets::prepareAll() {
    prepareFonts();
    prepareSounds();
    getExternalAtfTexture("assets/atf/1x/tile_512.atf", "BgWoodPattern");
}

void Assets::prepareFonts() {
    for (const char* key : kFontKeys) {
        _fonts[key] = appPath(std::string("fonts/") + key + ".ttf");
        platform::display::FontRegistry::registerFont(key, _fonts[key].string());
    }
}

void Assets::prepareSounds() {
    // Mix_QuerySpec returns 0 while no audio device is open; loading is then skipped, but every
    // key still gets an entry below.
    const bool audio = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    for (const char* key : kSoundKeys) {
        Mix_Chunk* chunk = nullptr;
        if (audio) {
            const auto path = appPath(std::string("sounds/") + key + ".wav");
            chunk = Mix_LoadWAV(path.string().c_str());
            if (chunk) Mix_VolumeChunk(chunk, MIX_MAX_VOLUME);  // the game plays them at full volume
            else trace("Assets :: prepareSounds :: cannot load " + path.string() + ": " + Mix_GetError());
        }
        // A null chunk is stored too, so getSound() returns null for a known sound that did not
        // load and throws only for an unknown name. shared_ptr runs a custom deleter even on a
        // null pointer, hence the test inside it.
        _sounds[key] = std::shared_ptr<Mix_Chunk>(chunk, [](Mix_Chunk* c) {
            if (c) Mix_FreeChunk(c);
        });
    }
}

const std::filesystem::path& Assets::getFont(const std::string& name) const {
    auto it = _fonts.find(name);
    if (it == _fonts.end())
        throw std::invalid_argument("Font not found: " + name + " :: did you add it to Assets.prepareFonts()?");
    return it->second;
}

Mix_Chunk* Assets::getSound(const std::string& name) const {
    auto it = _sounds.find(name);
    if (it == _sounds.end()) throw std::invalid_argument("Sound not found: " + name);
    // The table keeps ownership: callers must not free the chunk.
    return it->second.get();
}

// A path written for either picture set ends up with the current prefix: if that is "2x",
// "a/1x/b_1x.png" becomes "a/2x/b_2x.png".
std::string Assets::substitutePrefix(std::string path) const {
    const std::string prefix = mediaPrefix();
    if (path.find("1x") != std::string::npos) replaceAll(path, "1x", prefix);
    if (path.find("2x") != std::string::npos) replaceAll(path, "2x", prefix);
    return path;
}

// Gives an atlas the same name at every scale: "a/2x/game_2x.png" is cut to "game_2x", loses the
// marker to become "game_", then the trailing underscore, leaving "game".
std::string Assets::atlasName(const std::string& pngPath) {
    std::string name = pngPath.substr(pngPath.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    replaceAll(name, "1x", "");
    replaceAll(name, "2x", "");
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

void Assets::addAtlasQueue(const std::string& pngPath, const std::string& xmlPath, std::function<void()> callback) {
    if (!_mainQueue) throw std::logic_error("Assets: setMainQueue() must come before addAtlasQueue()");
    // The first atlas of a batch makes the loader and forgets the previous batch's atlases; later
    // calls join the same loader until completion moves it out of _queue.
    if (!_queue) {
        _queue = std::make_unique<platform::runtime::LoaderQueue>("AssetsQueue", *_mainQueue);
        _queue->onComplete = [this] { onAtlasQueueComplete(); };
        _entries.clear();
        _atlases.clear();  // their sub-textures stay in the texture table
    }
    AtlasEntry entry{substitutePrefix(pngPath), substitutePrefix(xmlPath), std::move(callback)};
    // Text first, picture second: onAtlasQueueComplete() finds both by position, so this order and
    // one entry per pair must hold.
    _queue->appendText(appPath(entry.xml));
    _queue->appendImage(appPath(entry.png));
    _entries.push_back(std::move(entry));
}

void Assets::startLoadingAtlasQueue() {
    if (_queue) _queue->start();
}

void Assets::onAtlasQueueComplete() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const auto& entry = _entries[i];
        // Entry i owns items 2i and 2i + 1; the third atlas (i = 2) has its XML at 4 and its
        // picture at 5.
        const auto& xml = _queue->items()[2 * i].text;
        const auto picture = _queue->takeImage(2 * i + 1);
        if (!xml || !picture) {
            // A broken package: the registry stays without these names and views draw without them.
            trace("Assets :: onAtlasQueueComplete :: cannot load atlas " + entry.png + " / " + entry.xml);
            continue;
        }
        auto texture = Texture::fromPixels(picture->rgba.data(), picture->width, picture->height, textureScale());
        auto atlas = std::make_shared<TextureAtlas>(texture, *xml);
        _atlases[atlasName(entry.png)] = atlas;
        for (const auto& name : atlas->getNames()) _textures[name] = atlas->getTexture(name);
    }
    // One callback runs for the whole batch, that of the entry added last, even when some atlases
    // failed. It is copied here because _entries is cleared before the call.
    auto callback = _entries.empty() ? std::function<void()>() : _entries.back().callback;
    // The queue is released only after this handler returns: it is the caller.
    _mainQueue->post([old = std::shared_ptr<platform::runtime::LoaderQueue>(std::move(_queue))] {});
    _entries.clear();
    // Comes last, when _queue and _entries are already empty, so the callback can itself add and
    // start a new batch.
    if (callback) callback();
}

std::shared_ptr<TextureAtlas> Assets::atlas(const std::string& name) const {
    auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> Assets::texture(const std::string& name) {
    if (auto it = _textures.find(name); it != _textures.end()) return it->second;
    auto picture = embeddedPicture(name);
    // A null result is not stored, so an unknown name is looked up afresh on each call and is
    // found once an atlas brings it.
    if (picture) _textures[name] = picture;
    return picture;
}

std::shared_ptr<Texture> Assets::embeddedPicture(const std::string& name) {
    const bool one = _factor == 1;
    std::string file;
    if (name == "SplashPage") file = "splash.jpg";
    else if (name == "SplashPageAndroid") file = one ? "splash_1024x600.jpg" : "splash_2048x1200.jpg";
    else if (name == "LoaderImage") file = "loader.png";
    else return nullptr;
    const auto path = appPath(std::string("embedded/") + (one ? "1x/" : "2x/") + file);
    return Texture::fromFile(path.string(), textureScale());
}

void Assets::trashTexture(const std::string& name) {
    auto it = _textures.find(name);
    if (it == _textures.end()) return;
    // Disposes the texture itself, not just the table's reference, so anyone still holding the
    // pointer is left with a disposed texture.
    it->second->dispose();
    _textures.erase(it);
}

std::shared_ptr<Texture> Assets::getExternalAtfTexture(const std::string& path, const std::string& atfName) {
    // The name alone is the key: once it is taken, `path` is not read, even if it differs from the
    // earlier one.
    if (auto it = _textures.find(atfName); it != _textures.end()) return it->second;
    std::shared_ptr<Texture> texture;
    if (auto bytes = platform::runtime::Files::readBytes(appPath(path))) {
        try {
            auto image = platform::bitmap::CompressedTexture::decode(*bytes);
            texture = Texture::fromPixels(image.rgba.data(), static_cast<int>(image.width),
                                          static_cast<int>(image.height), 1);
        } catch (const platform::bitmap::CompressedTexture::Error& e) {
            trace("Assets :: getExternalAtfTexture :: " + path + ": " + e.what());
        }
    } else {
        trace("Assets :: getExternalAtfTexture :: cannot read " + path);
    }
    if (!texture) {
        // A damaged package still shows a plain wooden surface instead of nothing.
        const std::uint8_t brown[4] = {0x9A, 0x6B, 0x42, 0xFF};
        texture = Texture::fromPixels(brown, 1, 1, 1);
    }
    _textures[atfName] = texture;
    return texture;
}

}  // namespace tarvo::puzzle
