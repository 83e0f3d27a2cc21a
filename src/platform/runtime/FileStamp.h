#pragma once

#include <cstdint>

namespace platform::runtime {

// What tells one version of a file from another without reading it: an atomic replace
// makes a new file (another inode), and an edit in place changes the size or the time.
struct FileStamp {
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    // Last modification, in nanoseconds since the Unix epoch.
    std::int64_t modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

}  // namespace platform::runtime
