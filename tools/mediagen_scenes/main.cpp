// Build-time generator: the sample puzzle pictures and their manifest, the board's
// wood texture and the game sounds, plus a contact sheet to look at.

#include "ImageIO.h"
#include "Paint.h"
#include "Scenes.h"
#include "Sounds.h"
#include "Wood.h"

#include "platform/bitmap/CompressedTexture.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace mediagen;

namespace {

constexpr int kLoresWidth = kPictureWidth / 2, kLoresHeight = kPictureHeight / 2;
// Library tile pictures: 227 wide (the tile), as tall as the tile's picture area.
constexpr int kPreviewWidth = 227, kPreviewHeight = 247;
// The preview hint shown by the game-start popups and the in-game preview.
constexpr int kHintPreviewWidth = 600, kHintPreviewHeight = 418;
// Detail crops of hints 3 and 4: fit the hint popup above its text box.
constexpr int kDetailWidth = 560, kDetailHeight = 420;
constexpr int kThumbWidth = 200, kThumbHeight = 150;
constexpr int kWoodSize = 512;

// An empty `only` means a full run; otherwise it holds the ids of the scenes to draw.
struct Options {
    fs::path pictures, app, preview;
    std::vector<std::string> only;
};

// Both the picture writer and the manifest get their names here, so a change to the pattern
// reaches both.
std::string file(const Scene& s, const char* kind) { return std::string(s.id) + "_" + kind + ".jpg"; }

// One seed drives both the scene's random choices and the grain. The context is destroyed before
// the grain is added, so no drawing is still open on the surface.
Surface renderScene(const Scene& scene, std::uint32_t seed) {
    Surface surface = makeSurface(kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(surface.get());
    Rng rng(seed);
    scene.draw(cr, rng);
    cairo_destroy(cr);
    grain(surface.get(), 0.16, seed);
    return surface;
}

// Draws the scene once at full size and cuts every file from that picture, so no size is scaled
// from an already reduced copy. `dir` must exist. The returned 400 x 300 picture isn't saved here;
// it is for the contact sheet, whose cells are laid out for that size.
Surface writeScene(const Scene& s, std::uint32_t seed, const fs::path& dir) {
    Surface pic = renderScene(s, seed);
    cairo_surface_t* p = pic.get();
    saveJpeg(p, dir / file(s, "hires"), 90);
    saveJpeg(resample(p, 0, 0, kPictureWidth, kPictureHeight, kLoresWidth, kLoresHeight).get(), dir / file(s, "lores"), 90);
    // The tile picture is a centred crop of the whole picture's height.
    const double cropW = kPictureHeight * static_cast<double>(kPreviewWidth) / kPreviewHeight;
    // The crop has the tile's proportions, 227 units of width for every 247 of height, and the
    // offset leaves the same amount off both sides.
    const double cropX = (kPictureWidth - cropW) / 2;
    saveJpeg(resample(p, cropX, 0, cropW, kPictureHeight, kPreviewWidth * 2, kPreviewHeight * 2).get(),
             dir / file(s, "preview_hires"), 90);
    saveJpeg(resample(p, cropX, 0, cropW, kPictureHeight, kPreviewWidth, kPreviewHeight).get(),
             dir / file(s, "preview_lores"), 90);
    // The full width is kept and the height follows from 600 x 418: a picture 1200 wide would give
    // a strip 836 high, centred vertically.
    const double hintH = kPictureWidth * static_cast<double>(kHintPreviewHeight) / kHintPreviewWidth;
    saveJpeg(resample(p, 0, (kPictureHeight - hintH) / 2, kPictureWidth, hintH, kHintPreviewWidth, kHintPreviewHeight).get(),
             dir / file(s, "preview_hint"), 90);
    // The window is half the picture each way, with the hint's point as its top-left corner. It
    // stays inside the picture only if that point is no further than halfway across and halfway
    // down.
    saveJpeg(resample(p, s.hint3x, s.hint3y, kPictureWidth / 2, kPictureHeight / 2, kDetailWidth, kDetailHeight).get(),
             dir / file(s, "hint3"), 90);
    saveJpeg(resample(p, s.hint4x, s.hint4y, kPictureWidth / 2, kPictureHeight / 2, kDetailWidth, kDetailHeight).get(),
             dir / file(s, "hint4"), 90);
    Surface thumb = resample(p, 0, 0, kPictureWidth, kPictureHeight, kThumbWidth, kThumbHeight);
    saveJpeg(thumb.get(), dir / file(s, "thumbnail"), 88);
    return resample(p, 0, 0, kPictureWidth, kPictureHeight, 400, 300);
}

// The ordered JSON type keeps keys in the order they are added, so the file reads in this order.
// The keys are not the same as the kinds in the file names: "puzzle_hires" points at the "hires"
// picture, for example.
void writeManifest(const std::vector<const Scene*>& list, const fs::path& dir) {
    nlohmann::ordered_json scenesJson = nlohmann::ordered_json::array();
    for (const Scene* s : list) {
        nlohmann::ordered_json j;
        j["id"] = s->id;
        j["category"] = s->category;
        j["title"] = {{"en", s->title.en}, {"nl", s->title.nl}, {"fr", s->title.fr}, {"de", s->title.de}};
        j["files"] = {
            {"puzzle_hires", file(*s, "hires")},
            {"puzzle_lores", file(*s, "lores")},
            {"thumbnail", file(*s, "thumbnail")},
            {"preview_hires", file(*s, "preview_hires")},
            {"preview_lores", file(*s, "preview_lores")},
            {"preview_hint_hires", file(*s, "preview_hint")},
            {"hint3_hires", file(*s, "hint3")},
            {"hint4_hires", file(*s, "hint4")},
        };
        scenesJson.push_back(j);
    }
    nlohmann::ordered_json root;
    // Sizes are the same for every scene, so they are given once. "hint_hires" stands for both
    // hint3 and hint4.
    root["sizes"] = {{"puzzle_hires", {kPictureWidth, kPictureHeight}},
                     {"puzzle_lores", {kLoresWidth, kLoresHeight}},
                     {"thumbnail", {kThumbWidth, kThumbHeight}},
                     {"preview_hires", {kPreviewWidth * 2, kPreviewHeight * 2}},
                     {"preview_lores", {kPreviewWidth, kPreviewHeight}},
                     {"preview_hint_hires", {kHintPreviewWidth, kHintPreviewHeight}},
                     {"hint_hires", {kDetailWidth, kDetailHeight}}};
    root["scenes"] = scenesJson;
    std::ofstream(dir / "manifest.json") << root.dump(2) << "\n";
}

// thumbs[i] must be the picture of list[i], so both lists need the same order and length. An empty
// list still gives a sheet, 20 pixels high.
void writeContactSheet(const std::vector<const Scene*>& list, const std::vector<Surface>& thumbs, const fs::path& path) {
    const int cols = 4, cellW = 440, cellH = 360;
    // Rounds up so a part-filled row still gets its space: 9 scenes give 12 / 4 = 3 rows.
    const int rows = static_cast<int>((list.size() + cols - 1) / cols);
    Surface sheet = makeSurface(cols * cellW + 20, rows * cellH + 20);
    cairo_t* cr = cairo_create(sheet.get());
    setColor(cr, hex(0xF3E7D3));
    cairo_paint(cr);
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Scene 5 lands in column 1 of row 1, at x = 470 and y = 390. The card starts 6 pixels
        // further out, and its extra height below the picture holds the caption.
        const double x = 30 + static_cast<double>(i % cols) * cellW, y = 30 + static_cast<double>(i / cols) * cellH;
        roundedRect(cr, x - 6, y - 6, 412, 350, 10);
        fillColor(cr, hex(0xFFFFFF));
        cairo_set_source_surface(cr, thumbs[i].get(), x, y);
        cairo_paint(cr);
        setColor(cr, hex(0x5A3E28));
        cairo_move_to(cr, x, y + 326);
        cairo_show_text(cr, (std::string(list[i]->title.en) + "  (" + list[i]->id + ", " + list[i]->category + ")").c_str());
    }
    cairo_destroy(cr);
    savePng(sheet.get(), path);
}

// Writes the compressed wood texture, then builds the preview by decoding those same bytes, so any
// loss from the compression shows in it.
void writeWood(const fs::path& app, const fs::path& preview) {
    const std::vector<std::uint8_t> rgba = woodTexture(kWoodSize);
    const std::vector<std::uint8_t> atf =
        platform::bitmap::CompressedTexture::encode(rgba, kWoodSize, kWoodSize, platform::bitmap::CompressedTexture::MipMaps::Yes);
    // The caller creates only the app directory itself, and opening a stream doesn't create
    // missing folders.
    fs::create_directories(app / "assets/atf/1x");
    std::ofstream(app / "assets/atf/1x/tile_512.atf", std::ios::binary)
        .write(reinterpret_cast<const char*>(atf.data()), static_cast<std::streamsize>(atf.size()));

    // What the game will show: the decoded file, tiled 2 x 2 so seams would stand out.
    const auto img = platform::bitmap::CompressedTexture::decode(atf);
    Surface tile = makeSurface(kWoodSize, kWoodSize);
    unsigned char* data = cairo_image_surface_get_data(tile.get());
    // The stride is in bytes and may be larger than the width times 4, so rows are found through
    // it and not by counting pixels.
    const int stride = cairo_image_surface_get_stride(tile.get());
    for (int y = 0; y < kWoodSize; ++y)
        for (int x = 0; x < kWoodSize; ++x) {
            const std::uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * kWoodSize + x) * 4;
            // Cairo wants one 32-bit word per pixel with alpha on top, then red, green and blue:
            // bytes DD AE 72 become 0xFFDDAE72. With full alpha, premultiplied and straight colour
            // are the same.
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = 0xFF000000u | p[0] << 16 | p[1] << 8 | p[2];
        }
    // Cairo has to be told that the pixels were changed behind its back before the surface is used
    // as a source.
    cairo_surface_mark_dirty(tile.get());
    Surface sheet = makeSurface(kWoodSize * 2, kWoodSize * 2);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_surface(cr, tile.get(), 0, 0);
    // With repeat set, a single paint fills the double-sized sheet with four copies that meet in
    // the middle.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_paint(cr);
    cairo_destroy(cr);
    savePng(sheet.get(), preview / "wood.png");
}

Options parse(int argc, char** argv) {
    Options o;
    // Arguments are taken as key and value pairs, and the bound keeps argv[i + 1] within the
    // arguments given.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--pictures") o.pictures = value;
        else if (key == "--app") o.app = value;
        else if (key == "--preview") o.preview = value;
        else if (key == "--only") o.only.push_back(value);
        else throw std::runtime_error("unknown option " + key);
    }
    if (o.pictures.empty() || o.app.empty() || o.preview.empty())
        throw std::runtime_error("usage: mediagen_scenes --pictures DIR --app DIR --preview DIR [--only SCENE_ID]...");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options opt = parse(argc, argv);
        for (const fs::path& d : {opt.pictures, opt.app, opt.preview}) fs::create_directories(d);
        IMG_Init(IMG_INIT_JPG);

        std::vector<const Scene*> list;
        std::vector<std::uint32_t> seeds;
        for (std::size_t i = 0; i < scenes().size(); ++i) {
            const Scene& s = scenes()[i];
            if (!opt.only.empty() && std::find(opt.only.begin(), opt.only.end(), s.id) == opt.only.end()) continue;
            list.push_back(&s);
            // The seed comes from the scene's place in the full list, not the filtered one, so a
            // scene drawn with --only gets the same seed as in a full run. Index 2 gives 1000 +
            // 15838 = 16838. Reordering the scenes changes their seeds.
            seeds.push_back(static_cast<std::uint32_t>(1000 + i * 7919));
        }
        // Sized before any thread starts, so each task fills its own slot without a lock and the
        // vector never moves.
        std::vector<Surface> thumbs(list.size());
        std::vector<std::function<void()>> tasks;
        // `i` is captured by value because the tasks run after this loop has ended; the vectors
        // are captured by reference and outlive the workers.
        for (std::size_t i = 0; i < list.size(); ++i)
            tasks.emplace_back([&, i] { thumbs[i] = writeScene(*list[i], seeds[i], opt.pictures); });
        if (opt.only.empty()) {
            tasks.emplace_back([&] { writeWood(opt.app, opt.preview); });
            tasks.emplace_back([&] { writeSounds(opt.app / "sounds"); });
        }

        std::atomic<std::size_t> next{0};
        std::mutex errorMutex;
        std::string error;
        std::vector<std::thread> workers;
        // hardware_concurrency may return 0 when the count is unknown, so at least one is assumed.
        // There are never more workers than tasks.
        const std::size_t n = std::min<std::size_t>(tasks.size(), std::max(1u, std::thread::hardware_concurrency()));
        for (std::size_t w = 0; w < n; ++w)
            workers.emplace_back([&] {
                // The atomic increment hands each index to just one worker. A worker stops at its
                // first index past the end, so long and short tasks even out by themselves.
                for (std::size_t t; (t = next++) < tasks.size();) {
                    try {
                        tasks[t]();
                    } catch (const std::exception& e) {
                        // An exception leaving a thread's function would end the whole program, so
                        // its text is kept instead. The other tasks still run, and if several fail
                        // the last message stored is the one reported.
                        std::lock_guard lock(errorMutex);
                        error = e.what();
                    }
                }
            });
        // After the joins no worker is left, so `error` and `thumbs` can be read without the lock.
        for (auto& w : workers) w.join();
        if (!error.empty()) throw std::runtime_error(error);

        // Skipped with --only, as a manifest of the chosen scenes alone would drop all the others.
        // A failed task has already thrown above, so it isn't written then either.
        if (opt.only.empty()) writeManifest(list, opt.pictures);
        writeContactSheet(list, thumbs, opt.preview / "scenes.png");
        // The surfaces must be gone before cairo's static data is reset, which expects no live
        // cairo objects.
        thumbs.clear();
        IMG_Quit();
        // drop cairo's and fontconfig's caches so leak checkers see a clean exit
        cairo_debug_reset_static_data();
        FcFini();
    } catch (const std::exception& e) {
        std::cerr << "mediagen_scenes: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
