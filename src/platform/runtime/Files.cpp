/*
 * Reads go through readAll(), which checks the opened descriptor instead of the path, so the file
 * tested is the file read. Writes go through writeAtomically(): fill a temporary file beside the
 * target, sync it, then rename it over the target. Both, like the removals, first ask
 * throughLink() about the path. Failures come back as return values, with the error_code overloads
 * of std::filesystem keeping exceptions out of the ordinary failure cases.
 */
#include "platform/runtime/Files.h"
#include "platform/runtime/Directories.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace platform::runtime {

namespace fs = std::filesystem;

namespace {

// Inside the storage folder, a symbolic link in place of a folder or a file below it would
// take the app's reads, writes and removals somewhere else: such a path is not used.
bool throughLink(const fs::path& path) {
    // Both paths are normalized as text, so ".." parts are resolved before the comparison. With
    // storage at /data/app, the path /data/app/pics/a.png is checked at /data/app/pics and then at
    // /data/app/pics/a.png; links above or at /data/app itself don't count.
    const fs::path storage = Directories::storageDirectory().lexically_normal();
    const fs::path relative = path.lexically_normal().lexically_relative(storage);
    if (relative.empty() || *relative.begin() == "..") return false;  // outside the storage folder
    fs::path at = storage;
    for (const auto& part : relative) {
        if (part == "." || part.empty()) continue;
        at /= part;
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) return false;  // missing from here on
        if (S_ISLNK(st.st_mode)) return true;
    }
    return false;
}

// Reads a whole regular file of at most `maxBytes`; nullopt for anything else, with the
// reason in `error` unless the path is missing. Opened without blocking, so a FIFO or a
// device in its place is refused instead of waiting for a writer.
template <class Buffer>
std::optional<Buffer> readAll(const fs::path& path, std::string* error, std::size_t maxBytes) {
    // Stays empty only for a missing path; the end of the function then clears *error instead of
    // naming a reason.
    std::string reason;
    std::optional<Buffer> result;
    const bool linked = throughLink(path);
    const int fd = linked ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat st {};
    if (linked) {
        reason = "a symbolic link in the storage folder";
    } else if (fd < 0) {
        if (errno != ENOENT) reason = std::strerror(errno);
    } else if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = "not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        reason = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        Buffer buffer;
        // One byte more than the size, so the end shows without growing the buffer.
        buffer.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t used = 0;
        for (;;) {
            // Reached only when the file holds more than fstat reported. A 10-byte file gets an
            // 11-byte buffer: the first read usually brings 10 bytes, the next returns 0, and the
            // buffer is cut to 10.
            if (used == buffer.size()) {
                if (used > maxBytes) {  // the file grew past the limit meanwhile
                    reason = "larger than " + std::to_string(maxBytes) + " bytes";
                    break;
                }
                // Growth stops one byte past the limit, which is enough to prove the file too
                // large. The buffer always has room here, so a read that returns 0 means the end
                // of the file and not a request for 0 bytes.
                buffer.resize(std::min(buffer.size() + 65536, maxBytes + 1));
            }
            const ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = std::strerror(errno);
                break;
            }
            if (n == 0) {
                buffer.resize(used);
                result = std::move(buffer);
                break;
            }
            used += static_cast<std::size_t>(n);
        }
    }
    if (fd >= 0) ::close(fd);
    // On success *error keeps whatever it held before the call.
    if (!result && error) *error = reason.empty() ? reason : path.string() + ": " + reason;
    return result;
}

// write() may take fewer bytes than asked, so this goes on from where it stopped and retries after
// a signal. Size 0 succeeds without writing, which makes an empty file.
bool writeFully(int fd, const void* data, std::size_t size) {
    auto p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::readText(const fs::path& path, std::string* error, std::size_t maxBytes) {
    return readAll<std::string>(path, error, maxBytes);
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const fs::path& path, std::string* error,
                                                         std::size_t maxBytes) {
    return readAll<std::vector<std::uint8_t>>(path, error, maxBytes);
}

bool Files::writeText(const fs::path& path, std::string_view text) {
    return writeAtomically(path, text.data(), text.size());
}

bool Files::writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return writeAtomically(path, bytes.data(), bytes.size());
}

bool Files::writeAtomically(const fs::path& path, const void* data, std::size_t size) {
    // A path that ends in a separator, such as "pics/", has no file name to replace.
    if (path.filename().empty() || throughLink(path)) return false;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!createDirectories(folder)) return false;

    // Same folder as the target, so the rename stays on one file system.
    std::string tmp = (folder / ("." + path.filename().string() + ".XXXXXX.tmp")).string();
    // The 4 is the length of ".tmp"; the call replaces the six X characters before it, in tmp
    // itself, so tmp then holds the real name.
    const int fd = ::mkostemps(tmp.data(), 4, O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemps creates the file readable by its owner only, hence the fchmod. The sync must come
    // before the rename, or a crash could leave the target's name on data that never reached the
    // disk.
    bool ok = ::fchmod(fd, 0644) == 0 && writeFully(fd, data, size) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is closed even when an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Makes the rename itself durable; the new file is in place either way.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<DirEntry> Files::listDirectory(const fs::path& path) {
    std::vector<DirEntry> entries;
    std::error_code ec;
    // An error while walking ends the loop, and the entries found so far are returned.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so one entry whose type can't be read counts as no directory
        // without ending the listing. A link to a folder counts as a directory.
        std::error_code typeEc;
        entries.push_back({it->path().filename().string(), it->is_directory(typeEc)});
    }
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return entries;
}

bool Files::createDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories() returns false for a folder that already exists, so its result is not
    // used and the path is looked at instead.
    return !ec && fs::is_directory(path, ec);
}

std::optional<FileStamp> Files::stamp(const fs::path& path) {
    struct stat st {};
    // stat() follows links, so a link to a regular file gives the stamp of its target.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// The tail after the target's name has a fixed length of 11. The shortest match, ".a.Ab12Cd.tmp",
// has 13 characters: its second dot is at 13 - 11 = 2 and the six random characters are at 3 to 8.
bool Files::isTemporaryFileName(const std::string& name) {
    // "." + at least one character + "." + six letters or digits + ".tmp"
    if (name.size() < 13 || !name.starts_with('.') || !name.ends_with(".tmp") || name[name.size() - 11] != '.')
        return false;
    return std::all_of(name.end() - 10, name.end() - 4, [](unsigned char c) { return std::isalnum(c) != 0; });
}

int Files::removeTemporaryFiles(const fs::path& folder, fs::file_time_type before) {
    int removed = 0;
    if (throughLink(folder)) return removed;
    for (const auto& entry : listDirectory(folder)) {
        if (entry.isDirectory || !isTemporaryFileName(entry.name)) continue;
        std::error_code ec;
        const auto path = folder / entry.name;
        // A write that finishes between the listing and this line has renamed its file away; the
        // call then sets ec and the entry is skipped.
        const auto changed = fs::last_write_time(path, ec);
        if (!ec && changed < before && fs::remove(path, ec)) ++removed;
    }
    return removed;
}

bool Files::remove(const fs::path& path) {
    if (throughLink(path)) return false;
    std::error_code ec;
    // On an error the count is the largest uintmax_t, not 0, so ec has to be tested as well. Links
    // inside the folder are removed themselves, not followed.
    const auto removed = fs::remove_all(path, ec);
    return !ec && removed > 0;
}

void Files::deleteAsync(const fs::path& path, MainQueue& queue, std::function<void(bool ok)> done) {
    // The closure owns copies of what it needs, and the link check runs at removal time. The queue
    // is the one thing that must outlive this call.
    queue.post([path, done = std::move(done)] {
        const bool ok = remove(path);
        if (done) done(ok);
    });
}

void Files::excludeFromBackup(const fs::path& path) {
    // Flags of 0 create the attribute or replace an existing one, so marking a file twice works.
    const char flag = '1';
    (void)::setxattr(path.c_str(), kNoBackupAttribute, &flag, 1, 0);
}

}  // namespace platform::runtime
