#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvo::puzzle::harness {

// The game's command line.
struct LaunchOptions {
    int screenWidth = 1024;
    int screenHeight = 768;
    bool headless = false;
    long maxFrames = 0;  // 0: no limit
    std::string scriptPath;
    std::string storageDir;
    std::string locale;
    std::optional<unsigned> seed;
    std::string deployPath;
    std::string serverUrl;
    // Who logs in to the social network; empty: the network's default user.
    std::string socialUser;
    bool help = false;

    // Fills `error` and returns nothing for an unknown option or a bad value.
    static std::optional<LaunchOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace tarvo::puzzle::harness
