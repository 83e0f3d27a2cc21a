#pragma once

#include <filesystem>
#include <optional>

#include "platform/wiring/ScopedInstall.h"

namespace platform::runtime {

// Where the app finds its packaged files and where it keeps its own.
class Directories {
public:
    Directories() = delete;

    // Read-only packaged files; by default the build's app folder.
    static std::filesystem::path applicationDirectory();
    static void setApplicationDirectory(const std::filesystem::path& path);

    // Writable per-user storage: the folder the desktop game sets (the system's preference
    // folder for the app unless --storage names one), else "storage" in the working folder.
    static std::filesystem::path storageDirectory();
    static void setStorageDirectory(const std::filesystem::path& path);
    // Makes `path` the storage folder for as long as the handle lives: an app's own folder.
    static wiring::ScopedInstall<std::optional<std::filesystem::path>> installStorageDirectory(
        std::filesystem::path path);
};

}  // namespace platform::runtime
