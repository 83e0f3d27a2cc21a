/*
 * Compares the two shipped homepage atlas descriptions: the names in HOMEPAGE_ATLAS_NAMES must be
 * present in both, with the 2x region exactly twice as wide and high as the 1x one.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>

#include "tarvo/puzzle/enum/AssetNameConstants.h"

namespace {

struct Size {
    int w, h;
};

// A file that cannot be opened is reported and yields an empty map, so the first lookup then fails
// as well. A name listed twice keeps its last size.
std::map<std::string, Size> readAtlas(const std::string& file) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    std::map<std::string, Size> names;
    for (auto sub : doc.child("TextureAtlas").children("SubTexture"))
        names[sub.attribute("name").as_string()] = {sub.attribute("width").as_int(), sub.attribute("height").as_int()};
    return names;
}

}  // namespace

// Every texture name the screens ask for is in the shipped atlas, in both densities.
TEST(AtlasContent, EveryRequestedNameIsInBothForms) {
    const auto one = readAtlas(PELMOR_APP_DIR "/assets/spritesheets/homepage_1x.xml");
    const auto two = readAtlas(PELMOR_APP_DIR "/assets/spritesheets/homepage_2x.xml");
    for (const char* name : tarvo::puzzle::AssetNameConstants::HOMEPAGE_ATLAS_NAMES) {
        SCOPED_TRACE(name);
        auto a = one.find(name);
        auto b = two.find(name);
        // These two stop the test before an end iterator could be dereferenced below.
        ASSERT_NE(a, one.end());
        ASSERT_NE(b, two.end());
        EXPECT_EQ(b->second.w, 2 * a->second.w);
        EXPECT_EQ(b->second.h, 2 * a->second.h);
    }
}
