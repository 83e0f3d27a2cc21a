// Checks that screenshots show something: a blank screen is one or two flat colours.
// usage: e2e_png_check MIN_COLOURS FILE.png...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

// Loads each named picture, converts it to 32-bit RGBA and counts its distinct pixel values,
// failing a picture with fewer than MIN_COLOURS. The exit status is 2 for a wrong call, 1 once a
// file is unreadable or too plain, and 0 otherwise. A failing file does not end the loop, so one
// run reports on the files after it too.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MIN_COLOURS FILE.png...\n", argv[0]);
        return 2;
    }
    const std::size_t minColours = std::strtoul(argv[1], nullptr, 10);
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        SDL_Surface* loaded = IMG_Load(argv[i]);
        if (!loaded) {
            std::fprintf(stderr, "%s: cannot read: %s\n", argv[i], IMG_GetError());
            status = 1;
            continue;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::unordered_set<Uint32> colours;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows start pitch bytes apart, which can be more than four times the width, so the
            // offset is added in bytes before the cast to pixels.
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
        }
        std::printf("%s: %dx%d, %zu colours\n", argv[i], rgba->w, rgba->h, colours.size());
        if (colours.size() < minColours) {
            std::fprintf(stderr, "%s looks blank (fewer than %zu colours)\n", argv[i], minColours);
            status = 1;
        }
        SDL_FreeSurface(rgba);
    }
    return status;
}
