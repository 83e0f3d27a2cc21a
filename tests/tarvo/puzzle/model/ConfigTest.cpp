/*
 * Drives Config through an injector, a command map and signals, with a fake HTTP transport
 * supplying the catalogue, and checks what it loads, announces and writes. A load leaves a
 * catalogue request pending; the test answers it and drains the queue, after which the recorded
 * stages and the count of change signals tell what happened. Settings, saved games and the cached
 * catalogue are files below the storage folder, so a test has to write them before the call that
 * reads them.
 */
#include "tarvo/puzzle/model/Config.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tarvo/puzzle/model/ModelFixture.h"
#include "platform/wiring/CommandMap.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/controller/ConfigLoadCommand.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;
using test::completed;
using test::kCatalogueUrl;
using test::networkError;
using test::serverItem;
using test::serverReply;

// The text getTextById gives in place of a translation, with the id inside it. It is spelled out
// here so that a changed wording fails the tests.
std::string missing(const std::string& id) {
    return "? are you sure that the 'id': (" + id + ") is the same used in the locales.json ?";
}

// Config wired as the context wires it: the load signal runs its command.
class ConfigTest : public test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        injector.mapSingleton<ConfigChangedSignal>();
        commands.mapSignal<ConfigLoadSignal, ConfigLoadCommand>();
        injector.mapValue<platform::runtime::HttpTransport>(http);
        injector.mapValue<platform::services::NativeAlert>(alert);
        // Config is injected after the mappings above, and then mapped itself so that whatever the
        // injector builds later can receive this same instance.
        config = std::make_shared<Config>();
        injector.injectInto(*config);
        injector.mapValue(config);
        connections += injector.getInstance<ConfigLoadSignal>()->add(
            [this](const std::string& stage) { stages.push_back(stage); });
        connections += injector.getInstance<ConfigChangedSignal>()->add([this] { ++changes; });
    }

    // Starts the chain and answers the catalogue request.
    void startWith(const platform::runtime::HttpResponse& reply) {
        // init has to come first, because it makes the request that the next line answers. The
        // drain then runs the queued work, so the chain has ended when this returns.
        config->init();
        http->respondToUrl(kCatalogueUrl, reply);
        drain();
    }

    // Lists the ids in catalogue order. It dereferences the catalogue, so one must have been
    // delivered before the call.
    std::vector<std::string> catalogueIds() const {
        std::vector<std::string> ids;
        for (const auto& item : config->puzzleConfigVO()->puzzles()) ids.push_back(item->storeKitProductID);
        return ids;
    }

    platform::wiring::Injector injector;
    platform::wiring::CommandMap commands{injector};
    std::shared_ptr<Config> config;
    std::vector<std::string> stages;
    int changes = 0;
    // Members are destroyed in reverse order, so this set goes before stages and changes, which
    // its listeners write to through the captured fixture.
    platform::wiring::ConnectionSet connections;

    // The command's nested dispatches reach a later listener innermost first.
    const std::vector<std::string> kChainEnd{"configLoadComplete", "savedFilesLoaded", "puzzleSettingsBuilt"};
};

TEST_F(ConfigTest, TextsComeFromTheCurrentLocaleAndNameAMissingId) {
    EXPECT_EQ(config->getTextById("greet"), missing("greet"));  // nothing parsed yet
    EXPECT_EQ(config->language(), nullptr);

    config->buildLocales(R"({"language": {
        "en": {"text": [{"id": "greet", "content": "Hello"}, {"id": "bye", "content": "Bye"},
                        {"id": "greet", "content": "Hi"}]},
        "nl": {"text": [{"id": "greet", "content": "Hallo"}]}}})");
    EXPECT_EQ(config->getTextById("greet"), "Hi");  // the last entry of an id wins
    EXPECT_EQ(config->getTextById("nothing"), missing("nothing"));

    // No second buildLocales is needed: the document parsed above holds both languages, and the
    // locale just selects one of them.
    config->setLocale("nl");
    EXPECT_EQ(config->getTextById("greet"), "Hallo");
    EXPECT_EQ(config->getTextById("bye"), missing("bye"));  // each locale lists its own entries
    // The document has no "es" entry. The locale is still accepted, language() becomes null, and
    // lookups give the missing-id text instead of falling back to English.
    config->setLocale("es");
    EXPECT_EQ(config->language(), nullptr);
    EXPECT_EQ(config->getTextById("greet"), missing("greet"));
}

TEST_F(ConfigTest, OnlyNewLocalesAndPieceCountsAreAnnounced) {
    // "en" and "54" are the values already in force, so setting them announces nothing. The
    // background does change, but it has no announcement at all.
    config->setLocale("en");
    config->setDifficulty("54");
    config->setBackground("black");
    EXPECT_EQ(changes, 0);
    // The first "de" counts one, its repetition none and the piece count "1000" one, which makes
    // 2.
    config->setLocale("de");
    config->setLocale("de");
    config->setDifficulty("1000");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(config->background(), "black");
}

TEST_F(ConfigTest, SettingsFileOrDeviceLanguageGiveTheStartValues) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::string device;
        std::string locale, difficulty, background;
    };
    // The device language counts when there is no readable settings file, and one that is not
    // supported, such as "it", gives "en". Once the file parses as an object, the device is
    // ignored: a null, empty or non-text language gives "en" even on a German or Dutch device.
    // Each other field falls back by itself, so {"language":"fr"} keeps "fr" and takes "54" and
    // "wood".
    const Case cases[] = {
        {"no file, German device", std::nullopt, "de", "de", "54", "wood"},
        {"no file, Italian device", std::nullopt, "it", "en", "54", "wood"},
        {"no file, Dutch device", std::nullopt, "nl", "nl", "54", "wood"},
        {"null language", R"({"debug":false,"language":null,"difficulty":"150","background":"black"})", "de", "en",
         "150", "black"},
        {"only a language", R"({"language":"fr"})", "de", "fr", "54", "wood"},
        {"empty texts", R"({"language":"","difficulty":"","background":""})", "nl", "en", "54", "wood"},
        {"values of other types", R"({"language":7,"difficulty":["96"],"background":{"id":"black"}})", "de", "en",
         "54", "wood"},
        {"the panel's own file", R"({"debug":false,"language":"de","difficulty":"1000","background":null})", "nl",
         "de", "1000", "wood"},
        {"not JSON", "{\"language\":", "nl", "nl", "54", "wood"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file; otherwise a case without a file would read the settings
        // of the one before it.
        std::filesystem::remove_all(storage / "config");
        if (c.file) writeStorage("config/config.json", *c.file);
        platform::runtime::DeviceInfo::setLanguageCode(c.device);
        config->buildAppSettings();
        EXPECT_EQ(config->locale(), c.locale);
        EXPECT_EQ(config->difficulty(), c.difficulty);
        EXPECT_EQ(config->background(), c.background);
        EXPECT_EQ(std::filesystem::exists(storage / "config" / "config.json"), c.file.has_value());  // no write
    }
    // The nine loads above changed locale and piece count several times, yet loading start values
    // is not announced, unlike the setters.
    EXPECT_EQ(changes, 0);
}

TEST_F(ConfigTest, FirstInitRunsTheChainAndLaterOnesAnswerAtOnce) {
    platform::runtime::DeviceInfo::setLanguageCode("de");
    config->init();
    ASSERT_EQ(http->pending().size(), 1u);
    EXPECT_TRUE(stages.empty());  // waiting for the catalogue

    // The pack "p" holds "b", and the catalogue lists a pack's items after the pack itself, hence
    // a, p, b below.
    http->respondToUrl(kCatalogueUrl, completed(serverReply(4, {serverItem("a"), test::pack("p", {serverItem("b")})})));
    drain();
    EXPECT_EQ(stages, kChainEnd);
    EXPECT_EQ(catalogueIds(), (std::vector<std::string>{"a", "p", "b"}));
    EXPECT_FALSE(config->saveFileArray());  // no save folder
    EXPECT_EQ(changes, 0);                  // a delivered catalogue is no change

    // The texts are the embedded document's German ones.
    const auto document = Json::parse(LocalesDocument::text()).value();
    std::string german;
    for (const auto& entry : document["language"]["de"]["text"])
        if (entry["id"] == TextIDConstants::SETTING_TITLE_GENERAL) german = entry["content"];
    // Guards the comparison below: if the loop found no entry, german would still be empty.
    EXPECT_FALSE(german.empty());
    EXPECT_EQ(config->getTextById(TextIDConstants::SETTING_TITLE_GENERAL), german);

    stages.clear();
    config->init();
    // The catalogue is already held, so the second init makes no request and the stage
    // "puzzleSettingsBuilt" is absent. The stages arrive without a reply or a drain.
    EXPECT_EQ(stages, (std::vector<std::string>{"configLoadComplete", "savedFilesLoaded"}));
    EXPECT_TRUE(http->pending().empty());
}

TEST_F(ConfigTest, StartUpRemovesWhatWritesCutOffInEarlierRunsLeftBehind) {
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The names to be removed have a leading dot, the target's name, another dot, six letters or
    // digits, and ".tmp". The kept ones each miss part of that: ".hidden.tmp" has no six-character
    // part, "notes.tmp" has no leading dot, and "d-e+fg" is six characters long but not all
    // letters and digits.
    const std::string leftOver[] = {"save/.1700.json.Ab12Cd.tmp", "cache/.0123abcd.AAAAAA.tmp",
                                    "content/.content.txt.x1y2z3.tmp", "config/.config.json.qwerty.tmp"};
    const std::string kept[] = {"save/1700.json", "cache/0123abcd", "save/.hidden.tmp", "cache/notes.tmp",
                                "save/.abc.d-e+fg.tmp"};
    for (const auto& name : leftOver) writeStorage(name, "{\"id\":");
    for (const auto& name : kept) writeStorage(name, "{}");
    // Both groups are made an hour old, so the kept files survive because of their names and not
    // their age. The file written afterwards has a matching name and survives because it is new.
    for (const auto& name : leftOver) std::filesystem::last_write_time(storage / name, anHourAgo);
    for (const auto& name : kept) std::filesystem::last_write_time(storage / name, anHourAgo);
    // A write of this run that is still going on.
    writeStorage("cache/.fedcba98.BBBBBB.tmp", "{");

    // The clean-up happens within init itself: the checks follow without a catalogue reply or a
    // drain.
    config->init();
    for (const auto& name : leftOver) EXPECT_FALSE(std::filesystem::exists(storage / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(storage / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(storage / "cache/.fedcba98.BBBBBB.tmp"));
}

TEST_F(ConfigTest, EveryDeliveryReplacesTheCatalogueAndRescansSavedGames) {
    startWith(completed(serverReply(1, {serverItem("a")})));
    const auto first = config->puzzleConfigVO();
    // Written after the first load has ended, so this game can be listed only if the second
    // delivery scans the folder again.
    writeStorage("save/10.json", R"({"id":"10","puzzleItemVO":{"image":null,"storeKitProductID":"a"},"stateVO":{}})");

    // A reload (after a version check) goes through the same end of the chain.
    stages.clear();
    config->buildPuzzleSettings();
    http->respondToUrl(kCatalogueUrl, completed(serverReply(2, {serverItem("a"), serverItem("b")})));
    drain();
    EXPECT_EQ(stages, kChainEnd);
    EXPECT_NE(config->puzzleConfigVO(), first);
    ASSERT_TRUE(config->saveFileArray());
    ASSERT_EQ(config->saveFileArray()->size(), 1u);
    // Compares pointers: the saved game must refer to the record of the new catalogue, not to an
    // equal one from the first delivery.
    EXPECT_EQ(config->saveFileArray()->front()->puzzleItemVO, config->puzzleConfigVO()->puzzles()[0]);
    EXPECT_EQ(changes, 0);
}

TEST_F(ConfigTest, SavedGamesAreReadAndRelinkedToTheCatalogue) {
    // Game 1 has an "image" key, even though it is null, and a product in the catalogue, so its
    // item is replaced by the catalogue's. Its own "puzzle_hires" of "old" goes with the replaced
    // item.
    writeStorage("save/1.json",
                 R"({"id":"1","puzzleItemVO":{"image":null,"storeKitProductID":"a","puzzle_hires":"old"},"stateVO":{"time":"12"}})");
    writeStorage("save/2.json", R"({"id":"2","puzzleItemVO":{"storeKitProductID":"a","language":{"en":"Own"}},"stateVO":{}})");
    writeStorage("save/3.json",
                 R"({"id":"3","puzzleItemVO":{"image":null,"storeKitProductID":"gone","language":{"en":"Gone"}},"stateVO":{}})");
    // These three are left out of the list: a file that is not JSON, a cut-off one, and a game
    // inside a subfolder, since the scan does not descend.
    writeStorage("save/.DS_Store", "binary junk");
    writeStorage("save/broken.json", "{\"id\":");
    writeStorage("save/folder/4.json", R"({"id":"4"})");

    startWith(completed(serverReply(1, {serverItem("a")})));
    ASSERT_TRUE(config->saveFileArray());
    const auto& saved = *config->saveFileArray();
    // Must stop the test on another size, as the elements are indexed below. They are expected in
    // the order of their file names.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0]->storedId(), "1");
    EXPECT_EQ(saved[0]->stateVO->time, "12");
    EXPECT_EQ(saved[0]->puzzleItemVO, config->puzzleConfigVO()->puzzles()[0]);  // the catalogue's own record
    // No "image": not one of ours, kept as read.
    EXPECT_NE(saved[1]->puzzleItemVO, config->puzzleConfigVO()->puzzles()[0]);
    EXPECT_EQ(saved[1]->puzzleItemVO->titleFor("en"), "Own");
    // No longer in the catalogue: the item of its file.
    EXPECT_EQ(saved[2]->puzzleItemVO->storeKitProductID, "gone");
}

TEST_F(ConfigTest, AnEmptySaveFolderGivesAnEmptyListAndAVanishedOneKeepsTheList) {
    std::filesystem::create_directories(storage / "save");
    startWith(completed(serverReply(1, {serverItem("a")})));
    ASSERT_TRUE(config->saveFileArray());
    EXPECT_TRUE(config->saveFileArray()->empty());

    writeStorage("save/1.json", R"({"id":"1","puzzleItemVO":{"image":null,"storeKitProductID":"a"},"stateVO":{}})");
    config->buildGetSavedFiles();
    EXPECT_EQ(config->saveFileArray()->size(), 1u);
    // A missing folder is treated differently from an empty one: the list of one game stays, and
    // the stages are still sent.
    std::filesystem::remove_all(storage / "save");
    stages.clear();
    config->buildGetSavedFiles();
    EXPECT_EQ(config->saveFileArray()->size(), 1u);
    EXPECT_EQ(stages, (std::vector<std::string>{"configLoadComplete", "savedFilesLoaded"}));
}

TEST_F(ConfigTest, AssigningTheCatalogueAlwaysAnnouncesAndWritesTheCache) {
    startWith(completed(serverReply(1, {serverItem("a")})));
    const auto record = config->puzzleConfigVO();
    // With the old cache gone, the content read below can come only from the assignment.
    std::filesystem::remove(cacheFile());

    // Changes the held record in place. Passing the same pointer back must still announce and
    // write, so setPuzzleConfigVO cannot skip the work when the pointer is unchanged.
    record->puzzles()[0]->isLocked = true;
    config->setPuzzleConfigVO(record);  // the record already held
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Json::parse(platform::runtime::Files::readText(cacheFile()).value_or("")), record->toJSON());

    config->setPuzzleConfigVO(record);
    EXPECT_EQ(changes, 2);
}

TEST_F(ConfigTest, VersionAnswersArePassedOnOnce) {
    std::vector<bool> answers;
    connections += config->versionCheckedSignal.add([&](bool newer) { answers.push_back(newer); });
    startWith(completed(serverReply(1, {serverItem("a")})));
    stages.clear();

    // No cache: no answer.
    std::filesystem::remove(cacheFile());
    // Without a cache there is no version to compare with, so the call returns false, and the
    // reply with version 5 leads to no answer.
    EXPECT_FALSE(config->checkIfNewVersionAvailable());
    http->respondToUrl(kCatalogueUrl, completed(serverReply(5, {serverItem("a")})));
    drain();
    EXPECT_TRUE(answers.empty());

    // The unanswered check must not make the next answer arrive twice.
    writeStorage("content/content.txt",
                 Json::write({{"puzzles", Json::Value::array()}, {"version", 3}, {"server", test::kServer}}));
    // The stored version is 3 and the reply says 5, so the answer is true. One entry is expected
    // although the check has been called twice by now.
    config->checkIfNewVersionAvailable();
    http->respondToUrl(kCatalogueUrl, completed(serverReply(5, {serverItem("a")})));
    drain();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(stages.empty());  // a version test delivers no catalogue

    // A failed check delivers the cached catalogue instead, through the end of the chain.
    config->checkIfNewVersionAvailable();
    http->respondToUrl(kCatalogueUrl, networkError());
    drain();
    // The failed request adds no version answer; the count stays at the one from before.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(stages, kChainEnd);
    ASSERT_TRUE(config->puzzleConfigVO());
    // Version 3 is that of the content.txt written above, while start-up delivered version 1, so
    // this catalogue came from the cache.
    EXPECT_EQ(config->puzzleConfigVO()->version(), 3u);
}

}  // namespace
}  // namespace tarvo::puzzle
