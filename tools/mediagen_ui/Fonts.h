#pragma once

#include <cairo.h>

#include <array>
#include <string>

namespace tools::mediagen_ui {

enum class Font { SansRegular, SansBold, SerifRegular, SerifBold, SerifItalic, SerifBoldItalic };

// The game's six fonts, read from the files the build copies into the application folder, so
// the pictures use exactly the faces the game shows.
class Fonts {
public:
    explicit Fonts(const std::string& fontDir);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    cairo_font_face_t* face(Font font) const;
    // The file name under the application's font folder.
    static const char* fileName(Font font);

    // The instance that drawing code uses; set by the program for the length of its run.
    static const Fonts& get();
    static void setCurrent(const Fonts* fonts);

private:
    void* _library = nullptr;
    std::array<cairo_font_face_t*, 6> _faces{};
};

void setFont(cairo_t* cr, Font font, double size);
// Width of a text in the current font, in user units.
double textWidth(cairo_t* cr, const std::string& text);

}  // namespace tools::mediagen_ui
