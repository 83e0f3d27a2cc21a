/*
 * Maps font names to file paths and opens each name, size and boldness once, through the opener
 * the backend supplies. All calls share one registry, which owns the open fonts. font() hands out
 * plain pointers, so callers must not keep them across setOpener(), clear() or a new registration
 * of that name, which destroy the fonts.
 */
#include "platform/display/FontRegistry.h"

#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "platform/display/Font.h"

namespace platform::display {

namespace {

struct Registry {
    FontRegistry::Opener opener;
    std::map<std::string, std::string> paths;
    std::string first;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Font>> open;
    std::set<std::string> traced;

    // Erases the fonts of one name, or all of them on null; erase() returns the next iterator, so
    // the loop advances in only one branch.
    void closeAll(const std::string* onlyName = nullptr) {
        for (auto it = open.begin(); it != open.end();) {
            if (onlyName && std::get<0>(it->first) != *onlyName) ++it;
            else it = open.erase(it);
        }
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void FontRegistry::setOpener(Opener opener) {
    Registry& r = registry();
    r.closeAll();
    // Failures under the old opener say nothing about the new one, so each name may be reported
    // once more.
    r.traced.clear();
    r.opener = std::move(opener);
}

void FontRegistry::registerFont(const std::string& name, const std::string& ttfPath) {
    Registry& r = registry();
    r.closeAll(&name);
    r.traced.erase(name);
    r.paths[name] = ttfPath;
    // Set once, so registering another name, or this one again, leaves the default alone.
    if (r.first.empty()) r.first = name;
}

bool FontRegistry::hasFont(const std::string& name) { return registry().paths.contains(name); }

const Font* FontRegistry::font(const std::string& name, int pixelSize, bool bold) {
    Registry& r = registry();
    auto key = std::make_tuple(name, pixelSize, bold);
    if (auto it = r.open.find(key); it != r.open.end()) return it->second.get();
    auto path = r.paths.find(name);
    std::string error = path == r.paths.end() ? "not registered" : "no font backend";
    std::unique_ptr<Font> font;
    // The opener can replace the preset error text with its own reason.
    if (path != r.paths.end() && r.opener) font = r.opener(path->second, pixelSize, bold, error);
    if (!font) {
        if (r.traced.insert(name).second)
            std::fprintf(stderr, "[display] font \"%s\" unavailable: %s\n", name.c_str(), error.c_str());
        return nullptr;  // not cached: a later registration may fix it
    }
    return (r.open[key] = std::move(font)).get();
}

std::string FontRegistry::defaultFontName() { return registry().first; }

void FontRegistry::clear() {
    Registry& r = registry();
    // The opener is left in place, so fonts registered after this can be opened without setting it
    // again.
    r.closeAll();
    r.paths.clear();
    r.first.clear();
    r.traced.clear();
}

}  // namespace platform::display
