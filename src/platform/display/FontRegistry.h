#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::display {

class Font;

// TrueType fonts by name, one file per name; each pixel size (and bold) is opened on
// first use and kept. Process-wide, like the fonts embedded in an application. The
// backend says how a file is opened.
class FontRegistry {
public:
    // Opens the file at a pixel size; null with `error` saying why.
    using Opener = std::function<std::unique_ptr<Font>(const std::string& path, int pixelSize, bool bold,
                                                       std::string& error)>;
    static void setOpener(Opener opener);

    // A name registered again points at the new file from then on.
    static void registerFont(const std::string& name, const std::string& ttfPath);
    static bool hasFont(const std::string& name);
    // Null, with one trace on stderr per name, when the name or its file is missing.
    static const Font* font(const std::string& name, int pixelSize, bool bold = false);
    // The first name registered: what a button's label uses unless told otherwise.
    static std::string defaultFontName();
    // Forgets every font (tests).
    static void clear();
};

}  // namespace platform::display
