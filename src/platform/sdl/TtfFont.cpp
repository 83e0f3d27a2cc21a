/*
 * Opens font files through SDL_ttf and uses them to measure text and draw it into the caller's
 * RGBA pixels. install() registers open() with the font registry, and an opened handle belongs to
 * one object until its destructor closes it.
 */
#include "platform/sdl/TtfFont.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/display/FontRegistry.h"

namespace platform::sdl {

std::unique_ptr<TtfFont> TtfFont::open(const std::string& path, int pixelSize, bool bold, std::string& error) {
    // The first open starts SDL_ttf; a failed start and a failed open share the error path below.
    TTF_Font* font = (TTF_WasInit() || TTF_Init() == 0) ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return std::unique_ptr<TtfFont>(new TtfFont(font));
}

void TtfFont::install() {
    display::FontRegistry::setOpener([](const std::string& path, int pixelSize, bool bold, std::string& error) {
        return std::unique_ptr<display::Font>(open(path, pixelSize, bold, error));
    });
}

TtfFont::~TtfFont() {
    // TTF_Quit frees the library that fonts depend on, so after it the handle must not be closed.
    if (TTF_WasInit()) TTF_CloseFont(_font);
}

int TtfFont::lineSkip() const { return TTF_FontLineSkip(_font); }

int TtfFont::measure(const std::string& utf8) const {
    int w = 0, h = 0;
    if (!utf8.empty()) TTF_SizeUTF8(_font, utf8.c_str(), &w, &h);
    return w;
}

void TtfFont::drawLine(const std::string& utf8, std::uint8_t* rgba, int width, int height, int x, int y) const {
    if (utf8.empty()) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return;
    // The canvas only borrows the pixels; copied, not blended, the glyphs keep their alpha.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormatFrom(rgba, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (canvas) {
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        // The blit clips to the canvas, so text reaching past an edge is cut.
        SDL_Rect at{x, y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(canvas);
    }
    SDL_FreeSurface(glyphs);
}

}  // namespace platform::sdl
