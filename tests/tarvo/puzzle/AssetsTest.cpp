/*
 * Checks how the shared asset registry finds, builds and caches atlases, embedded pictures, fonts
 * and sounds. A fixture points the application directory at a temporary folder and lends the
 * registry a queue of its own; its helpers write small pictures and atlas descriptions there, and
 * tests drain the queue by hand to let loads finish. The registry is a single instance, so its
 * scale factor and cached textures carry over from one test to the next, and tests that depend on
 * them set or trash them first.
 */
#include "tarvo/puzzle/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/MainQueue.h"

using tarvo::puzzle::Assets;
namespace fs = std::filesystem;

namespace {

// A throwaway application folder with small atlases and embedded pictures.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old directory is read before it is replaced, so that TearDown can put it back for
        // tests that run later in the same process.
        previousAppDir = platform::runtime::Directories::applicationDirectory();
        platform::runtime::Directories::setApplicationDirectory(dir);
        Assets::getInstance().setMainQueue(&queue);
    }
    void TearDown() override {
        // The queue is a member of the fixture and dies after TearDown, while the registry lives
        // on, so its pointer has to be cleared here.
        Assets::getInstance().setMainQueue(nullptr);
        platform::runtime::Directories::setApplicationDirectory(previousAppDir);
    }

    // Fills a w by h picture with one opaque colour and saves it as PNG. The parent folders are
    // made first, since saving does not create them.
    void writePicture(const std::string& relative, int w, int h) {
        fs::create_directories((dir / relative).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        IMG_SavePNG(s, (dir / relative).string().c_str());
        SDL_FreeSurface(s);
    }
    // The picture is w pixels square, but the single region in the XML covers just its top left
    // quarter: w = 64 gives a region of 32 by 32.
    void writeAtlas(const std::string& stem, const std::string& subName, int w) {
        writePicture(stem + ".png", w, w);
        platform::runtime::Files::writeText(
            dir / (stem + ".xml"),
            "<TextureAtlas imagePath=\"x.png\"><SubTexture name=\"" + subName + "\" x=\"0\" y=\"0\" width=\"" +
                std::to_string(w / 2) + "\" height=\"" + std::to_string(w / 2) + "\"/></TextureAtlas>");
    }
    // Several passes instead of one, so that work which queues further work gets its turn too. The
    // count is fixed and does not depend on the queue running empty.
    void drainAll() {
        for (int i = 0; i < 20; ++i) queue.drain();
    }

    testutil::TempFolder folder{"pelmor-assets"};
    // Initialised from folder, so it must stay declared after it: members are built in order of
    // declaration.
    const fs::path dir = folder.path();
    fs::path previousAppDir;
    platform::runtime::MainQueue queue;
};

}  // namespace

TEST_F(AssetsTest, PathSubstitutionAndAtlasNames) {
    auto& assets = Assets::getInstance();
    struct Case {
        double factor;
        const char* in;
        const char* out;
    } cases[] = {
        {1, "assets/spritesheets/homepage_1x.png", "assets/spritesheets/homepage_1x.png"},
        {1, "assets/spritesheets/homepage_2x.png", "assets/spritesheets/homepage_1x.png"},
        {2, "assets/spritesheets/homepage_1x.xml", "assets/spritesheets/homepage_2x.xml"},
        {0, "assets/1x/a_1x.png", "assets/2x/a_2x.png"},  // factor 0 takes the 2x files
        {1.5, "a_2x.png", "a_1x.png"},                    // 1.5 is cut to 1
    };
    for (const auto& c : cases) {
        assets.setContentScaleFactor(c.factor);
        EXPECT_EQ(assets.substitutePrefix(c.in), c.out) << c.in << " at " << c.factor;
    }
    EXPECT_EQ(Assets::atlasName("assets/spritesheets/homepage_1x.png"), "homepage");
    EXPECT_EQ(Assets::atlasName("assets/spritesheets/homepage_2x.png"), "homepage");
    EXPECT_EQ(Assets::atlasName("x/game_1x.big.png"), "game");  // cut at the first dot
    EXPECT_EQ(Assets::atlasName("plain.png"), "plain");
}

TEST_F(AssetsTest, OneBatchRegistersEveryAtlasAndCallsOnlyTheLastCallback) {
    auto& assets = Assets::getInstance();
    assets.setContentScaleFactor(2);
    writeAtlas("first_2x", "shared", 64);
    // Both atlases hold a region called "shared", 32 pixels wide in the first and 16 in the
    // second, so its size tells which one answered.
    writeAtlas("second_2x", "shared", 32);
    int firstCalls = 0, secondCalls = 0;
    // The 1x names are asked for while the folder holds 2x files; the loads succeed because factor
    // 2 rewrites the paths.
    assets.addAtlasQueue("first_1x.png", "first_1x.xml", [&] { ++firstCalls; });
    assets.addAtlasQueue("second_1x.png", "second_1x.xml", [&] { ++secondCalls; });
    assets.startLoadingAtlasQueue();
    EXPECT_EQ(secondCalls, 0);  // never inside the start
    drainAll();
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
    ASSERT_TRUE(assets.atlas("first"));
    ASSERT_TRUE(assets.atlas("second"));
    // The name registered last wins; sizes are logical (pixels / factor).
    auto shared = Assets::getTexture("shared");
    ASSERT_TRUE(shared);
    // The second region is 16 pixels wide and 16 / 2 = 8; the first would have given 32 / 2 = 16.
    EXPECT_FLOAT_EQ(shared->width(), 8);
    EXPECT_EQ(shared, assets.atlas("second")->getTexture("shared"));
}

TEST_F(AssetsTest, EmbeddedPicturesFollowTheFactorAndAreMadeOnce) {
    writePicture("embedded/1x/loader.png", 40, 40);
    writePicture("embedded/2x/loader.png", 80, 80);
    for (int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        auto& assets = Assets::getInstance();
        // A texture kept from the previous round or an earlier test would come back at its old
        // scale, so it is dropped before the factor changes.
        assets.trashTexture("LoaderImage");
        assets.setContentScaleFactor(factor);
        auto loader = Assets::getTexture("LoaderImage");
        ASSERT_TRUE(loader);
        EXPECT_FLOAT_EQ(loader->scale(), static_cast<float>(factor));
        // Factor 2 picks the 80 pixel file, and with scale 2 its logical width is still 80 / 2 =
        // 40.
        EXPECT_EQ(loader->nativeWidth(), 40 * factor);
        EXPECT_FLOAT_EQ(loader->width(), 40);
        EXPECT_EQ(Assets::getTexture("LoaderImage"), loader);
    }
    // Unknown names give nothing, every time, and are not remembered.
    EXPECT_FALSE(Assets::getTexture("no_such_texture"));
    EXPECT_FALSE(Assets::getTexture("no_such_texture"));
}

TEST_F(AssetsTest, UnknownFontsAndSoundsAreErrorsWithFixedMessages) {
    auto& assets = Assets::getInstance();
    assets.prepareAll();  // a package without media still prepares
    EXPECT_NO_THROW(assets.getFont("GeorgiaItalicBold"));
    EXPECT_NO_THROW(assets.getSound("puzzlePieceSnap"));
    try {
        assets.getFont("Comic");
        // Reached when nothing was thrown; it also returns from the test, so the sound check below
        // would not run.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Font not found: Comic :: did you add it to Assets.prepareFonts()?");
    }
    try {
        assets.getSound("boom");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Sound not found: boom");
    }
}

TEST_F(AssetsTest, BrokenWoodTextureFallsBackToAPlainSurface) {
    platform::runtime::Files::writeText(dir / "assets/atf/1x/tile_512.atf", "not a texture");
    auto& assets = Assets::getInstance();
    // Without this a wood texture cached earlier could be returned and the broken file would not
    // be read at all.
    assets.trashTexture("BgWoodPattern");
    auto wood = assets.getExternalAtfTexture("assets/atf/1x/tile_512.atf", "BgWoodPattern");
    ASSERT_TRUE(wood);
    EXPECT_EQ(Assets::getTexture("BgWoodPattern"), wood);
}

// Neither file exists, yet the callback must come exactly once, or code waiting for the batch
// would never go on.
TEST_F(AssetsTest, MissingAtlasStillCompletesTheQueue) {
    int calls = 0;
    Assets::getInstance().addAtlasQueue("gone_1x.png", "gone_1x.xml", [&] { ++calls; });
    Assets::getInstance().startLoadingAtlasQueue();
    drainAll();
    EXPECT_EQ(calls, 1);
}
