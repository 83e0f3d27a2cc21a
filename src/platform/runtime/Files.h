#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DirEntry.h"
#include "platform/runtime/FileStamp.h"
#include "platform/runtime/MainQueue.h"

namespace platform::runtime {

// File access for the app. Writes replace the target atomically, so a crash leaves
// either the old or the new file, never a broken one. Inside the storage folder, a path
// through a symbolic link (a folder or a file below the storage folder that is a link) is
// neither read, written nor removed: a planted link must not take the app elsewhere.
class Files {
public:
    Files() = delete;

    // The largest file read whole: far above any file of the app, its pictures included.
    static constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

    // nullopt when the path is missing, is no regular file (a folder, a FIFO, a device),
    // holds more than `maxBytes`, or is unreadable; then *error, when given, names the
    // path and the reason, except for a missing path, which leaves it empty. Never blocks
    // on what is in the path's place.
    static std::optional<std::string> readText(const std::filesystem::path& path, std::string* error = nullptr,
                                               std::size_t maxBytes = kMaxReadBytes);
    static std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path,
                                                              std::string* error = nullptr,
                                                              std::size_t maxBytes = kMaxReadBytes);

    // Creates missing folders; false (and the old file untouched) on any failure.
    static bool writeText(const std::filesystem::path& path, std::string_view text);
    static bool writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

    static bool exists(const std::filesystem::path& path);
    static bool isDirectory(const std::filesystem::path& path);
    // Sorted by name; empty when the folder is missing.
    static std::vector<DirEntry> listDirectory(const std::filesystem::path& path);
    static bool createDirectories(const std::filesystem::path& path);
    // The stamp of a regular file; nullopt for anything else or a missing path.
    static std::optional<FileStamp> stamp(const std::filesystem::path& path);
    // Removes the temporary files that writes into `folder` left behind when they were cut
    // off, those last changed before `before` (a write still running is newer); the count.
    static int removeTemporaryFiles(const std::filesystem::path& folder, std::filesystem::file_time_type before);
    // A temporary file of an atomic write: "." + the target's name + ".XXXXXX.tmp".
    static bool isTemporaryFileName(const std::string& name);
    // Removes a file or a whole folder; false when there was nothing to remove.
    static bool remove(const std::filesystem::path& path);
    // Removes like remove(), on a later turn of the queue: `done` runs on a drain
    // after this call returns, never inside it.
    static void deleteAsync(const std::filesystem::path& path, MainQueue& queue, std::function<void(bool ok)> done);
    // Marks the file as not to be backed up (extended attribute "user.pelmor.nobackup").
    // Best effort: a file system without extended attributes is ignored.
    static void excludeFromBackup(const std::filesystem::path& path);

    static constexpr const char* kNoBackupAttribute = "user.pelmor.nobackup";

private:
    static bool writeAtomically(const std::filesystem::path& path, const void* data, std::size_t size);
};

}  // namespace platform::runtime
