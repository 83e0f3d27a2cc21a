/*
 * Holds the application and storage folders in two process-wide optionals, each with a default for
 * when nothing was set. Only paths are handled here; no folder is created or checked.
 */
#include "platform/runtime/Directories.h"

#include <string>

namespace platform::runtime {

namespace {

std::optional<std::filesystem::path> applicationOverride;
std::optional<std::filesystem::path> storagePath;

}  // namespace

std::filesystem::path Directories::applicationDirectory() {
    return applicationOverride ? *applicationOverride : std::filesystem::path(PELMOR_APP_DIR);
}

void Directories::setApplicationDirectory(const std::filesystem::path& path) { applicationOverride = path; }

std::filesystem::path Directories::storageDirectory() {
    // The default is fixed at the first call, so a later change of the working folder does not
    // move the storage. A path set beforehand skips this.
    if (!storagePath) storagePath = std::filesystem::current_path() / "storage";
    return *storagePath;
}

void Directories::setStorageDirectory(const std::filesystem::path& path) { storagePath = path; }

wiring::ScopedInstall<std::optional<std::filesystem::path>> Directories::installStorageDirectory(
    std::filesystem::path path) {
    return {storagePath, std::move(path)};
}

}  // namespace platform::runtime
