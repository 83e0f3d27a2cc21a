#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sdl {

// What the desktop system tells the game through SDL, and what it does for it.
class SdlSystem {
public:
    SdlSystem() = delete;

    // The app's per-user preference folder, made when missing; nullopt when there is none.
    static std::optional<std::filesystem::path> preferenceFolder();
    // The first preferred locale ("de_DE", "fr"), or nullopt.
    static std::optional<std::string> preferredLocale();
    // The main display's refresh rate in frames a second; 60 when unknown.
    static double refreshRate();
    // Hands a web address to the desktop's opener directly, not through a shell.
    static bool openInBrowser(const std::string& url);
};

}  // namespace platform::sdl
