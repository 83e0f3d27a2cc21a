/*
 * Wraps SDL's desktop queries, freeing the strings SDL allocates and giving a fallback or an empty
 * result when a query fails.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace platform::sdl {

std::optional<std::filesystem::path> SdlSystem::preferenceFolder() {
    char* pref = SDL_GetPrefPath("tarvo", "pelmor");
    if (!pref) {
        std::fprintf(stderr, "[sdl] no preference folder: %s\n", SDL_GetError());
        return std::nullopt;
    }
    std::string text = pref;
    // SDL allocated the path, so it is freed once copied. The loop below then drops the trailing
    // slash SDL adds, but leaves a lone "/".
    SDL_free(pref);
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return std::filesystem::path(text);
}

std::optional<std::string> SdlSystem::preferredLocale() {
    std::optional<std::string> locale;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) locale = locales[0].language;
        // One block holds the whole list and its strings, so the language is copied before this.
        SDL_free(locales);
    }
    return locale;
}

double SdlSystem::refreshRate() {
    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it is unknown.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60.0;
}

bool SdlSystem::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "[sdl] cannot open %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform::sdl
