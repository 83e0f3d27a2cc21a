/*
 * Draws the cross-sell banners, each chosen by an id and a language. A table built on first use
 * gives every id its landscape, band colour, title and translated texts. drawBanner looks up the
 * entry and paints in layers from back to front: landscape, puzzle cuts, a band of colour that
 * fades in from the left, the texts, the button and the border. Titles and taglines shrink to fit
 * their column, while the button grows with its text.
 */
#include "Banners.h"

#include <map>
#include <stdexcept>

#include "Brand.h"
#include "Canvas.h"
#include "Fonts.h"
#include "Paint.h"
#include "Scenery.h"

namespace tools::mediagen_ui {

namespace {

// The two maps are keyed by language code. They are read with at(), so a language without an entry
// throws instead of leaving a blank.
struct BannerLook {
    Landscape landscape;
    Rgb band;
    const char* title;
    std::map<std::string, const char*> tagline;
    std::map<std::string, const char*> action;
};

const std::map<std::string, const char*> kGet = {{"en", "GET IT"}, {"nl", "DOWNLOAD"}, {"de", "LADEN"},
                                                 {"fr", "TÉLÉCHARGER"}};

// The table is static, so the returned reference stays valid after the call. An unknown id throws.
const BannerLook& look(const std::string& id) {
    static const std::map<std::string, BannerLook> looks = {
        {"junior",
         {Landscape::Balloons, palette::blue, "PelMor Junior",
          {{"en", "Big pieces for small hands"}, {"nl", "Grote stukjes voor kleine handen"},
           {"de", "Große Teile für kleine Hände"}, {"fr", "De grandes pièces pour les petites mains"}},
          kGet}},
        {"words",
         {Landscape::Meadow, palette::green, "Tarvo Words",
          {{"en", "A new word puzzle every day"}, {"nl", "Elke dag een nieuwe woordpuzzel"},
           {"de", "Jeden Tag ein neues Worträtsel"}, {"fr", "Un nouveau mot mêlé chaque jour"}},
          kGet}},
        {"seasons",
         {Landscape::Dusk, palette::purple, "PelMor Seasons",
          {{"en", "Four seasons, four new puzzles"}, {"nl", "Vier seizoenen, vier nieuwe puzzels"},
           {"de", "Vier Jahreszeiten, vier neue Puzzles"}, {"fr", "Quatre saisons, quatre nouveaux puzzles"}},
          kGet}},
        {"library",
         {Landscape::Meadow, palette::brand, "PelMor",
          {{"en", "New puzzles are waiting in the library"}, {"nl", "Nieuwe puzzels wachten in de bibliotheek"},
           {"de", "Neue Puzzles warten in der Bibliothek"}, {"fr", "De nouveaux puzzles vous attendent"}},
          {{"en", "PLAY"}, {"nl", "SPELEN"}, {"de", "SPIELEN"}, {"fr", "JOUER"}}}},
        {"notice",
         {Landscape::Dusk, palette::rust, "Tarvo",
          {{"en", "News from Tarvo"}, {"nl", "Nieuws van Tarvo"}, {"de", "Neues von Tarvo"},
           {"fr", "Les nouvelles de Tarvo"}},
          {{"en", "READ"}, {"nl", "LEES"}, {"de", "LESEN"}, {"fr", "LIRE"}}}},
    };
    const auto it = looks.find(id);
    if (it == looks.end()) throw std::invalid_argument("unknown banner " + id);
    return it->second;
}

// The text at the largest size up to `size` that fits `width`.
void fitText(cairo_t* cr, Font font, double size, double width, const std::string& text) {
    // Steps down by half a point until the text fits, and leaves that font set on `cr` for the
    // caller to draw with. The smallest size tried from these starting sizes is 8.5, which stays
    // set even if the text is still too wide.
    for (; size > 8; size -= 0.5) {
        setFont(cr, font, size);
        if (textWidth(cr, text) <= width) return;
    }
}

}  // namespace

// Each id here needs an entry under the same key in the table above, or drawing it throws.
const std::vector<std::string>& bannerIds() {
    static const std::vector<std::string> ids = {"junior", "words", "seasons", "library", "notice"};
    return ids;
}

void drawBanner(Canvas& c, const std::string& id, const std::string& language) {
    const BannerLook& l = look(id);
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Saved so that the rounded clip set next can be dropped again before the border is drawn.
    cairo_save(cr);
    roundedRect(cr, 0, 0, w, h, 14);
    cairo_clip(cr);
    // The picture's left part shows a landscape under a few pieces; the right part the texts.
    drawLandscape(cr, w, h, l.landscape);
    drawPieceGrid(cr, 0, 0, w * 0.42, h, 4, 3, 0.3);
    // Both stops have the band's colour and differ only in alpha, so the fade doesn't turn grey on
    // the way. On a banner 632 wide it runs from x 190 to 303; to the left the picture stays
    // clear, and to the right the band holds at 0.94.
    cairo_pattern_t* fade = cairo_pattern_create_linear(w * 0.30, 0, w * 0.48, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, l.band.r, l.band.g, l.band.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, l.band.r, l.band.g, l.band.b, 0.94);
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);

    // At a width of 632 the text starts at about 291 and has about 317 to fill, which leaves a
    // margin of 24 on the right.
    const double textX = w * 0.46, textW = w - textX - 24;
    setColor(cr, palette::white);
    fitText(cr, Font::SerifBoldItalic, 34, textW, l.title);
    cairo_move_to(cr, textX, 62);
    cairo_show_text(cr, l.title);
    const std::string tagline = l.tagline.at(language);
    fitText(cr, Font::SansRegular, 21, textW, tagline);
    cairo_move_to(cr, textX, 102);
    cairo_show_text(cr, tagline.c_str());

    // The call to action, a cream pill.
    const std::string action = l.action.at(language);
    // The size is fixed here because the pill takes its width from the text, with 20 on either
    // side.
    setFont(cr, Font::SansBold, 17);
    const double pillW = textWidth(cr, action) + 40, pillX = textX, pillY = 128, pillH = 40;
    c.shadow([&](cairo_t* s) { roundedRect(s, pillX, pillY, pillW, pillH, pillH / 2); }, 4, 0, 2, 0, 0, 0, 0.35);
    roundedRect(cr, pillX, pillY, pillW, pillH, pillH / 2);
    setColor(cr, palette::cream);
    cairo_fill(cr);
    // A darker shade of the band ties the button's text to its banner.
    setColor(cr, shade(l.band, -0.35));
    cairo_move_to(cr, pillX + 20, pillY + 27);
    cairo_show_text(cr, action.c_str());
    cairo_restore(cr);

    // Drawn after the clip is gone. The line is 2 wide and its centre lies 1 inside the edge, so
    // it covers just the outermost 2 pixels; the radius is 1 less than the clip's to match.
    roundedRect(cr, 1, 1, w - 2, h - 2, 13);
    setColor(cr, palette::white, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace tools::mediagen_ui
