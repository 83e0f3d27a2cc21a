/*
 * Tests the sample server over HTTP, the catalogue builder by direct calls, and the finished
 * program as a child process. One content folder with tiny pictures is written for the whole
 * server suite, while each test starts its own server on it, so switches set in one test do not
 * reach the next. checkCatalogue() goes through a catalogue's nested packs, checks each item and
 * gathers the picture addresses. The callers then fetch those addresses or look for the files on
 * disk.
 */
#include "SampleServer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "SampleCatalogue.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Json.h"
#include "tools/sample_server/HttpClient.h"

// POSIX leaves this declaration to the program. It stands outside the namespaces, since inside one
// it would name another variable.
extern char** environ;

namespace sample_server::testing {
namespace {

namespace fs = std::filesystem;
using platform::runtime::HttpResponse;
using platform::runtime::Json;
using Value = Json::Value;

// checkCatalogue() counts puzzles in these categories apart from those in any other.
const std::set<std::string> kCategories = {"corvel", "tesmar", "brisel"};
constexpr const char* kPictureKinds[] = {"puzzle_hires",  "puzzle_lores",       "thumbnail",   "preview_hires",
                                         "preview_lores", "preview_hint_hires", "hint3_hires", "hint4_hires"};
// Written into the files that must not be served, then searched for in the replies, so a leak
// shows whatever the status is.
constexpr const char* kSecret = "the content folder's own notes";

// Takes a view with a length, so picture bytes that contain zeros are written in full. The stream
// closes at the end of the statement, and the file is then complete.
void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that can't be opened gives an empty string, which the test on the build's own pictures
// uses to skip itself.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A content folder shaped like the generator's: a manifest of the sixteen sample
// scenes and one the catalogue has no plan for, each picture a tiny JPEG, plus files
// that must never be served.
fs::path makeContent() {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Whatever an earlier run left under the same name is removed first.
    const fs::path root = fs::temp_directory_path() / ("sample-server-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // 4 by 3 pixels with 4 bytes each, 48 bytes in all. The picture is encoded once and its bytes
    // are used for all 136 files: 17 scenes with 8 kinds each.
    platform::bitmap::Picture tiny{4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 200)};
    const auto jpeg = platform::bitmap::PictureCodec::encodeJpeg(tiny);
    const std::pair<const char*, const char*> scenes[] = {
        {"pm_countryside", "corvel"}, {"pm_harbour", "brisel"},     {"pm_flower_garden", "tesmar"},
        {"pm_sailing", "brisel"},     {"pm_night_village", "tesmar"}, {"pm_castle", "corvel"},
        {"pm_forest", "corvel"},      {"pm_market", "tesmar"},       {"pm_mountain_lake", "brisel"},
        {"pm_lighthouse", "brisel"},  {"pm_windmills", "corvel"},    {"pm_autumn_park", "tesmar"},
        {"pm_snowy_village", "corvel"}, {"pm_tropical_beach", "brisel"}, {"pm_balloons", "tesmar"},
        {"pm_skyline", "tesmar"},     {"pm_extra_scene", "brisel"},
    };
    Value manifest = {{"scenes", Value::array()}};
    for (const auto& [id, category] : scenes) {
        Value files = Value::object();
        for (const char* kind : kPictureKinds) {
            // For example "pm_harbour" and "thumbnail" give "pm_harbour_thumbnail.jpg", a name the
            // tests below ask for directly.
            const std::string name = std::string(id) + "_" + kind + ".jpg";
            files[kind] = name;
            writeFile(root / "pictures" / name, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
        }
        manifest["scenes"].push_back({{"id", id},
                                      {"category", category},
                                      {"title", {{"en", std::string("Title of ") + id}, {"nl", "nl"}, {"fr", "fr"}, {"de", "de"}}},
                                      {"files", files}});
    }
    writeFile(root / "pictures" / "manifest.json", manifest.dump(2));
    // One file that must stay hidden lies beside the pictures and one lies a level above them, to
    // cover both a wrong kind of file and a way out of the folder.
    writeFile(root / "pictures" / "notes.txt", kSecret);
    writeFile(root / "secret.txt", kSecret);
    return root;
}

// Holds pointers into the catalogue it was filled from, so that value must outlive it and stay
// unchanged.
struct Walk {
    std::vector<std::string> listed;            // the server's own list
    std::map<std::string, const Value*> items;  // every item by id, packs and pack puzzles included
    std::vector<const Value*> packs;
};

// Goes into packs to any depth. emplace() keeps the first item found under an id, so a puzzle that
// is both listed and in a pack appears once in items. listed is not touched here, since it
// concerns the top level alone.
void walk(const Value& list, Walk& w) {
    for (const Value& item : list) {
        const auto id = Json::text(item, "storeKitProductID");
        ASSERT_TRUE(id) << item.dump();
        w.items.emplace(*id, &item);
        if (const Value* members = Json::array(item, "pack_puzzles")) {
            w.packs.push_back(&item);
            walk(*members, w);
        }
    }
}

void expectLocalized(const Value& o, const std::string& where) {
    for (const char* locale : {"en", "nl", "fr", "de"}) {
        const auto text = Json::text(o, locale);
        EXPECT_TRUE(text && !text->empty()) << where << " lacks " << locale;
    }
}

// Checks the catalogue's shape and content, and collects every picture address it names.
void checkCatalogue(const Value& catalogue, const std::string& picturesUrl, int version, std::set<std::string>& pictures) {
    EXPECT_EQ(Json::number(catalogue, "version"), version);
    // A missing list ends the check with one failure, as nothing below could be looked at.
    const Value* list = Json::array(catalogue, "puzzles_and_packs");
    if (!list) {
        ADD_FAILURE() << "no puzzles_and_packs";
        return;
    }
    Walk w;
    walk(*list, w);
    for (const Value& item : *list) w.listed.push_back(*Json::text(item, "storeKitProductID"));

    // An address counts only if it begins with the address of this server's pictures. A set
    // collects them, so a picture named by several items is fetched once.
    auto picture = [&](const Value& o, const char* key, const std::string& where) {
        const auto address = Json::text(o, key);
        if (!address || !address->starts_with(picturesUrl)) {
            ADD_FAILURE() << where << "." << key << " is not a picture of this server: " << o.dump();
            return;
        }
        pictures.insert(*address);
    };

    int puzzlesInCategories = 0;
    int otherCategories = 0;
    // Goes by id, so a puzzle that is listed and also sits in a pack is counted once.
    for (const auto& [id, itemPtr] : w.items) {
        const Value& item = *itemPtr;
        const Value* language = Json::object(item, "language");
        ASSERT_TRUE(language) << id;
        expectLocalized(*language, id + ".language");
        for (const char* key : {"preview_hires", "preview_lores", "preview_thumbnail"}) picture(item, key, id);
        const auto category = Json::text(item, "category");
        ASSERT_TRUE(category) << id;
        // The member must be absent everywhere else, not merely false.
        EXPECT_EQ(item.contains("isLocked"), id == SampleCatalogue::kBonusId) << id;
        // Packs have previews and texts but no puzzle pictures or hints, so the rest is for
        // puzzles.
        if (item.contains("pack_puzzles")) continue;

        (kCategories.contains(*category) ? puzzlesInCategories : otherCategories)++;
        for (const char* key : {"puzzle_hires", "puzzle_lores", "puzzle_thumbnail"}) picture(item, key, id);
        for (const char* hint : {"hint1", "hint2", "hint3", "hint4"}) {
            const Value* h = Json::object(item, hint);
            ASSERT_TRUE(h) << id << " lacks " << hint;
            const std::string where = id + "." + hint;
            // The hints differ: hint1 has pictures only, hint2 texts only, hint3 and hint4 both.
            if (std::string_view(hint) != "hint2")
                for (const char* key : {"puzzle_hint_lores", "puzzle_hint_hires", "puzzle_hint_thumbnail"}) picture(*h, key, where);
            if (std::string_view(hint) != "hint1") expectLocalized(*h, where);
        }
    }
    // A lower bound, because this check runs on the test's own manifest and on the one the build
    // generated.
    EXPECT_GE(puzzlesInCategories, 15);
    EXPECT_EQ(otherCategories, 1);

    // The Facebook bonus puzzle, listed and locked.
    EXPECT_NE(std::find(w.listed.begin(), w.listed.end(), SampleCatalogue::kBonusId), w.listed.end());
    // operator[] on the map would add a null pointer for a missing id, so its presence is checked
    // first.
    if (w.items.contains(SampleCatalogue::kBonusId)) {
        EXPECT_EQ(Json::boolean(*w.items[SampleCatalogue::kBonusId], "isLocked"), true);
    }

    // The seasonal pack and its three puzzles, in the category that shows them green.
    ASSERT_TRUE(w.items.contains(SampleCatalogue::kSeasonalPackId));
    const Value& seasonal = *w.items[SampleCatalogue::kSeasonalPackId];
    EXPECT_EQ(Json::text(seasonal, "category"), "corvel");
    std::vector<std::string> seasonalIds;
    for (const Value& p : *Json::array(seasonal, "pack_puzzles")) seasonalIds.push_back(*Json::text(p, "storeKitProductID"));
    // Compares the order as well as the ids.
    EXPECT_EQ(seasonalIds, std::vector<std::string>(std::begin(SampleCatalogue::kSeasonalIds), std::end(SampleCatalogue::kSeasonalIds)));

    // A pack inside a pack, and a pack whose puzzles are partly listed on their own.
    bool packInPack = false;
    bool partlyListed = false;
    // One pack of each sort is enough, so the results are gathered with |=. With three puzzles,
    // one or two listed on their own make a pack partly listed, while none or all three do not.
    for (const Value* pack : w.packs) {
        int listedMembers = 0;
        int members = 0;
        for (const Value& m : (*pack)["pack_puzzles"]) {
            packInPack |= m.contains("pack_puzzles");
            // An inner pack is noted above but is not counted as a puzzle.
            if (m.contains("pack_puzzles")) continue;
            ++members;
            listedMembers += std::count(w.listed.begin(), w.listed.end(), *Json::text(m, "storeKitProductID"));
        }
        partlyListed |= listedMembers > 0 && listedMembers < members;
    }
    EXPECT_TRUE(packInPack);
    EXPECT_TRUE(partlyListed);
}

class SampleServerTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture object exists. The server member below reads *content
    // while it is being built, so the pointer must be set by then.
    static void SetUpTestSuite() { content = new fs::path(makeContent()); }
    static void TearDownTestSuite() {
        fs::remove_all(*content);
        delete content;
    }

    std::string url(const std::string& path) const { return server.baseUrl() + path; }
    // The delay test passes a short timeout. The others keep ten seconds.
    HttpResponse catalogue(double timeoutSeconds = 10) { return client.get(url("json_app_info/PM"), {}, timeoutSeconds); }
    HttpResponse control(const std::string& body) { return client.post(url("_control"), body); }

    static fs::path* content;
    SampleServer server{SampleServer::Options{*content, 0, {}}};
    HttpClient client;
};

fs::path* SampleServerTest::content = nullptr;

TEST_F(SampleServerTest, ServesTheCatalogueAndEveryPictureItNames) {
    const HttpResponse r = catalogue();
    ASSERT_EQ(r.status, 200) << r.error;
    const auto json = Json::parse(r.body);
    ASSERT_TRUE(json) << r.body.substr(0, 200);

    std::set<std::string> pictures;
    checkCatalogue(*json, url("pictures/"), SampleCatalogue::kBaseVersion, pictures);
    // Without this the loop below would pass on an empty set.
    ASSERT_FALSE(pictures.empty());
    EXPECT_NE(r.body.find("pm_extra_scene"), std::string::npos) << "a scene without a plan still makes a puzzle";
    for (const std::string& address : pictures) {
        const HttpResponse p = client.get(address);
        ASSERT_EQ(p.status, 200) << address;
        EXPECT_TRUE(platform::bitmap::PictureCodec::decode(p.body)) << address;
    }
}

TEST_F(SampleServerTest, PictureAddressesNameTheHostTheRequestCameTo) {
    const std::string host = "localhost:" + std::to_string(server.port());
    const HttpResponse r = client.get(url("json_app_info/PM"), {{"Host", host}});
    const auto json = Json::parse(r.body);
    ASSERT_TRUE(json);
    const Value& first = (*json)["puzzles_and_packs"][0];
    EXPECT_EQ(Json::text(first, "puzzle_hires"), "http://" + host + "/pictures/pm_countryside_puzzle_hires.jpg");
}

TEST_F(SampleServerTest, PicturesByNameOnlyAndNothingOutsideTheirFolder) {
    const HttpResponse ok = client.get(url("pictures/pm_harbour_thumbnail.jpg"));
    EXPECT_EQ(ok.status, 200);
    // The file must arrive byte for byte, not encoded again.
    EXPECT_EQ(ok.body, readFile(*content / "pictures" / "pm_harbour_thumbnail.jpg"));

    // A name that is empty, starts with a dot or holds a path gives 403. A plain name that is
    // unknown or not a picture gives 404.
    const std::pair<const char*, int> refused[] = {
        {"pictures/pm_unknown_hires.jpg", 404},
        {"pictures/manifest.json", 404},  // not a picture
        {"pictures/notes.txt", 404},
        {"pictures/", 403},
        {"pictures/..%2fsecret.txt", 403},
        {"pictures/%2e%2e%2fsecret.txt", 403},
        {"pictures/%2e%2e/secret.txt", 403},
        {"pictures/sub%2f..%2f..%2fsecret.txt", 403},
        {"pictures/.hidden.jpg", 403},
        {"pictures/../secret.txt", 404},  // the client folds the dots away: "/secret.txt"
        {"secret.txt", 404},
    };
    for (const auto& [path, status] : refused) {
        const HttpResponse r = client.get(url(path));
        EXPECT_EQ(r.status, status) << path;
        EXPECT_EQ(r.body.find(kSecret), std::string::npos) << path;
    }
}

TEST_F(SampleServerTest, SwitchesOverHttpPlayEachFaultUntilReset) {
    using Outcome = HttpResponse::Outcome;
    const std::string picture = url("pictures/pm_harbour_thumbnail.jpg");

    // Each control request replaces the whole set, so the fault of the step before is switched off
    // without a reset in between.
    ASSERT_EQ(control(R"({"fail": true})").status, 200);
    EXPECT_EQ(catalogue().status, 500);
    EXPECT_EQ(client.get(picture).status, 500);
    // Were it to fail as well, no client could switch the fault off again.
    EXPECT_EQ(client.get(url("_control")).status, 200) << "the control path never fails";

    ASSERT_EQ(control(R"({"drop": true})").status, 200);
    EXPECT_EQ(catalogue().outcome, Outcome::NetworkError);
    EXPECT_EQ(client.get(picture).outcome, Outcome::NetworkError);

    ASSERT_EQ(control(R"({"notJson": true})").status, 200);
    // The status is still 200, so a client can notice this fault only by parsing the body.
    const HttpResponse page = catalogue();
    EXPECT_EQ(page.status, 200);
    EXPECT_FALSE(Json::parse(page.body));
    EXPECT_EQ(client.get(picture).status, 200) << "pictures stay pictures";

    ASSERT_EQ(control(R"({"versionBump": 2})").status, 200);
    EXPECT_EQ(Json::number(*Json::parse(catalogue().body), "version"), SampleCatalogue::kBaseVersion + 2);

    // Half a second is longer than the 0.1 seconds of the first request and well within the ten of
    // the second.
    ASSERT_EQ(control(R"({"delayMs": 500})").status, 200);
    EXPECT_EQ(catalogue(0.1).outcome, Outcome::NetworkError) << "a client that waits less times out";
    EXPECT_EQ(catalogue().status, 200);

    const HttpResponse reset = control("{}");
    // The answer to a control request is the set of switches now in force.
    EXPECT_EQ(Json::parse(reset.body), SampleSwitches{}.toJson());
    EXPECT_EQ(Json::number(*Json::parse(catalogue().body), "version"), SampleCatalogue::kBaseVersion);
}

TEST_F(SampleServerTest, ABadControlRequestChangesNothing) {
    // Set to values other than the defaults, so a bad request that reset the switches would be
    // noticed as well as one that changed them.
    server.setSwitches(SampleSwitches{.delayMs = 0, .fail = false, .drop = false, .notJson = true, .versionBump = 1, .hostile = {}});
    // Covers text that is not an object, wrong types, a misspelt name and numbers out of range.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were simply cast to a
    // signed 64-bit number.
    for (const char* body : {"", "fail", "[]", R"({"fail": "yes"})", R"({"delayMs": -5})", R"({"delayMs": 1.5})",
                             R"({"versionBump": null})", R"({"fial": true})",
                             R"({"delayMs": 99999999999})", R"({"versionBump": -99999999999})",
                             R"({"versionBump": 18446744073709551615})", R"({"hostile": "everything"})"}) {
        EXPECT_EQ(control(body).status, 400) << body;
    }
    const auto now = Json::parse(client.get(url("_control")).body);
    ASSERT_TRUE(now);
    // Reading the JSON back must give the same switches, which also checks that toJson() and
    // fromJson() agree.
    EXPECT_EQ(SampleSwitches::fromJson(*now), server.switches());
    EXPECT_EQ(Json::boolean(*now, "notJson"), true);
    EXPECT_EQ(Json::number(*now, "versionBump"), 1);
}

TEST(SampleCatalogueTest, ItemsWithoutTheirPicturesAreLeftOut) {
    // Two scenes with one picture each. pm_harbour has no title here, while pm_new_scene brings
    // its own, which must end up as the puzzle's text.
    const Value manifest = {{"scenes",
                             {{{"id", "pm_harbour"}, {"category", "brisel"}, {"files", {{"puzzle_hires", "h.jpg"}}}},
                              {{"id", "pm_new_scene"},
                               {"category", "tesmar"},
                               {"title", {{"en", "New"}}},
                               {"files", {{"puzzle_hires", "n.jpg"}}}}}}};
    const Value catalogue = SampleCatalogue::build(manifest, "http://h/pictures/", 7);
    EXPECT_EQ(catalogue["version"], 7);
    std::vector<std::string> ids;
    for (const Value& item : catalogue["puzzles_and_packs"]) {
        ids.push_back(item["storeKitProductID"]);
        if (item.contains("pack_puzzles")) {
            EXPECT_FALSE(item["pack_puzzles"].empty());
        }
    }
    // The seaside pack keeps the one puzzle that has pictures; the other packs have none.
    EXPECT_EQ(ids, (std::vector<std::string>{"pm_harbour", "pm_pack_seaside", "pm_new_scene"}));
    EXPECT_EQ(catalogue["puzzles_and_packs"][2]["puzzle_hires"], "http://h/pictures/n.jpg");
    EXPECT_EQ(catalogue["puzzles_and_packs"][2]["language"]["en"], "New");

    // A manifest without "scenes" is an error, not an empty catalogue.
    EXPECT_THROW(SampleCatalogue::build(Value::object(), "http://h/", 1), std::runtime_error);
}

// The catalogue of the pictures this build generated names only files that exist.
TEST(SampleCatalogueTest, TheBuildsOwnPicturesMakeACompleteCatalogue) {
    const fs::path pictures = fs::path(PELMOR_BINARY_DIR) / "sample" / "pictures";
    const std::string manifestText = readFile(pictures / "manifest.json");
    // The pictures come from a separate build step, so a build without them skips this test
    // instead of failing it.
    if (manifestText.empty()) GTEST_SKIP() << "no generated pictures in " << pictures;
    const Value catalogue = SampleCatalogue::build(*Json::parse(manifestText), "http://h/pictures/", 3);
    std::set<std::string> addresses;
    checkCatalogue(catalogue, "http://h/pictures/", 3, addresses);
    for (const std::string& address : addresses)
        EXPECT_TRUE(fs::is_regular_file(pictures / address.substr(std::string("http://h/pictures/").size()))) << address;
}

TEST_F(SampleServerTest, SwitchesGivenAtStartShowOnTheControlPath) {
    // A second server beside the fixture's own, started with its switches already set. The
    // requests below go to this one's address.
    const SampleServer slow(SampleServer::Options{*content, 0, {.delayMs = 20, .fail = false, .drop = false,
                                                                .notJson = false, .versionBump = 4, .hostile = {}}});
    const auto now = Json::parse(client.get(slow.baseUrl() + "_control").body);
    ASSERT_TRUE(now);
    EXPECT_EQ(Json::number(*now, "delayMs"), 20);
    EXPECT_EQ(Json::number(*Json::parse(client.get(slow.baseUrl() + "json_app_info/PM").body), "version"),
              SampleCatalogue::kBaseVersion + 4);
}

TEST_F(SampleServerTest, TheProgramPrintsItsAddressFirstAndStopsOnSigterm) {
    const std::string program = std::string(PELMOR_BINARY_DIR) + "/pelmor-sample-server";
    // The program's standard output goes into this pipe. The child gets the write end as its
    // stdout and closes the read end, which belongs to the test.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // argv holds a pointer into this string, so it has to stay alive until the program has been
    // started.
    const std::string contentArg = content->string();
    // --lifetime: it ends by itself even if this test dies first.
    const char* argv[] = {program.c_str(), "--port", "0", "--content", contentArg.c_str(), "--version-bump", "1",
                          "--lifetime", "60", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ), 0) << program;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    // The test has closed its own copy of the write end. If the program ends without printing a
    // line, read() then reports the end of the data instead of blocking.
    std::string line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    ::close(out[0]);
    // Port 0 was asked for, so the test learns the real port from this line alone.
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(http://127\.0\.0\.1:[0-9]+/)"))) << line;
    if (line.starts_with("http://127.0.0.1:")) {
        const HttpResponse r = client.get(line + "json_app_info/PM");
        EXPECT_EQ(r.status, 200);
        // --version-bump 1 must reach the catalogue as the base version plus one.
        EXPECT_EQ(Json::number(*Json::parse(r.body), "version"), SampleCatalogue::kBaseVersion + 1);
    }

    ::kill(pid, SIGTERM);
    int status = 0;
    // Waits for the program to end and collects its status, so no finished child is left behind.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // It must have ended by itself with code 0. A program killed by the signal would not count as
    // exited.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace sample_server::testing
