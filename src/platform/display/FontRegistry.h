#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace platform::display {

// TrueType fonts by name, one file per name; each pixel size (and bold) is opened on
// first use and kept. Process-wide, like the fonts embedded in an application.
class FontRegistry {
public:
    // A name registered again points at the new file from then on.
    static void registerFont(const std::string& name, const std::string& ttfPath);
    static bool hasFont(const std::string& name);
    // Null, with one trace on stderr per name, when the name or its file is missing.
    static TTF_Font* font(const std::string& name, int pixelSize, bool bold = false);
    // The first name registered: what a button's label uses unless told otherwise.
    static std::string defaultFontName();
    // Forgets every font (tests).
    static void clear();
};

}  // namespace platform::display
