/*
 * Checks the translation document against the text ids in the code and against the placeholders
 * that callers fill in. The first test reads the JSON itself and verifies its shape; the others
 * work on blocks(), a copy parsed once and shared, which relies on that shape and throws where a
 * key is missing. Together they demand that the four locales hold the same ids, without repeats,
 * and that the ids in TextIDConstants have a text in each of them.
 */
#include "tarvo/puzzle/enum/TextIDConstants.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using nlohmann::json;
using tarvo::puzzle::TextIDConstants;

namespace {

const std::array<std::string, 4> kLocales{"nl", "fr", "de", "en"};

// Throws when the file cannot be opened or parsed, so a caller never goes on with an empty
// document.
json readDocument() {
    const std::string path = std::string(PELMOR_SOURCE_DIR) + "/src/tarvo/puzzle/locales.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return json::parse(in);  // also rejects text that is not valid UTF-8
}

// One locale block as the lookup sees it: the contents by id, plus the ids listed more
// than once (the lookup would silently take the last of them).
struct Block {
    std::map<std::string, std::string> contents;
    std::set<std::string> repeated;
};

// Parsed on the first call and kept for the rest of the process. If parsing throws, the static
// stays uninitialised and the next call tries again, so each test that needs it reports the
// failure.
const std::map<std::string, Block>& blocks() {
    static const std::map<std::string, Block> parsed = [] {
        std::map<std::string, Block> result;
        const json document = readDocument();
        for (const auto& [locale, block] : document.at("language").items()) {
            Block& b = result[locale];
            for (const auto& entry : block.at("text")) {
                const auto id = entry.at("id").get<std::string>();
                // emplace leaves an existing entry alone, so contents keeps the first text of a
                // repeated id while the id itself goes into repeated.
                if (!b.contents.emplace(id, entry.at("content").get<std::string>()).second)
                    b.repeated.insert(id);
            }
        }
        return result;
    }();
    return parsed;
}

// Every "#word#" in a text, counted by word.
std::map<std::string, int> placeholders(const std::string& text) {
    // A token needs at least one character between the marks and no space or further mark: "#name#
    // beat #name# by #num#" gives 2 for "#name#" and 1 for "#num#", while "# 1 #" gives nothing.
    static const std::regex token("#[^#\\s]+#");
    std::map<std::string, int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        ++found[it->str()];
    return found;
}

}  // namespace

TEST(Locales, DocumentHoldsFourBlocksOfIdAndContentEntries) {
    json document;
    ASSERT_NO_THROW(document = readDocument());
    ASSERT_TRUE(document.is_object());
    ASSERT_EQ(document.size(), 1u);
    const json& language = document.at("language");
    ASSERT_TRUE(language.is_object());
    std::set<std::string> codes;
    for (const auto& [code, block] : language.items()) {
        codes.insert(code);
        // ASSERT rather than EXPECT, because the loop below could not read the entries of a
        // missing or differently typed "text".
        ASSERT_TRUE(block.contains("text") && block.at("text").is_array()) << code;
        for (const auto& entry : block.at("text")) {
            ASSERT_TRUE(entry.is_object()) << code;
            EXPECT_TRUE(entry.contains("id") && entry.at("id").is_string()) << code << ": " << entry.dump();
            EXPECT_TRUE(entry.contains("content") && entry.at("content").is_string())
                << code << ": " << entry.dump();
        }
    }
    // Comparing sets catches a missing locale as well as an extra one, whatever their order in the
    // document.
    EXPECT_EQ(codes, std::set<std::string>(kLocales.begin(), kLocales.end()));
}

TEST(Locales, EveryTableIdHasATextInEveryLocale) {
    const auto ids = TextIDConstants::all();
    std::set<std::string> unique;
    // insert reports false for an id that is already in the set, which is how a duplicate in the
    // table shows up.
    for (auto id : ids) EXPECT_TRUE(unique.insert(std::string(id)).second) << "listed twice: " << id;

    for (const auto& locale : kLocales) {
        const Block& block = blocks().at(locale);
        for (auto id : ids) {
            const auto found = block.contents.find(std::string(id));
            if (found == block.contents.end()) {
                ADD_FAILURE() << locale << " lacks " << id;
                // Goes on with the next id, so one run lists all the gaps; found must not be
                // dereferenced here.
                continue;
            }
            // A text of nothing but spaces, tabs and newlines counts as empty too.
            EXPECT_NE(found->second.find_first_not_of(" \t\n"), std::string::npos)
                << locale << " has an empty text for " << id;
        }
    }
}

TEST(Locales, LocalesListTheSameIdsEachOnce) {
    // Comparing with "en" in both directions is enough to make all four id sets equal. For "en"
    // itself just the check for repeats can fail.
    const Block& reference = blocks().at("en");
    for (const auto& locale : kLocales) {
        const Block& block = blocks().at(locale);
        for (const auto& id : block.repeated) ADD_FAILURE() << locale << " lists " << id << " more than once";
        for (const auto& [id, content] : reference.contents)
            EXPECT_TRUE(block.contents.count(id)) << locale << " lacks " << id << ", which en has";
        for (const auto& [id, content] : block.contents)
            EXPECT_TRUE(reference.contents.count(id)) << locale << " has " << id << ", which en lacks";
    }
}

TEST(Locales, PlaceholdersSitWhereCallersReplaceThem) {
    // How many of each placeholder a caller expects. Callers that replace only the
    // first occurrence need exactly one; the home widget replaces every "#name#".
    struct Expected {
        int name;  // -1: at least one
        int num;
    };
    const std::map<std::string, Expected> callers{
        {"home_social_teaser_text", {-1, 0}},   {"home_social_challenge_text", {-1, 0}},
        {"social_challenge_header", {1, 0}},    {"social_you_are_challenging", {1, 0}},
        {"social_you_challenged", {1, 0}},      {"social_challenged_you", {1, 0}},
        {"social_equalized", {1, 0}},           {"social_winscreen_won_from", {1, 0}},
        {"social_winscreen_lost_from", {1, 0}}, {"social_you_won_from", {1, 1}},
        {"social_you_lost_from", {1, 1}},
    };
    for (const auto& locale : kLocales) {
        // Walks all texts of the locale and not just the ids in the table, so a placeholder in a
        // text whose caller replaces nothing is found as well.
        for (const auto& [id, content] : blocks().at(locale).contents) {
            SCOPED_TRACE(locale + " " + id + ": " + content);
            auto found = placeholders(content);
            // Indexing adds a zero entry when the placeholder is absent. Both entries are erased
            // afterwards, so what is left in found is unknown tokens.
            const auto names = found["#name#"];
            const auto nums = found["#num#"];
            found.erase("#name#");
            found.erase("#num#");
            for (const auto& [token, count] : found) ADD_FAILURE() << "unknown placeholder " << token;

            const auto expected = callers.find(id);
            // An id without a row must hold no placeholder at all. "social_you_won_from" has {1,
            // 1} and so needs exactly one "#name#" and one "#num#".
            const Expected want = expected == callers.end() ? Expected{0, 0} : expected->second;
            if (want.name < 0)
                EXPECT_GE(names, 1);
            else
                EXPECT_EQ(names, want.name);
            EXPECT_EQ(nums, want.num);
        }
    }
}
