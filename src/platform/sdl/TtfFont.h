#pragma once

#include <memory>
#include <string>

#include "platform/display/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// A font file opened by SDL_ttf at one pixel size.
class TtfFont : public display::Font {
public:
    // Null, with SDL_ttf's reason in `error`, when the file can't be opened.
    static std::unique_ptr<TtfFont> open(const std::string& path, int pixelSize, bool bold, std::string& error);
    // The font registry opens its files through SDL_ttf from now on.
    static void install();

    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    int lineSkip() const override;
    int measure(const std::string& utf8) const override;
    void drawLine(const std::string& utf8, std::uint8_t* rgba, int width, int height, int x, int y) const override;

private:
    explicit TtfFont(TTF_Font* font) : _font(font) {}

    TTF_Font* _font;
};

}  // namespace platform::sdl
