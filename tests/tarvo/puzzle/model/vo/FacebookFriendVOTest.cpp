#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"

#include <gtest/gtest.h>

#include "tarvo/puzzle/model/DeploySettings.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;

TEST(FacebookFriendVO, ReadFromAnObjectAndWrittenWithItsFourKeys) {
    EXPECT_EQ(FacebookFriendVO::facebookFriendForObject(nullptr), nullptr);
    const Json::Value null;
    EXPECT_EQ(FacebookFriendVO::facebookFriendForObject(&null), nullptr);

    const Json::Value partial = {{"name", "Ann"}, {"fid", "42"}, {"other", 1}};
    auto ann = FacebookFriendVO::facebookFriendForObject(&partial);
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->name, "Ann");
    EXPECT_FALSE(ann->installed);
    EXPECT_EQ(ann->toJSON().dump(), R"({"name":"Ann","fid":"42","imageUrl":null,"installed":false})");

    const Json::Value full = {{"name", "Bo"}, {"fid", "7"}, {"imageUrl", "https://x/7"}, {"installed", true}};
    auto bo = FacebookFriendVO::facebookFriendForObject(&full);
    EXPECT_EQ(bo->toJSON(), full);
}

TEST(FacebookFriendVO, PictureAddressComesFromTheGraphAddress) {
    DeploySettings::current().facebookGraphUrl = "https://graph.example/";
    FacebookFriendVO f;
    f.imageUrlForId("1234");
    EXPECT_EQ(f.fid, "1234");
    EXPECT_EQ(f.imageUrl, "https://graph.example/1234/picture");
    DeploySettings::current() = DeploySettings{};
}

}  // namespace
}  // namespace tarvo::puzzle
