#pragma once

#include <string>

namespace platform::runtime {

// One entry of a folder listing: its name (no path) and whether it is a folder.
struct DirEntry {
    std::string name;
    bool isDirectory = false;

    bool operator==(const DirEntry&) const = default;
};

}  // namespace platform::runtime
