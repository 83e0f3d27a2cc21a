#include "platform/display/FontRegistry.h"

#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace platform::display {

namespace {

struct Registry {
    std::map<std::string, std::string> paths;
    std::string first;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open;
    std::set<std::string> traced;

    void closeAll(const std::string* onlyName = nullptr) {
        for (auto it = open.begin(); it != open.end();) {
            if (onlyName && std::get<0>(it->first) != *onlyName) {
                ++it;
                continue;
            }
            if (it->second) TTF_CloseFont(it->second);
            it = open.erase(it);
        }
    }
    ~Registry() { closeAll(); }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void FontRegistry::registerFont(const std::string& name, const std::string& ttfPath) {
    Registry& r = registry();
    r.closeAll(&name);
    r.traced.erase(name);
    r.paths[name] = ttfPath;
    if (r.first.empty()) r.first = name;
}

bool FontRegistry::hasFont(const std::string& name) { return registry().paths.contains(name); }

TTF_Font* FontRegistry::font(const std::string& name, int pixelSize, bool bold) {
    Registry& r = registry();
    auto key = std::make_tuple(name, pixelSize, bold);
    if (auto it = r.open.find(key); it != r.open.end()) return it->second;
    auto path = r.paths.find(name);
    TTF_Font* font = nullptr;
    if (path != r.paths.end() && (TTF_WasInit() || TTF_Init() == 0)) {
        font = TTF_OpenFont(path->second.c_str(), pixelSize);
        if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    if (!font) {
        if (r.traced.insert(name).second)
            std::fprintf(stderr, "[display] font \"%s\" unavailable: %s\n", name.c_str(),
                         path == r.paths.end() ? "not registered" : TTF_GetError());
        return nullptr;  // not cached: a later registration may fix it
    }
    r.open[key] = font;
    return font;
}

std::string FontRegistry::defaultFontName() { return registry().first; }

void FontRegistry::clear() {
    Registry& r = registry();
    r.closeAll();
    r.paths.clear();
    r.first.clear();
    r.traced.clear();
}

}  // namespace platform::display
