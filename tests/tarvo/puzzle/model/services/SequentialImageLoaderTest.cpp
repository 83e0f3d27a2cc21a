#include "tarvo/puzzle/model/services/SequentialImageLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::puzzle {
namespace {

// A tile as the library has them: loadImage() starts its load, and when the picture shows
// it raises imageLoadedSignal once and then drops that signal's listeners.
struct Tile {
    Tile(std::string name, std::vector<std::string>& started) : name(std::move(name)), started(started) {}
    void loadImage() { started.push_back(name); }
    void finish() {
        imageLoadedSignal.dispatch();
        imageLoadedSignal.removeAll();
    }

    std::string name;
    std::vector<std::string>& started;
    platform::wiring::Signal<> imageLoadedSignal;
};

class SequentialImageLoaderTest : public ::testing::Test {
protected:
    std::vector<std::shared_ptr<Tile>> tiles(std::initializer_list<const char*> names) {
        std::vector<std::shared_ptr<Tile>> list;
        for (const char* n : names) list.push_back(std::make_shared<Tile>(n, started));
        return list;
    }
    void TearDown() override { SequentialImageLoader::loadSequentialItems(std::vector<std::shared_ptr<Tile>>{}); }

    std::vector<std::string> started;
};

using Names = std::vector<std::string>;

TEST_F(SequentialImageLoaderTest, LoadsOneAtATimeAndStopsAtATileThatNeverReports) {
    auto list = tiles({"a", "b", "c"});
    SequentialImageLoader::loadSequentialItems(list);
    EXPECT_EQ(started, Names{"a"});
    list[0]->finish();
    EXPECT_EQ(started, (Names{"a", "b"}));
    EXPECT_EQ(SequentialImageLoader::loadedCount(), 1u);
    // "b" fails and never reports; only the tile whose turn it is is listened to, so a
    // report from "c" moves nothing on either.
    list[2]->finish();
    EXPECT_EQ(started, (Names{"a", "b"}));
    EXPECT_EQ(SequentialImageLoader::loadedCount(), 1u);
}

TEST_F(SequentialImageLoaderTest, WholeListLoadsInOrderAndAnEmptyListLoadsNothing) {
    SequentialImageLoader::loadSequentialItems(tiles({}));
    EXPECT_TRUE(started.empty());

    auto list = tiles({"a", "b", "c"});
    SequentialImageLoader::loadSequentialItems(list);
    for (auto& t : list) t->finish();
    EXPECT_EQ(started, (Names{"a", "b", "c"}));
    EXPECT_EQ(SequentialImageLoader::loadedCount(), 3u);
    list[2]->finish();  // listened once only
    EXPECT_EQ(SequentialImageLoader::loadedCount(), 3u);
}

TEST_F(SequentialImageLoaderTest, NewListReplacesTheChainAndALateOldTileMovesItOn) {
    auto old = tiles({"old1", "old2"});
    SequentialImageLoader::loadSequentialItems(old);
    auto fresh = tiles({"new1", "new2", "new3"});
    SequentialImageLoader::loadSequentialItems(fresh);
    EXPECT_EQ(started, (Names{"old1", "new1"}));
    EXPECT_EQ(SequentialImageLoader::loadedCount(), 0u);
    // The chain is shared: the old tile's report counts for the new list.
    old[0]->finish();
    EXPECT_EQ(started, (Names{"old1", "new1", "new2"}));
}

TEST_F(SequentialImageLoaderTest, TileGoneBeforeItsTurnStopsTheChainAndKeepsNothingAlive) {
    auto list = tiles({"a", "b", "c"});
    std::weak_ptr<Tile> b = list[1];
    SequentialImageLoader::loadSequentialItems(list);
    list[1].reset();
    EXPECT_TRUE(b.expired()) << "the loader holds its items weakly";
    list[0]->finish();
    EXPECT_EQ(started, Names{"a"});
}

}  // namespace
}  // namespace tarvo::puzzle
