#include "platform/runtime/Directories.h"

#include <SDL.h>

#include <optional>
#include <string>

namespace platform::runtime {

namespace {

std::optional<std::filesystem::path> applicationOverride;
std::optional<std::filesystem::path> storagePath;

std::filesystem::path defaultStorage() {
    char* pref = SDL_GetPrefPath("tarvo", "pelmor");
    if (!pref) {
        SDL_Log("No preference folder (%s); storing in the working folder", SDL_GetError());
        return std::filesystem::current_path() / "storage";
    }
    std::string text = pref;
    SDL_free(pref);
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

std::filesystem::path Directories::applicationDirectory() {
    return applicationOverride ? *applicationOverride : std::filesystem::path(PELMOR_APP_DIR);
}

void Directories::setApplicationDirectory(const std::filesystem::path& path) { applicationOverride = path; }

std::filesystem::path Directories::storageDirectory() {
    // SDL_GetPrefPath creates the folder: ask once, and only when no folder was set.
    if (!storagePath) storagePath = defaultStorage();
    return *storagePath;
}

void Directories::setStorageDirectory(const std::filesystem::path& path) { storagePath = path; }

}  // namespace platform::runtime
