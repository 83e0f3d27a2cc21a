// Draws the interface media of the game into the application folder: the homepage atlas at 1x
// and 2x, the embedded splash and loader pictures, the help picture and the home widget's
// picture; and a contact sheet of the atlas for people to look at.
//
// With a SAMPLE_DIR it also draws the sample cross-sell server's banner pictures into
// SAMPLE_DIR/crosssell.
//
// Usage: mediagen_ui APP_DIR PREVIEW_DIR [SAMPLE_DIR]   (the fonts must already be in APP_DIR/fonts)
#include "Atlas.h"
#include "Banners.h"
#include "Canvas.h"
#include "ContactSheet.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace tools::mediagen_ui;

namespace {

constexpr int kAtlasWidth = 1024;  // logical; the 2x atlas is 2048 wide
// Packing and writing the atlas both get this value; they have to agree on it for the sprites to
// land in their places.
constexpr int kPadding = 1;
constexpr int kMaxAtlasSide = 4096;

// Runs the jobs on one to eight threads and returns when all have finished. Each worker takes the
// next index from a shared counter, so a job runs once, but in no fixed order of completion: jobs
// in one batch must not depend on each other. A failing job does not stop the rest; the first
// exception caught is thrown again at the end.
void runAll(std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    // hardware_concurrency() may return 0 when the count is unknown; the max turns that into one
    // worker.
    const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < n; ++t) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                // An exception that leaves a thread's function ends the whole program, so it is
                // caught here and handed over to the calling thread.
                try {
                    jobs[i]();
                } catch (...) {
                    std::lock_guard<std::mutex> g(failureLock);
                    if (!failure) failure = std::current_exception();
                }
            }
        });
    }
    for (auto& w : workers) w.join();
    if (failure) std::rethrow_exception(failure);
}

// Only queues the work; the drawing happens in runAll. Sizes are logical, so 1024 x 768 at factor
// 2 gives 2048 x 1536 pixels. The path's ending picks the format, JPEG for ".jpg" and PNG for the
// rest.
void picture(std::vector<std::function<void()>>& jobs, int w, int h, double factor,
             void (*draw)(Canvas&), std::string path) {
    jobs.push_back([=] {
        Canvas c(w, h, factor);
        draw(c);
        if (path.ends_with(".jpg")) c.writeJpeg(path, 92);
        else c.writePng(path);
    });
}

void generateBanners(const fs::path& sample) {
    fs::create_directories(sample / "crosssell");
    std::vector<std::function<void()>> jobs;
    for (const std::string& id : bannerIds()) {
        for (const char* language : {"en", "nl", "de", "fr"}) {
            for (int f = 1; f <= 2; ++f) {
                const fs::path file = sample / "crosssell" / (id + "_" + language + (f == 2 ? "@2x" : "") + ".png");
                jobs.push_back([id, language, f, file] {
                    Canvas c(kBannerWidth, kBannerHeight, f);
                    drawBanner(c, id, language);
                    c.writePng(file.string());
                });
            }
        }
    }
    runAll(jobs);
}

void generate(const fs::path& app, const fs::path& preview) {
    const std::vector<Sprite> sprites = allSprites();
    std::set<std::string> names;
    for (const Sprite& s : sprites) {
        // Names must be unique because they also become file names in the preview folder, where
        // two jobs would otherwise write the same file.
        if (!names.insert(s.name).second) throw std::logic_error("duplicate sprite " + s.name);
    }
    for (const char* dir : {"assets/spritesheets", "embedded/1x", "embedded/2x", "assets/help/1x",
                            "assets/help/2x", "assets/homepage/1x", "assets/homepage/2x"}) {
        fs::create_directories(app / dir);
    }
    fs::create_directories(preview);

    // Packed once in logical pixels, and that layout serves both factors. The check therefore
    // doubles it: with the width at 1024, the height may be 2048 at most.
    const AtlasLayout layout = packAtlas(sprites, kAtlasWidth, kPadding);
    if (layout.width * 2 > kMaxAtlasSide || layout.height * 2 > kMaxAtlasSide) {
        throw std::runtime_error("the 2x atlas does not fit 4096 x 4096");
    }

    std::vector<std::function<void()>> jobs;
    const std::string a = app.string();
    // The big pictures first, so the small sprites fill in around them.
    picture(jobs, 1024, 768, 2, drawSplash, a + "/embedded/2x/splash.jpg");
    picture(jobs, 1024, 600, 2, drawSplash, a + "/embedded/2x/splash_2048x1200.jpg");
    picture(jobs, 810, 662, 2, drawHelp, a + "/assets/help/2x/help_image.png");
    picture(jobs, 1024, 768, 1, drawSplash, a + "/embedded/1x/splash.jpg");
    picture(jobs, 1024, 600, 1, drawSplash, a + "/embedded/1x/splash_1024x600.jpg");
    picture(jobs, 810, 662, 1, drawHelp, a + "/assets/help/1x/help_image.png");
    picture(jobs, 258, 183, 2, drawLockedPuzzle, a + "/assets/homepage/2x/locked_puzzle.png");
    picture(jobs, 258, 183, 1, drawLockedPuzzle, a + "/assets/homepage/1x/locked_puzzle.png");
    picture(jobs, 48, 48, 2, drawLoaderRing, a + "/embedded/2x/loader.png");
    picture(jobs, 48, 48, 1, drawLoaderRing, a + "/embedded/1x/loader.png");

    std::vector<std::unique_ptr<Canvas>> rendered[2];
    for (int f = 0; f < 2; ++f) {
        // Sized before any job starts, so each job fills its own slot and the vector does not move
        // under the workers. That is why no lock is needed.
        rendered[f].resize(sprites.size());
        for (size_t i = 0; i < sprites.size(); ++i) {
            // The loop variables are copied, since they change before the job runs. The sprites
            // and canvases are taken by reference and outlive both batches.
            jobs.push_back([&, f, i] {
                auto c = std::make_unique<Canvas>(sprites[i].width, sprites[i].height, f + 1.0);
                sprites[i].draw(*c);
                rendered[f][i] = std::move(c);
            });
        }
    }
    // The atlas and contact sheets need the finished canvases, hence two batches. If a drawing
    // failed, this throws and the second batch, which would meet an empty slot, is not built.
    runAll(jobs);

    // Without this the next runAll would draw everything again.
    jobs.clear();
    for (int f = 0; f < 2; ++f) {
        const std::string tag = f == 0 ? "1x" : "2x";
        jobs.push_back([&, f, tag] {
            writeAtlas(layout, sprites, rendered[f], f + 1.0, kPadding, a + "/assets/spritesheets",
                       "homepage_" + tag);
        });
        jobs.push_back([&, f, tag] {
            writeContactSheet(sprites, rendered[f], f + 1.0, (preview / ("atlas_" + tag + ".png")).string());
        });
    }
    // Each 2x sprite on its own too, for a close look.
    fs::create_directories(preview / "sprites_2x");
    for (size_t i = 0; i < sprites.size(); ++i) {
        jobs.push_back([&, i] { rendered[1][i]->writePng((preview / "sprites_2x" / (sprites[i].name + ".png")).string()); });
    }
    runAll(jobs);
    std::printf("mediagen_ui: %zu sub-textures, atlas %d x %d (1x)\n", sprites.size(), layout.width,
                layout.height);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s APP_DIR PREVIEW_DIR [SAMPLE_DIR]\n", argv[0]);
        return 2;
    }
    IMG_Init(IMG_INIT_JPG);
    int rc = 0;
    try {
        // setCurrent gets the address of a local object, so all drawing, the banners included, has
        // to take place inside this block.
        Fonts fonts((fs::path(argv[1]) / "fonts").string());
        Fonts::setCurrent(&fonts);
        generate(argv[1], argv[2]);
        if (argc == 4) generateBanners(argv[3]);
        Fonts::setCurrent(nullptr);
    } catch (const std::exception& e) {
        // Errors from worker threads arrive here too, through runAll. The exit code is 1 for a
        // failed run and 2 for a wrong number of arguments.
        std::fprintf(stderr, "mediagen_ui: %s\n", e.what());
        rc = 1;
    }
    IMG_Quit();
    return rc;
}
