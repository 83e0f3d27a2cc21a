// The social screens and the home widget: the small answer buttons, the arrows of the
// challenge popup, the connect buttons and the lock over the bonus puzzle.
#include "Canvas.h"
#include "Paint.h"
#include "Sprite.h"

#include <cmath>

namespace tools::mediagen_ui {

namespace {

using namespace palette;

void arrowButton(Canvas& c) {
    cairo_t* cr = c.cr();
    // The shadow's shape sits 2 pixels lower than the button face, so it shows under the bottom
    // edge.
    c.shadow([](cairo_t* m) { roundedRect(m, 4, 5, 48, 72, 14); }, 2, 0, 0, 0, 0, 0, 0.45);
    roundedRect(cr, 4, 3, 48, 72, 14);
    fillVertical(cr, 3, 75, white, hex(0xE7DFD2));
    // A line of width 1 centred on 4.5 covers exactly 4 to 5. The half-pixel inset keeps the
    // border crisp at 1x and inside the face.
    roundedRect(cr, 4.5, 3.5, 47, 71, 13.5);
    setColor(cr, hex(0xA8967C));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    setColor(cr, wood);
    iconArrowRight(cr, 29, 39, 18, 30);
}

// A wide connect button: an icon tile on the left, the label the game writes from x 60.
void connectButton(Canvas& c, Rgb base, bool mail) {
    buttonBody(c, 0, 0, 262, 60, 12, base);
    cairo_t* cr = c.cr();
    roundedRect(cr, 9, 9, 40, 38, 8);
    setColor(cr, white);
    cairo_fill(cr);
    if (mail) {
        iconEnvelope(cr, 29, 28, 26, 18, white, base);
    } else {
        // The paler figure goes first, so the one in the full base colour stands in front where
        // they overlap.
        setColor(cr, shade(base, 0.35));
        iconPerson(cr, 34, 27, 22);
        setColor(cr, base);
        iconPerson(cr, 25, 30, 24);
    }
    cairo_rectangle(cr, 55, 10, 1, 36);
    setColor(cr, white, 0.3);
    cairo_fill(cr);
}

void settingTab(Canvas& c) {
    cairo_t* cr = c.cr();
    const Rgb base = wood;
    c.shadow([](cairo_t* m) { roundedRectCorners(m, 2, 3, 216, 45, 10, 10, 3, 3); }, 1.5, 0, 0, 0, 0, 0, 0.4);
    roundedRectCorners(cr, 2, 1, 216, 45, 10, 10, 3, 3);
    fillVertical(cr, 1, 46, shade(base, 0.18), shade(base, -0.15));
    roundedRectCorners(cr, 2.5, 1.5, 215, 44, 9.5, 9.5, 2.5, 2.5);
    setColor(cr, shade(base, -0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRectCorners(cr, 6, 5, 208, 37, 7, 7, 2, 2);
    // Four units drawn, three left out. The line width of 1 still stands from the rim above.
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, shade(base, 0.55), 0.5);
    cairo_stroke(cr);
    // The dash pattern stays in the context, so it is cleared to keep later strokes solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void bigLock(Canvas& c) {
    cairo_t* cr = c.cr();
    // One outline serves both the shadow and the body, so the two keep the same shape. The shackle
    // runs over the top on radius 20 and back on radius 11, a band 9 wide. Its legs end at y 44,
    // below the body's top at 42, which leaves no gap between them.
    auto lock = [](cairo_t* m) {
        // Without a new sub-path, cairo would join any current point to the start of the arc with
        // a line.
        cairo_new_sub_path(m);
        cairo_arc(m, 36, 36, 20, M_PI, 2 * M_PI);
        cairo_line_to(m, 56, 44);
        cairo_line_to(m, 47, 44);
        cairo_line_to(m, 47, 36);
        cairo_arc_negative(m, 36, 36, 11, 2 * M_PI, M_PI);
        cairo_line_to(m, 25, 44);
        cairo_line_to(m, 16, 44);
        cairo_close_path(m);
        roundedRect(m, 8, 42, 56, 44, 8);
    };
    c.shadow(lock, 3, 0, 2, 0, 0, 0, 0.6);
    lock(cr);
    fillVertical(cr, 14, 86, white, hex(0xE4E0DA));
    // Keyhole.
    circle(cr, 36, 60, 5.5);
    cairo_move_to(cr, 33, 62);
    cairo_line_to(cr, 39, 62);
    cairo_line_to(cr, 40.5, 74);
    cairo_line_to(cr, 31.5, 74);
    cairo_close_path(cr);
    setColor(cr, hex(0x6F655A));
    cairo_fill(cr);
    roundedRect(cr, 12, 46, 48, 3, 1.5);
    setColor(cr, white, 0.9);
    cairo_fill(cr);
}

}  // namespace

// The sizes here set the canvas, so they have to match the coordinates written into each drawing
// function. A name must be unique over all four groups, or generate() throws.
void addSocialSprites(std::vector<Sprite>& out) {
    out.push_back({"button_blue_small", 112, 54, [](Canvas& c) { buttonBody(c, 0, 0, 112, 54, 12, blue); }});
    out.push_back({"button_brown_small", 112, 54, [](Canvas& c) { buttonBody(c, 0, 0, 112, 54, 12, brown); }});
    out.push_back({"setting_tab", 220, 50, settingTab});
    out.push_back({"button_arrow", 56, 80, arrowButton});
    out.push_back({"button_facebook", 262, 60, [](Canvas& c) { connectButton(c, social, false); }});
    out.push_back({"button_email", 262, 60, [](Canvas& c) { connectButton(c, hex(0x3E8E7E), true); }});
    out.push_back({"big_icon_white_lock", 72, 92, bigLock});
}

// The position in this list is the sprite's index, by which main.cpp pairs it with its rendered
// canvases.
std::vector<Sprite> allSprites() {
    std::vector<Sprite> all;
    addWidgetSprites(all);
    addGameSprites(all);
    addHomeSprites(all);
    addSocialSprites(all);
    return all;
}

}  // namespace tools::mediagen_ui
