// Checks the interface media that the build draws into the application folder.
#include <SDL_image.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tarvo/puzzle/enum/AssetNameConstants.h"

namespace {

// The build has to define PELMOR_APP_DIR as a string. The paths below are joined to it with a
// slash.
const std::string appDir = PELMOR_APP_DIR;

// A rectangle in image pixels. Its right and bottom edges are exclusive: x + w is the first column
// outside it.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// One sprite sheet: the rectangles from its XML and the decoded image they point into. Copies
// share the image, which is destroyed with the last of them.
struct Atlas {
    std::string imagePath;
    std::map<std::string, Rect> rects;
    std::shared_ptr<cairo_surface_t> image;

    uint32_t pixel(int x, int y) const {
        auto* data = cairo_image_surface_get_data(image.get());
        const int stride = cairo_image_surface_get_stride(image.get());
        // The stride counts bytes and may include padding, so the row offset is added to the byte
        // pointer before the cast to 32-bit pixels. Neither the coordinates nor the pixel format
        // is checked here; callers must stay inside the image.
        return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x];
    }
    int width() const { return cairo_image_surface_get_width(image.get()); }
    int height() const { return cairo_image_surface_get_height(image.get()); }
};

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed load the caller still gets an Atlas, possibly with no rectangles. A missing size
// attribute reads as 0, and if a name occurs twice the later entry wins.
Atlas loadAtlas(const std::string& tag) {
    Atlas atlas;
    const std::string base = appDir + "/assets/spritesheets/homepage_" + tag;
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((base + ".xml").c_str())) << base << ".xml";
    const pugi::xml_node root = doc.child("TextureAtlas");
    atlas.imagePath = root.attribute("imagePath").as_string();
    for (pugi::xml_node s : root.children("SubTexture")) {
        atlas.rects[s.attribute("name").as_string()] = {s.attribute("x").as_int(), s.attribute("y").as_int(),
                                                        s.attribute("width").as_int(), s.attribute("height").as_int()};
    }
    // Cairo reports a failed load through the surface's status and not through a null pointer,
    // hence the status check on the next line.
    atlas.image.reset(cairo_image_surface_create_from_png((base + ".png").c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(atlas.image.get()), CAIRO_STATUS_SUCCESS) << base << ".png";
    return atlas;
}

// Loads both sheets once for the whole suite, so the images are not decoded again for each test.
// The tests share them and must only read them.
class MediaUiAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        one = new Atlas(loadAtlas("1x"));
        two = new Atlas(loadAtlas("2x"));
    }
    static void TearDownTestSuite() {
        delete one;
        delete two;
    }
    static Atlas* one;
    static Atlas* two;
};

Atlas* MediaUiAtlas::one = nullptr;
Atlas* MediaUiAtlas::two = nullptr;

// Every texture name the game asks the registry for, apart from the compressed wood texture
// and the embedded loader picture.
const auto& requestedNames = tarvo::puzzle::AssetNameConstants::HOMEPAGE_ATLAS_NAMES;

TEST_F(MediaUiAtlas, EveryRequestedNameIsInBothAtlasesAtTwiceTheSize) {
    EXPECT_EQ(one->imagePath, "homepage_1x.png");
    EXPECT_EQ(two->imagePath, "homepage_2x.png");
    for (const char* name : requestedNames) {
        SCOPED_TRACE(name);
        // These must be ASSERTs: at() below would throw for a name that is not in the map.
        ASSERT_EQ(one->rects.count(name), 1u);
        ASSERT_EQ(two->rects.count(name), 1u);
        const Rect a = one->rects.at(name), b = two->rects.at(name);
        EXPECT_GT(a.w, 0);
        EXPECT_GT(a.h, 0);
        EXPECT_EQ(b.w, 2 * a.w);
        EXPECT_EQ(b.h, 2 * a.h);
    }
}

// The sizes the layouts depend on: nine-slice grids need their exact size, the tray and menu
// strips are as wide as the tray, the tiles' plates and faces as wide as the tiles.
TEST_F(MediaUiAtlas, LayoutCriticalSizes) {
    const struct { const char* name; int w, h; } sizes[] = {
        {"greyBackground9", 89, 89}, {"blackBackground9", 89, 89}, {"mask_rounded_corner", 50, 50},
        {"side_menu_bg_tile", 102, 0}, {"side_menu_bg_tile_tray", 102, 0}, {"puzzel_block_bg", 524, 0},
        {"social_button_big", 269, 0}, {"puzzle_bgshape_brown", 227, 0}, {"puzzle_bgshape_purple_saved_game", 227, 0}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(one->rects.count(s.name), 1u);
        EXPECT_EQ(one->rects.at(s.name).w, s.w);
        // A height of 0 in the table means that only the width is fixed.
        if (s.h) {
            EXPECT_EQ(one->rects.at(s.name).h, s.h);
        }
    }
}

TEST_F(MediaUiAtlas, SubTexturesFitTheImageWithoutOverlapping) {
    EXPECT_LE(two->width(), 4096);
    EXPECT_LE(two->height(), 4096);
    for (const Atlas* atlas : {one, two}) {
        std::vector<std::pair<std::string, Rect>> all(atlas->rects.begin(), atlas->rects.end());
        for (size_t i = 0; i < all.size(); ++i) {
            const Rect& r = all[i].second;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= atlas->width() && r.y + r.h <= atlas->height())
                << all[i].first << " in " << atlas->imagePath;
            // Starting at i + 1 compares each pair once and never a rectangle with itself.
            for (size_t j = i + 1; j < all.size(); ++j) {
                const Rect& q = all[j].second;
                // Two rectangles are apart if one ends at or before the start of the other on
                // either axis. Touching is allowed: x 0 with width 10 and x 10 do not overlap.
                const bool apart = r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
                EXPECT_TRUE(apart) << all[i].first << " overlaps " << all[j].first << " in " << atlas->imagePath;
            }
        }
    }
}

// Returns the largest difference in any one of the four 8-bit channels, not their sum. For
// 0xFF102030 and 0xFF122530 the channels differ by 0, 2, 5 and 0, so the result is 5. The casts to
// int keep the subtraction from wrapping round as unsigned.
int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return d;
}

// A nine-slice stretches its edge bands along one axis and its middle along both: the bands
// must not change along the axis they stretch in, and the middle must be one colour.
TEST_F(MediaUiAtlas, NineSlicesStretchWithoutStreaks) {
    // Each grid is the stretching middle in 1x pixels. It leaves equal borders: 14 + 61 + 14 makes
    // the 89 and 6 + 38 + 6 the 50 that LayoutCriticalSizes requires.
    const struct { const char* name; int gx, gy, gw, gh; } grids[] = {
        {"greyBackground9", 14, 14, 61, 61}, {"blackBackground9", 14, 14, 61, 61}, {"mask_rounded_corner", 6, 6, 38, 38}};
    for (const auto& [atlas, f] : {std::pair{one, 1}, std::pair{two, 2}}) {
        for (const auto& g : grids) {
            SCOPED_TRACE(std::string(g.name) + " in " + atlas->imagePath);
            const Rect r = atlas->rects.at(g.name);
            // The factor f scales the grid to the sheet: at 2x the middle columns of a 14, 61 grid
            // run from 28 up to, but not including, 150.
            const int x0 = r.x + g.gx * f, x1 = r.x + (g.gx + g.gw) * f;
            const int y0 = r.y + g.gy * f, y1 = r.y + (g.gy + g.gh) * f;
            int worst = 0;
            // Compares the middle columns of every row with the first of them, which covers the
            // top band, the centre and the bottom band. The second loop does the same down the
            // columns. The centre is covered by both, so it cannot vary along either axis.
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = x0; x < x1; ++x) worst = std::max(worst, channelDistance(atlas->pixel(x, y), atlas->pixel(x0, y)));
            }
            for (int x = r.x; x < r.x + r.w; ++x) {
                for (int y = y0; y < y1; ++y) worst = std::max(worst, channelDistance(atlas->pixel(x, y), atlas->pixel(x, y0)));
            }
            EXPECT_LE(worst, 1);
            // The slices must not be blank: the corners carry the rounded rim.
            EXPECT_NE(atlas->pixel(r.x, r.y), atlas->pixel(x0, y0));
        }
    }
}

// Mean difference between two pixel lines of a sub-texture (rows when `vertical`).
double lineDifference(const Atlas& a, const Rect& r, bool vertical, int i, int j) {
    // The lines i and j are rows or columns counted from the sub-texture's own edge, and k walks
    // along them. The sub-texture must not be empty, since the sum is divided by n.
    const int n = vertical ? r.w : r.h;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        const uint32_t p = vertical ? a.pixel(r.x + k, r.y + i) : a.pixel(r.x + i, r.y + k);
        const uint32_t q = vertical ? a.pixel(r.x + k, r.y + j) : a.pixel(r.x + j, r.y + k);
        sum += channelDistance(p, q);
    }
    return sum / n;
}

// Repeated textures must join their last line to their first as smoothly as any two
// neighbouring lines inside them.
TEST_F(MediaUiAtlas, RepeatingTexturesTileSeamlessly) {
    const struct { const char* name; bool acrossX; } patterns[] = {
        {"white_diamond_pattern", true}, {"brown_diamond_pattern", true},
        {"side_menu_bg_tile", false}, {"side_menu_bg_tile_tray", false}};
    for (const auto* atlas : {one, two}) {
        for (const auto& p : patterns) {
            const Rect r = atlas->rects.at(p.name);
            for (bool vertical : {true, false}) {
                // The menu strips are repeated only downwards here, so their left and right edges
                // need not match.
                if (!vertical && !p.acrossX) continue;
                SCOPED_TRACE(std::string(p.name) + (vertical ? " top to bottom in " : " left to right in ") + atlas->imagePath);
                const int n = vertical ? r.h : r.w;
                double inner = 0;
                // Finds the largest step between neighbouring lines as the yardstick for the seam.
                // If that is 12, the step from the last line back to the first may be at most 13.
                for (int i = 0; i + 1 < n; ++i) inner = std::max(inner, lineDifference(*atlas, r, vertical, i, i + 1));
                EXPECT_LE(lineDifference(*atlas, r, vertical, n - 1, 0), inner + 1.0);
            }
        }
    }
}

struct Picture {
    int w = 0, h = 0;
    bool ok = false;
};

// A file that cannot be loaded gives a Picture with ok false, and the caller prints
// IMG_GetError(). The size is copied out before the surface is freed.
Picture loadPicture(const std::string& relative) {
    SDL_Surface* s = IMG_Load((appDir + "/" + relative).c_str());
    if (!s) return {};
    Picture p{s->w, s->h, true};
    SDL_FreeSurface(s);
    return p;
}

TEST(MediaUiPictures, PackagedPicturesHaveTheirSizes) {
    const struct { const char* path; int w, h; } pictures[] = {
        {"embedded/1x/splash.jpg", 1024, 768},          {"embedded/2x/splash.jpg", 2048, 1536},
        {"embedded/1x/splash_1024x600.jpg", 1024, 600}, {"embedded/2x/splash_2048x1200.jpg", 2048, 1200},
        {"assets/help/1x/help_image.png", 810, 662},    {"assets/help/2x/help_image.png", 1620, 1324},
        {"assets/homepage/1x/locked_puzzle.png", 258, 183}, {"assets/homepage/2x/locked_puzzle.png", 516, 366}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.path);
        const Picture got = loadPicture(p.path);
        ASSERT_TRUE(got.ok) << IMG_GetError();
        EXPECT_EQ(got.w, p.w);
        EXPECT_EQ(got.h, p.h);
    }
}

// No exact size is fixed, only the proportions: the 1x ring is square, and doubling both its sides
// makes the 2x ring square too.
TEST(MediaUiPictures, LoaderRingIsSquareAndDoubledAtTwoX) {
    const Picture a = loadPicture("embedded/1x/loader.png"), b = loadPicture("embedded/2x/loader.png");
    ASSERT_TRUE(a.ok && b.ok) << IMG_GetError();
    EXPECT_EQ(a.w, a.h);
    EXPECT_EQ(b.w, 2 * a.w);
    EXPECT_EQ(b.h, 2 * a.h);
}

TEST(MediaUiFonts, TheSixFontsAreTrueTypeFiles) {
    for (const char* key : {"UbuntuRegular", "UbuntuBold", "GeorgiaRegular", "GeorgiaBold", "GeorgiaItalic",
                            "GeorgiaItalicBold"}) {
        SCOPED_TRACE(key);
        std::ifstream in(appDir + "/fonts/" + key + ".ttf", std::ios::binary);
        ASSERT_TRUE(in.good());
        unsigned char magic[4] = {};
        in.read(reinterpret_cast<char*>(magic), 4);
        // Accepts the two TrueType version tags, 00 01 00 00 and the letters "true"; an OpenType
        // font with CFF outlines starts with "OTTO" and fails. The buffer starts zeroed, so an
        // empty file fails as well. The explicit length is needed because the four bytes have no
        // terminator.
        EXPECT_TRUE((magic[0] == 0 && magic[1] == 1 && magic[2] == 0 && magic[3] == 0) ||
                    std::string(reinterpret_cast<char*>(magic), 4) == "true");
    }
}

}  // namespace
