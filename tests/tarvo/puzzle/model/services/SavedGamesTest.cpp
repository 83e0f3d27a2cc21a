#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "tarvo/puzzle/model/SavedGamesFixture.h"
#include "tarvo/puzzle/model/TraceCapture.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Files;
using platform::runtime::Json;
namespace fs = std::filesystem;

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<std::string> keys(const Json::Value& o) {
    std::vector<std::string> names;
    for (const auto& [key, value] : o.items()) names.push_back(key);
    return names;
}

// Every file below `folder` with its content, to show that nothing was written or deleted.
std::map<std::string, std::string> tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] = Files::readText(entry.path()).value_or("<folder>");
    return files;
}

class SavedGames : public test::SavedGamesTest {
protected:
    fs::path saveFile(const std::string& id) const { return storage / "save" / (id + ".json"); }
    void writeGame(const std::string& name, const std::shared_ptr<SelectedPuzzleVO>& game) {
        writeStorage("save/" + name, Json::write(game->toJSON()));
    }
    std::shared_ptr<PuzzleItemVO> ownItem(const std::string& id, const std::string& title) {
        auto item = std::make_shared<PuzzleItemVO>();
        item->storeKitProductID = id;
        item->puzzle_hires = "http://old.example/" + id + "@2x.jpg";
        item->language = {{"en", title}};
        return item;
    }
};

TEST_F(SavedGames, ASaveWritesTheWholeGameUnderItsFirstReadIdAndListsItRelinked) {
    startWith({"a", "b"});
    // The game holds a copy of the catalogue's item, as a restored game would.
    auto game = test::makeGame("", std::make_shared<PuzzleItemVO>(*catalogueItem("b")));
    const long long before = nowMs();
    dispatch<SavePuzzleSignal>(game);
    const long long after = nowMs();

    const std::string id = game->storedId();
    ASSERT_TRUE(SelectedPuzzleVO::isValidId(id));
    EXPECT_GE(std::stoll(id), before);
    EXPECT_LE(std::stoll(id), after);

    auto o = Json::parse(Files::readText(saveFile(id)).value_or(""));
    ASSERT_TRUE(o);
    EXPECT_EQ(keys(*o), (std::vector<std::string>{"id", "puzzleItemVO", "stateVO"}));
    EXPECT_EQ((*o)["id"], id);
    const auto& state = (*o)["stateVO"];
    EXPECT_EQ(keys(state), (std::vector<std::string>{"time", "difficulty", "isRotation", "showGrid", "isGameFinished",
                                                     "pieces", "productDetails", "percentageComplete",
                                                     "borderSnapping", "facebookFriendVO"}));
    EXPECT_EQ(state["time"], "61");
    EXPECT_EQ(state["showGrid"], false);
    EXPECT_TRUE(state["productDetails"].is_null());
    EXPECT_TRUE(state["facebookFriendVO"].is_null());
    ASSERT_EQ(state["pieces"].size(), 4u);
    EXPECT_EQ(keys(state["pieces"][1]), (std::vector<std::string>{"x", "y", "rotation", "inTray", "id", "clusterId"}));
    const auto& item = (*o)["puzzleItemVO"];
    ASSERT_TRUE(item.contains("image"));  // what makes a file re-linked when read
    EXPECT_TRUE(item["image"].is_null());
    EXPECT_EQ(keys(item["hint1"]).size(), 7u);

    ASSERT_EQ(listedIds(), std::vector<std::string>{id});
    auto entry = listed(id);
    EXPECT_EQ(entry, game);                                // the game itself, not a copy
    EXPECT_EQ(entry->puzzleItemVO, catalogueItem("b"));    // the catalogue's own record, not the copy
    EXPECT_EQ(entry->sourceFile, saveFile(id));
    // What the next start reads from the file.
    auto read = Config::scanSaveFolder(config->puzzleConfigVO().get()).value();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->stateVO->pieces, game->stateVO->pieces);
    EXPECT_EQ(read[0]->stateVO->difficulty, "4");
    EXPECT_TRUE(read[0]->stateVO->isRotation);
    EXPECT_TRUE(read[0]->stateVO->borderSnapping);
    EXPECT_DOUBLE_EQ(read[0]->stateVO->percentageComplete, 0.25);

    // A later save keeps the id and replaces the one file whole.
    game->stateVO->time = "75";
    game->stateVO->pieces.pop_back();
    dispatch<SavePuzzleSignal>(game);
    EXPECT_EQ(game->id(), id);
    EXPECT_EQ(tree(storage / "save").size(), 1u);
    ASSERT_EQ(listedIds(), std::vector<std::string>{id});
    EXPECT_EQ(listed(id)->stateVO->time, "75");
    EXPECT_EQ(listed(id)->stateVO->pieces.size(), 3u);
}

TEST_F(SavedGames, EntriesKeepTheirInstancesAcrossSavesAndRescansMatchedByTheirFile) {
    writeGame("100.json", test::makeGame("100", ownItem("a", "Old title")));
    writeGame("200.json", test::makeGame("200", ownItem("b", "Old title")));
    startWith({"a", "b"});
    auto shown = listed("100");
    ASSERT_TRUE(shown);

    // The library hands its entry to the game screen, which plays it and saves it.
    dispatch<SettingsUpdateSignal>(shown);
    auto playing = injector.getInstance<SettingsModel>()->selectedPuzzleVO;
    ASSERT_EQ(playing, shown);
    playing->stateVO->time = "999";
    dispatch<SavePuzzleSignal>(playing);
    EXPECT_EQ(listed("100"), shown);
    EXPECT_EQ(listed("100")->stateVO->time, "999");

    // A delete, a catalogue delivery and a rescan keep it too; a new catalogue re-links it.
    dispatch<DeletePuzzleSignal>(std::string("200"));
    drain();
    EXPECT_EQ(listedIds(), std::vector<std::string>{"100"});
    EXPECT_EQ(listed("100"), shown);
    config->buildPuzzleSettings();
    http->respondToUrl(test::kCatalogueUrl, test::completed(test::serverReply(2, {test::serverItem("a")})));
    drain();
    EXPECT_EQ(listed("100"), shown);
    EXPECT_EQ(shown->puzzleItemVO, catalogueItem("a"));

    // A new game is its own entry from its first save on.
    auto fresh = test::makeGame("", catalogueItem("a"));
    dispatch<SavePuzzleSignal>(fresh);
    EXPECT_EQ(listed(fresh->storedId()), fresh);

    // A file that changed on disk is read again into the same entry; one whose size and
    // time did not change is not read again.
    auto changed = test::makeGame("100", catalogueItem("a"), 6, "12");
    writeGame("100.json", changed);
    config->rescanSavedGames();
    EXPECT_EQ(listed("100"), shown);
    EXPECT_EQ(shown->stateVO->time, "12");
    EXPECT_EQ(shown->stateVO->pieces.size(), 6u);
    const auto file = saveFile("100");
    const auto written = fs::last_write_time(file);
    std::string text = Files::readText(file).value();
    text.replace(text.find("\"time\":\"12\""), 11, "\"time\":\"34\"");
    {
        std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
        inPlace << text;
    }
    fs::last_write_time(file, written);
    config->rescanSavedGames();
    EXPECT_EQ(shown->stateVO->time, "12");
}

TEST_F(SavedGames, TheScanTakesOnlySavedGamesAndKeepsTheItemOfAPuzzleGoneFromTheCatalogue) {
    auto relinked = test::makeGame("100", ownItem("a", "Old title"));
    auto gone = test::makeGame("200", ownItem("gone", "Gone puzzle"));
    auto noBorderKey = test::makeGame("300", ownItem("a", "Old title"));
    writeGame("100.json", relinked);
    writeGame("200.json", gone);
    auto withoutKeys = noBorderKey->toJSON();
    withoutKeys["stateVO"].erase("borderSnapping");
    withoutKeys["stateVO"].erase("percentageComplete");
    writeStorage("save/300.json", Json::write(withoutKeys));

    writeStorage("save/.DS_Store", "\x00\x01 binary");
    writeGame("sub/400.json", test::makeGame("400", ownItem("a", "t")));
    writeGame(".500.json.Ab12Cd.tmp", test::makeGame("500", ownItem("a", "t")));  // a write cut short
    writeStorage("save/broken.json", R"({"id":"6","puzzleItemVO":{"image":null,)");
    auto noState = test::makeGame("7", ownItem("a", "t"))->toJSON();
    noState.erase("stateVO");
    writeStorage("save/nostate.json", Json::write(noState));
    auto evil = test::makeGame("8", ownItem("a", "t"))->toJSON();
    evil["id"] = "../config/config";
    writeStorage("save/evil.json", Json::write(evil));

    test::TraceCapture traces;
    startWith({"a", "b"});
    EXPECT_NE(std::find(stages.begin(), stages.end(), "configLoadComplete"), stages.end());  // start-up completes
    EXPECT_EQ(listedIds(), (std::vector<std::string>{"100", "200", "300"}));
    for (const char* skipped : {"broken.json", "nostate.json", "evil.json"})
        EXPECT_NE(traces.text().find(skipped), std::string::npos) << skipped;

    // The catalogue's record, with its current pictures.
    EXPECT_EQ(listed("100")->puzzleItemVO, catalogueItem("a"));
    EXPECT_EQ(listed("100")->puzzleItemVO->puzzle_hires, test::kServer + "pictures/a@2x.jpg");
    // Not in the catalogue: the item of its own file, still a record the library can show.
    ASSERT_TRUE(listed("200")->puzzleItemVO);
    EXPECT_EQ(listed("200")->puzzleItemVO->titleFor("en"), "Gone puzzle");
    EXPECT_EQ(listed("200")->sourceFile, saveFile("200"));
    // Missing keys read as empty values, not as a new record's defaults.
    EXPECT_FALSE(listed("300")->stateVO->borderSnapping);
    EXPECT_TRUE(std::isnan(listed("300")->stateVO->percentageComplete));
    EXPECT_EQ(listed("300")->stateVO->pieces, noBorderKey->stateVO->pieces);
}

TEST_F(SavedGames, DeletesFinishOnALaterTurnAndEachReportsItsOwnId) {
    startWith({"a"});
    for (const char* id : {"1", "2", "3"}) dispatch<SavePuzzleSignal>(test::makeGame(id, catalogueItem("a")));
    // What the library sees when told: the list is rebuilt before the report.
    std::vector<std::vector<std::string>> listedWhenReported;
    connections += injector.getInstance<PuzzleDeletedSignal>()->add(
        [&](const std::string&) { listedWhenReported.push_back(listedIds()); });

    dispatch<DeletePuzzleSignal>(std::string("1"));
    dispatch<DeletePuzzleSignal>(std::string("3"));
    EXPECT_TRUE(fs::exists(saveFile("1")));  // nothing inside the call
    EXPECT_TRUE(deleted.empty());
    drain();
    EXPECT_EQ(deleted, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(listedWhenReported,
              (std::vector<std::vector<std::string>>{{"2", "3"}, {"2"}}));
    EXPECT_FALSE(fs::exists(saveFile("1")));
    EXPECT_FALSE(fs::exists(saveFile("3")));

    dispatch<DeletePuzzleSignal>(std::string("2"));
    drain();
    EXPECT_EQ(deleted.back(), "2");
    ASSERT_TRUE(config->saveFileArray());  // an empty folder is an empty list
    EXPECT_TRUE(config->saveFileArray()->empty());
    EXPECT_TRUE(fs::is_directory(storage / "save"));

    // Nothing left to delete: traced, the folder read again and reported, so the library
    // does not wait in its question.
    test::TraceCapture traces;
    writeGame("9.json", test::makeGame("9", catalogueItem("a")));  // written behind the list's back
    dispatch<DeletePuzzleSignal>(std::string("2"));
    drain();
    EXPECT_EQ(deleted.size(), 4u);
    EXPECT_EQ(deleted.back(), "2");
    EXPECT_EQ(listedIds(), std::vector<std::string>{"9"});
    EXPECT_NE(traces.text().find("could not delete"), std::string::npos);
}

TEST_F(SavedGames, AGameReadFromAFileOfAnotherNameIsSavedAndDeletedThroughIt) {
    writeGame("legacy.json", test::makeGame("77", ownItem("a", "t")));
    startWith({"a"});
    auto game = listed("77");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->sourceFile, storage / "save" / "legacy.json");

    // Deleting goes to the file the entry came from.
    auto second = test::makeGame("78", catalogueItem("a"));
    writeGame("old-78.json", second);
    config->buildGetSavedFiles();
    dispatch<DeletePuzzleSignal>(std::string("78"));
    drain();
    EXPECT_FALSE(fs::exists(storage / "save" / "old-78.json"));
    EXPECT_EQ(deleted, std::vector<std::string>{"78"});

    // Saving moves the game to its own file, so the list keeps one entry for it.
    dispatch<SavePuzzleSignal>(game);
    EXPECT_FALSE(fs::exists(storage / "save" / "legacy.json"));
    EXPECT_TRUE(fs::exists(saveFile("77")));
    EXPECT_EQ(listedIds(), std::vector<std::string>{"77"});
}

TEST_F(SavedGames, IdsThatAreNotOursNeverNameAFile) {
    startWith({"a"});
    dispatch<SavePuzzleSignal>(test::makeGame("9", catalogueItem("a")));
    writeStorage("config/config.json", R"({"language":"nl"})");
    writeStorage("outside.json", "keep");
    const auto before = tree(storage);

    for (const std::string id : {"../config/config", "../outside", "../../escaped", "/tmp/pelmor-absolute", "9/../9",
                                 "12a", "-5", " 9", "\xef\xbc\x99" /* a full-width 9 */}) {
        SCOPED_TRACE(id);
        test::TraceCapture traces;
        dispatch<SavePuzzleSignal>(test::makeGame(id, catalogueItem("a")));
        dispatch<DeletePuzzleSignal>(id);
        drain();
        EXPECT_EQ(tree(storage), before);
        EXPECT_FALSE(fs::exists(storage.parent_path() / "escaped.json"));
        EXPECT_FALSE(fs::exists("/tmp/pelmor-absolute.json"));
        EXPECT_TRUE(deleted.empty());
        EXPECT_NE(traces.text().find("SavePuzzleService :: writeSave :: refused"), std::string::npos);
        EXPECT_NE(traces.text().find("DeletePuzzleService :: deletePuzzle :: refused"), std::string::npos);
    }
    dispatch<DeletePuzzleSignal>(std::string());
    drain();
    EXPECT_EQ(tree(storage), before);
    EXPECT_EQ(listedIds(), std::vector<std::string>{"9"});
}

TEST_F(SavedGames, SettingsWritesReplaceTheFileWithTheLatestValues) {
    SettingsVO settings;
    settings.language = "nl";
    settings.difficulty = "150";
    settings.background = "wood";
    dispatch<SettingsWriteSignal>(settings);
    settings.language = "de";
    settings.difficulty = "1000";
    settings.background = "black";
    dispatch<SettingsWriteSignal>(settings);

    const auto files = tree(storage / "config");
    ASSERT_EQ(files.size(), 1u);  // no temporary file left behind
    EXPECT_EQ(files.at("config.json"), R"({"debug":false,"language":"de","difficulty":"1000","background":"black"})");
    // What the next start reads.
    auto read = Config::readSettingsFile();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->language, "de");
    EXPECT_EQ(read->difficulty, "1000");
    EXPECT_EQ(read->background, "black");
}

TEST_F(SavedGames, EachHandOffReplacesTheGameOfTheGameScreen) {
    auto model = injector.getInstance<SettingsModel>();
    EXPECT_EQ(model->selectedPuzzleVO, nullptr);
    auto first = test::makeGame("1", nullptr);
    auto second = test::makeGame("2", nullptr);
    dispatch<SettingsUpdateSignal>(first);
    dispatch<SettingsUpdateSignal>(second);
    EXPECT_EQ(model->selectedPuzzleVO, second);  // the very instance, not a copy
    EXPECT_FALSE(model->isGridVisible);
}

}  // namespace
}  // namespace tarvo::puzzle
