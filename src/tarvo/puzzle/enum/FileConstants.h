#pragma once

namespace tarvo::puzzle {

// File locations, relative to the storage directory (the first four) or to the
// read-only application directory (the asset folders, each with "1x/" and "2x/" forms).
struct FileConstants {
    static constexpr const char* APP_SETTINGS = "config/config.json";
    static constexpr const char* SAVE_DIRECTORY = "save";
    static constexpr const char* CONFIG_SAVED_PUZZLE = "content/content.txt";
    static constexpr const char* CACHE_DIRECTORY = "cache/";
    static constexpr const char* PUZZEL_HOMEPAGE_ASSETS_FOLDER = "assets/homepage/";
    static constexpr const char* PUZZEL_HELP_ASSETS_FOLDER = "assets/help/";
};

}  // namespace tarvo::puzzle
