/*
 * Starts Config over storage folders holding damaged, oversized or misplaced entries and checks
 * that loading still completes. A table pairs an action that spoils one entry with a piece of the
 * trace text expected for it; the loop rebuilds the storage folder and Config for each row. A
 * second folder outside storage serves as the target of links and is compared before and after
 * start-up. The last test covers a saved game that does load but holds extreme numbers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "tarvo/puzzle/model/SavedGamesFixture.h"
#include "tarvo/puzzle/model/TraceCapture.h"

namespace tarvo::puzzle {
namespace {

namespace fs = std::filesystem;
using platform::runtime::Files;
using platform::runtime::Json;

// An object holding 100,000 arrays inside one another. The brackets balance, so it is the depth
// and not the syntax that the parser has to refuse.
std::string deeplyNested() { return R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"; }

// Every file below `folder` with its content and time, links as their target's name.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto name = fs::relative(entry.path(), folder).string();
        // Links are tested first because is_regular_file follows them: a link to a file would
        // otherwise be recorded as that file's content.
        if (entry.is_symlink()) files[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            files[name] = Files::readText(entry.path()).value_or("?") + " @" +
                          std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
        else files[name] = "<folder>";
    }
    return files;
}

// Start-up over a storage folder that an attacker or an unlucky player has spoilt: the
// load chain completes, a trace line names each spoilt file, and nothing outside the
// storage folder changes.
class HostileStorageTest : public test::SavedGamesTest {
protected:
    void SetUp() override {
        SavedGamesTest::SetUp();
        // The names match the targets used by the link cases below. config.json holds valid
        // settings, so following the link would give a readable file rather than an error.
        ASSERT_TRUE(Files::writeText(outside / "content.txt", "theirs"));
        ASSERT_TRUE(Files::writeText(outside / "config.json", R"({"language":"fr"})"));
        ASSERT_TRUE(Files::writeText(outside / "1700000000000.json", "theirs"));
    }

    // Declared before the path below, which is initialised from it; members are initialised in
    // this order.
    testutil::TempFolder outsideFolder{"pelmor-outside"};
    const fs::path outside = outsideFolder.path();
};

TEST_F(HostileStorageTest, StartUpCompletesWithATraceLineForEachSpoiltFile) {
    const std::string cache = "content/content.txt", settings = "config/config.json",
                      save = "save/1700000000000.json";
    // This helper and those below only build an action; the loop runs it after emptying the
    // storage folder. The arguments are captured by value because the helper's parameters no
    // longer exist by then.
    const auto write = [this](const std::string& file, const std::string& text) {
        return [this, file, text] { writeStorage(file, text); };
    };
    const auto huge = [this](const std::string& file) {
        return [this, file] {
            writeStorage(file, "{}");
            // One byte above the limit, the smallest size that has to be refused.
            fs::resize_file(storage / file, Files::kMaxReadBytes + 1);  // sparse: nothing is written
        };
    };
    const auto fifo = [this](const std::string& file) {
        return [this, file] {
            fs::create_directories((storage / file).parent_path());
            // Opening a FIFO for reading normally waits for a writer, so code that opened it
            // before looking at its type would hang here.
            ASSERT_EQ(::mkfifo((storage / file).c_str(), 0644), 0);
        };
    };
    const auto folder = [this](const std::string& file) {
        // The inner folder keeps the entry from being empty, so a plain remove cannot clear the
        // way for a new file.
        return [this, file] { fs::create_directories(storage / file / "inside"); };
    };
    const auto linkFile = [this](const std::string& file, const std::string& target) {
        return [this, file, target] {
            fs::create_directories((storage / file).parent_path());
            fs::create_symlink(outside / target, storage / file);
        };
    };
    const auto linkFolder = [this](const std::string& name) {
        // The link takes the place of the whole folder, so a write to a file below that name would
        // land outside storage. The name must be unused, which the emptied folder ensures.
        return [this, name] { fs::create_directory_symlink(outside, storage / name); };
    };
    // A complete game as the program writes it. The truncated case keeps its first half, so the
    // cut is the only thing wrong with it.
    const std::string wholeSave = Json::write(test::makeGame("1700000000000", std::make_shared<PuzzleItemVO>(), 4)->toJSON());
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* trace;
    };
    const Case cases[] = {
        {"deep settings", write(settings, deeplyNested()), "readSettingsFile :: not a JSON object"},
        {"deep save", write(save, deeplyNested()), "skipped 1700000000000.json, not a saved game"},
        {"deep cache", write(cache, R"({"s":"http://127.0.0.1:8765/","p":)" + deeplyNested() + "}"),
         "readCache :: the cache is not a JSON catalogue, deleted"},
        {"huge settings", huge(settings), "readSettingsFile :: refused, taken as no settings"},
        {"huge save", huge(save), "SavedGamesFolder :: read :: refused"},
        {"huge cache", huge(cache), "readCache :: refused"},
        {"FIFO settings", fifo(settings), "not a regular file"},
        {"FIFO save", fifo(save), "skipped 1700000000000.json, not a saved game"},
        {"FIFO cache", fifo(cache), "not a regular file"},
        {"folder settings", folder(settings), "not a regular file"},
        {"folder cache", folder(cache), "cannot write"},
        {"linked settings", linkFile(settings, "config.json"), "a symbolic link in the storage folder"},
        {"linked save", linkFile(save, "1700000000000.json"), "a symbolic link in the storage folder"},
        {"linked cache folder", linkFolder("content"), "cannot write"},
        {"linked save folder", linkFolder("save"), "a symbolic link in the storage folder"},
        {"truncated settings", write(settings, R"({"language":"de","diffi)"), "readSettingsFile :: not a JSON object"},
        {"truncated save", write(save, wholeSave.substr(0, wholeSave.size() / 2)), "not a saved game"},
        {"truncated cache", write(cache, R"({"puzzles":[{"puzzle_hires":"http://127.0.0.1:8765/a.jpg")"),
         "the cache is not a JSON catalogue"},
        {"NaN settings", write(settings, R"({"language":NaN})"), "readSettingsFile :: not a JSON object"},
        {"NaN save", write(save, R"({"id":"1700000000000","stateVO":{"time":NaN}})"), "not a saved game"},
        {"NaN cache", write(cache, R"({"version":NaN,"s":"http://127.0.0.1:8765/"})"), "not a JSON catalogue"},
        {"numbers beyond any integer in the save",
         write(save, R"({"id":"1700000000000","puzzleItemVO":{"storeKitProductID":"a"},"stateVO":{"time":"1",)"
                     R"("pieces":[{"x":1,"y":2,"id":99999999999999999999}]}})"),
         "skipped 1700000000000.json, not a saved game"},
        {"huge numbers in the cache",
         write(cache, R"({"version":1e308,"puzzles":[{"storeKitProductID":"a","language":{"en":"A"},)"
                      R"("puzzle_hires":"http://127.0.0.1:8765/a.jpg","isLocked":1e308}],"huge":1e309})"),
         "the cache is not a JSON catalogue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes a symbolic link itself and not its target, so clearing up after a
        // link case leaves the outside folder as it was.
        fs::remove_all(storage);
        fs::create_directories(storage);
        c.spoil();
        // Taken after the entry is spoilt and before start-up, so a difference can come only from
        // loading.
        const auto before = snapshot(outside);
        // A new Config for each case, mapped in place of the last one, so nothing loaded for an
        // earlier row can satisfy this one.
        config = std::make_shared<Config>();
        injector.injectInto(*config);
        injector.mapValue(config);
        stages.clear();
        // Created inside the loop, so each case has its own capture and an earlier row's line
        // cannot match.
        const test::TraceCapture traces;
        startWith({"a"});
        EXPECT_NE(std::find(stages.begin(), stages.end(), "configLoadComplete"), stages.end()) << "start-up stopped";
        EXPECT_NE(traces.text().find(c.trace), std::string::npos) << traces.text();
        EXPECT_EQ(snapshot(outside), before) << "something outside the storage folder changed";
    }
}

// Numbers far out of range in a saved game that reads: the game is listed, each number
// taken within its type or as unset.
TEST_F(HostileStorageTest, HugeNumbersInASavedGameAreTakenWithinTheirTypes) {
    // The ids and cluster ids lie at or beyond integer limits: 18446744073709551615 is the largest
    // unsigned 64-bit value, and 2147483648 is one more than a signed 32-bit integer holds. 1e308
    // still fits a double.
    writeStorage("save/1700000000000.json",
                 R"({"id":"1700000000000","puzzleItemVO":{"storeKitProductID":"a","language":{"en":"A"}},)"
                 R"("stateVO":{"time":"1e308","difficulty":"4","percentageComplete":1e308,"pieces":[)"
                 R"({"x":1e308,"y":-1e308,"rotation":1e308,"inTray":false,"id":18446744073709551615,)"
                 R"("clusterId":-9223372036854775808},{"x":1.5,"y":2,"id":1e300,"clusterId":2147483648}]}})");
    startWith({"a"});
    ASSERT_EQ(listedIds(), std::vector<std::string>{"1700000000000"});
    const auto& pieces = listed("1700000000000")->stateVO->pieces;
    ASSERT_EQ(pieces.size(), 2u);
    // An ordinary number keeps its value even though the id and cluster id of the same piece are
    // out of range.
    EXPECT_EQ(pieces[1].x, 1.5);
    for (const auto& piece : pieces) {
        // The bounds differ: an id may not be negative, whereas a cluster id may be as low as -1.
        EXPECT_GE(piece.id, 0) << "an id out of range is no piece's";
        EXPECT_GE(piece.clusterId, -1);
    }
    // What is written back reads again.
    EXPECT_TRUE(Json::parse(Json::write(listed("1700000000000")->toJSON())));
}

}  // namespace
}  // namespace tarvo::puzzle
