/*
 * Loads the font files through FreeType, wraps each as a cairo font face and hands them to drawing
 * code through one current instance. A Fonts object has to be created and passed to setCurrent
 * before anything calls setFont, which looks the face up through Fonts::get.
 */
#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace tools::mediagen_ui {

namespace {
// Not owned: the object must stay alive as long as drawing code may call get().
const Fonts* currentFonts = nullptr;
// Only the address matters, as cairo's key for the attached FreeType face.
const cairo_user_data_key_t faceKey{};
}  // namespace

const char* Fonts::fileName(Font font) {
    switch (font) {
    case Font::SansRegular: return "UbuntuRegular.ttf";
    case Font::SansBold: return "UbuntuBold.ttf";
    case Font::SerifRegular: return "GeorgiaRegular.ttf";
    case Font::SerifBold: return "GeorgiaBold.ttf";
    case Font::SerifItalic: return "GeorgiaItalic.ttf";
    case Font::SerifBoldItalic: return "GeorgiaItalicBold.ttf";
    }
    return "";
}

Fonts::Fonts(const std::string& fontDir) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType did not start");
    _library = lib;
    for (size_t i = 0; i < _faces.size(); ++i) {
        // The index is cast to the enum, so _faces holds one slot per enumerator in declaration
        // order, which face() relies on.
        const std::string path = fontDir + "/" + fileName(static_cast<Font>(i));
        FT_Face face = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
            throw std::runtime_error("cannot read font " + path);
        }
        _faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
        // cairo's caches may hold the face past our reference: the FreeType face goes with it.
        cairo_font_face_set_user_data(_faces[i], &faceKey, face,
                                      [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    }
}

Fonts::~Fonts() {
    for (size_t i = 0; i < _faces.size(); ++i) {
        if (_faces[i]) cairo_font_face_destroy(_faces[i]);
    }
    // Empties cairo's font caches, which releases the FreeType faces before their library; the
    // fonts outlive every other cairo object of the run.
    cairo_debug_reset_static_data();
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

cairo_font_face_t* Fonts::face(Font font) const { return _faces[static_cast<size_t>(font)]; }

// Throws until setCurrent has been given an object, and again after it is given null.
const Fonts& Fonts::get() {
    if (!currentFonts) throw std::logic_error("fonts are not loaded");
    return *currentFonts;
}

void Fonts::setCurrent(const Fonts* fonts) { currentFonts = fonts; }

void setFont(cairo_t* cr, Font font, double size) {
    cairo_set_font_face(cr, Fonts::get().face(font));
    cairo_set_font_size(cr, size);
}

double textWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance, not the inked width, so trailing spaces count.
    return e.x_advance;
}

}  // namespace tools::mediagen_ui
