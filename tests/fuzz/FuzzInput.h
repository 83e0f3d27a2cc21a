#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/runtime/Directories.h"

// What the fuzz programs share: a storage folder of their own, removed at exit, quiet
// trace lines, and a failure that stops the run with a message.
namespace fuzz {

inline std::filesystem::path storage;

inline void setUp() {
    char pattern[] = "/tmp/pelmor-fuzz-XXXXXX";
    if (!::mkdtemp(pattern)) abort();
    storage = pattern;
    platform::runtime::Directories::setStorageDirectory(storage);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(storage, ec);
    });
    std::clog.rdbuf(nullptr);  // the fuzzer's own report is what counts
}

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    abort();
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
