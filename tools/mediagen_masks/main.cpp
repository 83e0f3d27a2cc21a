// Writes the twelve piece-mask sets into <assets>/masks and a preview of each into <preview dir>.
#include "JigsawCut.h"

#include "platform/bitmap/PictureCodec.h"
#include "platform/bitmap/VectorMask.h"
#include "platform/bitmap/VectorSprite.h"
#include "platform/runtime/Files.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Both counts must be positive, since the cell size is found by dividing by values derived from
// them.
struct MaskSet {
    int columns;
    int rows;
};

// Name, seed, thread and error slot all follow from an entry here, so a new set needs nothing
// else.
constexpr MaskSet kSets[] = {{2, 2},   {5, 3},   {6, 4},   {8, 5},   {9, 6},   {10, 7},
                             {12, 8},  {15, 10}, {20, 12}, {28, 18}, {36, 21}, {40, 25}};

std::string setName(const MaskSet& set) {
    char name[32];
    // Two digits each, zero-padded: {5, 3} gives NewPuzzleMask05x03.
    std::snprintf(name, sizeof name, "NewPuzzleMask%02dx%02d", set.columns, set.rows);
    return name;
}

// A colourful stand-in for a puzzle picture: a diagonal rainbow with soft light spots.
void paintPicture(cairo_t* cr, int w, int h) {
    cairo_pattern_t* rainbow = cairo_pattern_create_linear(0, 0, w, h);
    const double stops[][3] = {{0.91, 0.36, 0.24}, {0.96, 0.76, 0.26}, {0.42, 0.72, 0.35},
                               {0.25, 0.58, 0.86}, {0.55, 0.36, 0.75}, {0.90, 0.42, 0.60}};
    // Six stops spread evenly from 0 to 1; the 5.0 keeps the division from truncating to 0.
    for (int i = 0; i < 6; ++i) cairo_pattern_add_color_stop_rgb(rainbow, i / 5.0, stops[i][0], stops[i][1], stops[i][2]);
    cairo_set_source(cr, rainbow);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so only ours is dropped.
    cairo_pattern_destroy(rainbow);
    // Centre x, centre y and radius as fractions, the radius of the width: at 1280 x 960 the first
    // spot is at (320, 288) with radius 448.
    const double spots[][3] = {{0.25, 0.3, 0.35}, {0.7, 0.65, 0.3}, {0.85, 0.2, 0.2}};
    for (const auto& s : spots) {
        const double cx = s[0] * w;
        const double cy = s[1] * h;
        const double r = s[2] * w;
        cairo_pattern_t* spot = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 0.9, 0.45);
        // Alpha falls to 0 at the rim and stays there beyond it, so painting the whole surface
        // changes only the spot.
        cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 0.9, 0);
        cairo_set_source(cr, spot);
        cairo_paint(cr);
        cairo_pattern_destroy(spot);
    }
}

// A sample puzzle picture scaled to the preview, or the stand-in when there is none.
void paintPicture(cairo_t* cr, int w, int h, const std::optional<platform::bitmap::Picture>& picture) {
    if (!picture) {
        paintPicture(cr, w, h);
        return;
    }
    // Cairo wants premultiplied BGRA words.
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture->width, picture->height);
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(source);
    auto* data = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int y = 0; y < picture->height; ++y) {
        // Rows are stepped by cairo's stride, which may be wider than the pixels need.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        const std::uint8_t* in = &picture->rgba[static_cast<std::size_t>(y) * picture->width * 4];
        // Alpha is forced to opaque, so premultiplying would change nothing: the bytes 10 20 30
        // (hex) become 0xFF102030.
        for (int x = 0; x < picture->width; ++x, in += 4)
            row[x] = 0xFF000000u | (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    }
    cairo_surface_mark_dirty(source);
    cairo_save(cr);
    // Each axis is scaled on its own, so a picture of another shape is stretched to fill the
    // preview.
    cairo_scale(cr, static_cast<double>(w) / picture->width, static_cast<double>(h) / picture->height);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(source);
}

void writePreview(const platform::bitmap::VectorSprite& sprite, const std::filesystem::path& file,
                  const std::optional<platform::bitmap::Picture>& picture) {
    constexpr int kW = 1280;
    constexpr int kH = 960;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(surface);
    paintPicture(cr, kW, kH, picture);
    // Cells are sized to make the whole set 4:3 like the preview, so both scales agree: 2x2 is 272
    // x 204 units, about 4.7 pixels per unit.
    const double sx = kW / sprite.bounds().width;
    const double sy = kH / sprite.bounds().height;
    // The width follows the side of an average piece: 4 pieces give about 13.9 pixels, while 1000
    // would give 0.88 and are held at 1.
    const double line = std::max(1.0, 2.5 * std::sqrt(kW * kH / static_cast<double>(sprite.numChildren())) / 100.0);
    for (std::size_t i = 0; i < sprite.numChildren(); ++i) {
        // The scale applies only while the path is traced. It is undone before the stroke, so the
        // line width counts in pixels; the path itself survives the restore.
        cairo_save(cr);
        cairo_scale(cr, sx, sy);
        platform::bitmap::traceOutline(cr, sprite.childAt(i));
        cairo_restore(cr);
        cairo_set_line_width(cr, line);
        cairo_set_source_rgba(cr, 0.22, 0.12, 0.05, 0.85);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(surface, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        // Freed before the throw, as nothing else owns the surface.
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot write " + file.string());
    }
    cairo_surface_destroy(surface);
}

} // namespace

// Checks the arguments, loads the optional picture, then cuts, saves and previews every set on its
// own thread. Returns 2 for wrong usage, 1 if any set failed and 0 otherwise; one failing set does
// not stop the others.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <masks dir> <preview dir> [picture for the previews]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::filesystem::path previewDir = argv[2];
    std::optional<platform::bitmap::Picture> picture;
    if (argc == 4) {
        // An unreadable file leaves the picture empty, which is reported but is no failure.
        if (auto bytes = platform::runtime::Files::readBytes(argv[3])) picture = platform::bitmap::PictureCodec::decode(*bytes);
        if (!picture) std::fprintf(stderr, "mediagen_masks: no preview picture %s, using a gradient\n", argv[3]);
    }
    std::filesystem::create_directories(outDir);
    std::filesystem::create_directories(previewDir);

    // One slot per worker, sized before any thread starts, so the workers write without a lock.
    std::vector<std::string> errors(std::size(kSets));
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < std::size(kSets); ++i) {
        // The index is copied because the loop goes on changing it; the picture is shared and only
        // read.
        workers.emplace_back([&, i] {
            // An exception leaving a thread would end the whole program.
            try {
                const MaskSet& set = kSets[i];
                const std::string name = setName(set);
                // Fixed per grid, so each run cuts the same outlines: 12x8 adds 1208.
                const std::uint32_t seed = 0x6a195000u + static_cast<std::uint32_t>(set.columns * 100 + set.rows);
                const auto sprite = mediagen_masks::JigsawCut::make(set.columns, set.rows, seed);
                sprite.saveToFile(outDir / (name + ".pvec"));
                writePreview(sprite, previewDir / ("masks_" + name + ".png"), picture);
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        });
    }
    // All workers must be finished before the errors are read and the vectors they refer to go
    // away.
    for (std::thread& t : workers) t.join();
    int status = 0;
    // Messages come out in the order of the sets, whichever thread finished first.
    for (const std::string& e : errors) {
        if (!e.empty()) {
            std::fprintf(stderr, "mediagen_masks: %s\n", e.c_str());
            status = 1;
        }
    }
    return status;
}
