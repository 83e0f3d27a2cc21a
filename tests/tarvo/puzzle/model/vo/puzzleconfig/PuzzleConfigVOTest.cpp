/*
 * Checks the puzzle catalogue: how items are read and normalised, how packs are expanded into the
 * list, which puzzles count as unlocked, and how the catalogue is written and read back. Most
 * tests build server-like JSON, pass it through the catalogue helper and compare the resulting ids
 * in order. Refused addresses and skipped items are also looked up in the captured traces. The
 * last part checks the list parser on its own, with a small record that can refuse its input.
 */
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

#include <gtest/gtest.h>

#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/services/parser/Parser.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;
using test::kServer;
using test::pack;
using test::serverItem;

// Keys in extra replace the defaults, so a test can pass its own "version" in place of 3. Every
// catalogue made here is parsed twice, once from a tree that is kept and once from a temporary,
// and both must write the same JSON.
PuzzleConfigVO catalogue(const std::vector<Json::Value>& items, const Json::Value& extra = Json::Value::object()) {
    Json::Value list = Json::Value::array();
    for (const auto& i : items) list.push_back(i);
    Json::Value o = {{"puzzles", list}, {"version", 3}};
    for (const auto& [key, value] : extra.items()) o[key] = value;
    PuzzleConfigVO vo;
    // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value, which a function
    // with a result cannot do.
    EXPECT_TRUE(vo.parseJSON(o));
    // A tree read once and dropped (a merged catalogue) gives up its texts: the same record.
    PuzzleConfigVO moved;
    EXPECT_TRUE(moved.parseJSON(Json::Value(o)));
    EXPECT_EQ(moved.toJSON(), vo.toJSON());
    return vo;
}

// Keeps order and repeats, so comparing the result checks both.
std::vector<std::string> ids(const PuzzleConfigVO::Items& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i->storeKitProductID);
    return out;
}

std::shared_ptr<PuzzleItemVO> item(const Json::Value& o) {
    auto vo = Parser::parseJSON<PuzzleItemVO>(o);
    EXPECT_TRUE(vo) << o.dump();
    // The failed expectation above does not stop the test. An empty record lets the caller go on
    // without dereferencing null.
    return vo ? vo : std::make_shared<PuzzleItemVO>();
}

class PuzzleConfigVOTest : public ::testing::Test {
protected:
    // The id of the bonus puzzle is read from these settings, so each test starts from the
    // defaults.
    void SetUp() override { DeploySettings::current() = DeploySettings{}; }
};

TEST_F(PuzzleConfigVOTest, ItemTakesTheKeysItKnowsInTheirNormalForm) {
    auto vo = item(serverItem("pm_a", {{"category", "Tesmar"},
                                       {"language", {{"en", "Owl"}, {"es", "Búho"}, {"de", "Eule"}}},
                                       {"preview_thumbnail", nullptr},
                                       {"unknown", "ignored"}}));
    EXPECT_EQ(vo->storeKitProductID, "pm_a");
    // Categories are stored in lower case.
    EXPECT_EQ(vo->category, "tesmar");
    // The Spanish title is dropped, and asking for a language without a title gives an empty text,
    // not another language's title.
    EXPECT_EQ(vo->language, (std::map<std::string, std::string>{{"de", "Eule"}, {"en", "Owl"}}));
    EXPECT_EQ(vo->titleFor("en"), "Owl");
    EXPECT_EQ(vo->titleFor("fr"), "");
    EXPECT_EQ(vo->puzzle_lores, kServer + "pictures/pm_a.jpg");
    // A null text is read as an empty one, and is written as null again.
    EXPECT_EQ(vo->preview_thumbnail, "");
    EXPECT_EQ(vo->preview_hint_hires, kServer + "pictures/pm_a_hint1@2x.jpg");
    EXPECT_EQ(vo->hint1.en, "Look closer");
    EXPECT_FALSE(vo->isPack());

    // Without hint1 there is no full preview, and every hint is an empty one.
    Json::Value bare = serverItem("pm_b");
    // Shows that the full hint preview depends on hint1: once that is gone, the preview is empty
    // too.
    bare.erase("hint1");
    auto plain = item(bare);
    EXPECT_EQ(plain->hint1, PuzzleHintVO{});
    EXPECT_EQ(plain->hint4, PuzzleHintVO{});
    EXPECT_EQ(plain->preview_hint_hires, "");

    // Null is no pack; an empty list is one.
    EXPECT_FALSE(item(serverItem("pm_c", {{"pack_puzzles", nullptr}}))->isPack());
    // What makes a pack is the presence of a list, not its length.
    EXPECT_TRUE(item(serverItem("pm_d", {{"pack_puzzles", Json::Value::array()}}))->isPack());
}

TEST_F(PuzzleConfigVOTest, OnlyTheBonusPuzzleCanBeLocked) {
    // The lock needs both the configured bonus id and a JSON true. The text "true" does not lock,
    // and another puzzle stays unlocked even when the server says true.
    struct Case {
        std::string id;
        Json::Value isLocked;
        bool locked;
    };
    const std::string bonus = DeploySettings::current().facebookBonusPuzzleId;
    const Case cases[] = {
        {bonus, true, true},
        {bonus, false, false},
        {bonus, nullptr, false},
        {bonus, "true", false},
        {"pm_other", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + " " + c.isLocked.dump());
        EXPECT_EQ(item(serverItem(c.id, {{"isLocked", c.isLocked}}))->isLocked, c.locked);
    }
}

TEST_F(PuzzleConfigVOTest, PictureAddressesOtherThanHttpAreRefused) {
    test::TraceCapture traces;
    // Each picture key is judged separately, so one refused address does not cost the item its
    // other fields.
    auto vo = item(serverItem("pm_a", {{"puzzle_hires", "file:///etc/passwd"},
                                       {"puzzle_lores", "HTTPS://cdn.example/pm_a.jpg"},
                                       {"preview_hires", "javascript:alert(1)"},
                                       {"preview_lores", "pictures/relative.jpg"},
                                       {"hint1", {{"puzzle_hint_hires", "ftp://host/h.jpg"}, {"en", "kept"}}}}));
    EXPECT_EQ(vo->puzzle_hires, "");
    // The scheme is matched without regard to case, and the address is kept as it was written.
    EXPECT_EQ(vo->puzzle_lores, "HTTPS://cdn.example/pm_a.jpg");
    EXPECT_EQ(vo->preview_hires, "");
    EXPECT_EQ(vo->preview_lores, "");
    EXPECT_EQ(vo->hint1.puzzle_hint_hires, "");
    // The hint's own picture was refused, so the preview that follows from it is empty, while the
    // hint's text survives.
    EXPECT_EQ(vo->preview_hint_hires, "");
    EXPECT_EQ(vo->hint1.en, "kept");
    // The refused address appears in the trace, so a wrong catalogue entry can be found.
    EXPECT_NE(traces.text().find("file:///etc/passwd"), std::string::npos);
}

TEST_F(PuzzleConfigVOTest, PacksAppendTheirPuzzlesOnceInWalkOrder) {
    // p1 holds b, a copy of a, and the pack p2; p3 repeats b. The walk visits appended
    // items too, so p2 is expanded after everything the server listed.
    auto a = serverItem("a");
    auto aCopy = serverItem("a", {{"language", {{"en", "pack copy"}}}});
    // The listed items a, p1, c, p3 keep their places. Then p1 appends b and p2, skipping a; p3
    // appends e, skipping b; finally p2, reached as an appended item, adds d and skips b.
    auto vo = catalogue({a, pack("p1", {serverItem("b"), aCopy, pack("p2", {serverItem("d"), serverItem("b")})}),
                         serverItem("c"), pack("p3", {serverItem("b"), serverItem("e")})});
    EXPECT_EQ(ids(vo.puzzles()), (std::vector<std::string>{"a", "p1", "c", "p3", "b", "p2", "e", "d"}));
    EXPECT_EQ(vo.puzzles()[0]->titleFor("en"), "Title a");  // the server's own entry wins
    // The same order without p1, p3 and p2: packs stay in the full list but are not puzzles to
    // play.
    EXPECT_EQ(ids(vo.unlockedPuzzles()), (std::vector<std::string>{"a", "c", "b", "e", "d"}));

    // Only the expansion removes repeats: two server entries of one id both stay.
    EXPECT_EQ(ids(catalogue({serverItem("x"), serverItem("x")}).puzzles()), (std::vector<std::string>{"x", "x"}));
}

TEST_F(PuzzleConfigVOTest, TheBonusPuzzleJoinsTheLibraryAtItsPlaceOnceUnlocked) {
    const std::string bonus = DeploySettings::current().facebookBonusPuzzleId;
    auto vo = catalogue({serverItem("a"), serverItem(bonus, {{"isLocked", true}}), serverItem("b")});
    EXPECT_EQ(ids(vo.unlockedPuzzles()), (std::vector<std::string>{"a", "b"}));
    // The catalogue hands out its own shared items, and the unlocked list follows the change
    // without a new parse. The bonus puzzle turns up between a and b, not at the end.
    vo.puzzles()[1]->isLocked = false;
    EXPECT_EQ(ids(vo.unlockedPuzzles()), (std::vector<std::string>{"a", bonus, "b"}));
}

TEST_F(PuzzleConfigVOTest, AnItemWithoutTitlesIsLeftOutAndTheRestLoads) {
    // A title is what an item cannot do without. The rule is tried both at the top level and
    // inside a pack.
    Json::Value untitled = serverItem("untitled");
    untitled.erase("language");
    Json::Value untitledInPack = serverItem("untitled_in_pack");
    untitledInPack.erase("language");

    test::TraceCapture traces;
    // The number 42 is no object and is skipped in the same way. The pack itself stays, and only
    // its good puzzle is appended.
    auto vo = catalogue({serverItem("a"), untitled, 42, pack("p", {untitledInPack, serverItem("b")})});
    EXPECT_EQ(ids(vo.puzzles()), (std::vector<std::string>{"a", "p", "b"}));
    EXPECT_NE(traces.text().find(":: KRT :: PuzzleConfigVO"), std::string::npos);
    EXPECT_NE(traces.text().find("untitled"), std::string::npos);
    EXPECT_NE(traces.text().find("untitled_in_pack"), std::string::npos);
}

TEST_F(PuzzleConfigVOTest, VersionIsAnUnsignedNumberOrZero) {
    // A text or a negative number counts as no version and gives 0, while 12.0 is accepted because
    // it is a whole number.
    const std::pair<Json::Value, unsigned> cases[] = {{7, 7u}, {nullptr, 0u}, {"7", 0u}, {-2, 0u}, {12.0, 12u}};
    for (const auto& [version, expected] : cases) {
        SCOPED_TRACE(version.dump());
        EXPECT_EQ(catalogue({}, {{"version", version}}).version(), expected);
    }
    PuzzleConfigVO noKeys;
    // An object without any keys is still a valid catalogue, with no puzzles and version 0.
    EXPECT_TRUE(noKeys.parseJSON(Json::Value::object()));
    EXPECT_EQ(noKeys.version(), 0u);
    EXPECT_TRUE(noKeys.puzzles().empty());
}

TEST_F(PuzzleConfigVOTest, WrittenCatalogueReadsBackTheSame) {
    const std::string bonus = DeploySettings::current().facebookBonusPuzzleId;
    // The three items cover a locked bonus puzzle, a pack whose child is appended, and a null
    // category. The list therefore becomes bonus, p, c, b.
    auto vo = catalogue({serverItem(bonus, {{"isLocked", true}, {"category", "Brisel"}}),
                         pack("p", {serverItem("b")}), serverItem("c", {{"category", nullptr}})});
    const Json::Value written = vo.toJSON();

    // Every field under its name, in field order; unset texts as null.
    const Json::Value& first = written["puzzles"][0];
    // Collected in stored order, so the comparison also fixes the order of the fields.
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"image", "box_image", "pos_image", "storeKitProductID", "setID",
                                              "isLocked", "category", "pack_puzzles", "preview_hires",
                                              "preview_lores", "preview_thumbnail", "preview_hint_hires",
                                              "puzzle_hires", "puzzle_lores", "puzzle_thumbnail", "hint1", "hint2",
                                              "hint3", "hint4", "language", "hints"}));
    EXPECT_TRUE(first["image"].is_null());
    EXPECT_TRUE(first["preview_thumbnail"].is_null());
    EXPECT_EQ(first["hint2"].size(), 7u);
    EXPECT_TRUE(written["puzzles"][2]["category"].is_null());
    // The locked bonus puzzle and the pack are left out of this list.
    EXPECT_EQ(written["unlockedPuzzles"].size(), 2u);  // c and b

    // Read back, "unlockedPuzzles" is ignored and the packs add nothing new.
    PuzzleConfigVO again;
    // Goes through real text and not just the tree. The written list already holds b beside its
    // pack, so expanding p again must find b present and leave the list as it is.
    again.parseJSON(*Json::parse(Json::write(written)));
    EXPECT_EQ(again.toJSON(), written);
    // The lock is written as a JSON true and so survives the round trip.
    EXPECT_TRUE(again.puzzles()[0]->isLocked);
}

// A record that refuses objects holding "bad".
struct Picky : IParsableJSON {
    int n = 0;
    bool parseJSON(const Json::Value& o) override {
        n = o.value("n", 0);
        return !o.contains("bad");
    }
};

TEST(Parser, ListStopsAtTheFirstRefusalUnlessErrorsAreIgnored) {
    const Json::Value list = Json::parse(R"([{"n": 1}, {"n": 2, "bad": true}, {"n": 3}])").value();
    // One refusal costs the whole list: the caller gets no partial result.
    EXPECT_FALSE(Parser::parseJSONList<Picky>(&list));
    // With errors ignored, the refused record stays in the list, so the size is 3 and positions
    // still match the input.
    auto all = Parser::parseJSONList<Picky>(&list, true);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[2]->n, 3);

    const Json::Value notAList = Json::Value::object();
    // Null and a value that is not a list give an empty list, not a missing one, so callers can
    // tell them from a refusal.
    EXPECT_EQ(Parser::parseJSONList<Picky>(nullptr)->size(), 0u);
    EXPECT_EQ(Parser::parseJSONList<Picky>(&notAList)->size(), 0u);
    EXPECT_FALSE(Parser::parseJSON<Picky>(list[1]));
    // The flag works for a single record too: it is returned with what it had read before
    // refusing.
    EXPECT_EQ(Parser::parseJSON<Picky>(list[1], true)->n, 2);
}

}  // namespace
}  // namespace tarvo::puzzle
