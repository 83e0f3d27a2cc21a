/*
 * Checks how a friend record is read from JSON, written back, and given a picture address.
 * Addresses come by two routes: built from an id and the configured graph address, or taken from
 * the received object if they are web addresses. The graph address is a process-wide setting, so
 * the tests that change it put the defaults back at the end.
 */
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"

#include <gtest/gtest.h>

#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;

TEST(FacebookFriendVO, ReadFromAnObjectAndWrittenWithItsFourKeys) {
    EXPECT_EQ(FacebookFriendVO::facebookFriendForObject(nullptr), nullptr);
    // A missing object and a JSON null both give no record at all, not an empty one.
    const Json::Value null;
    EXPECT_EQ(FacebookFriendVO::facebookFriendForObject(&null), nullptr);

    // Unknown keys are dropped. On writing, an unset picture becomes null and a missing
    // "installed" becomes false, so the four keys are there even for a partial record.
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

TEST(FacebookFriendVO, IdsFromTheNetworkStayOneSegmentOfThePictureAddress) {
    DeploySettings::current().facebookGraphUrl = "https://graph.example/";
    // The characters that would end the path segment are escaped: a slash becomes %2F, a question
    // mark %3F and a hash %23. Dots are escaped when the id is nothing but "..", yet stay as they
    // are in "../../admin", where the escaped slashes already keep it one segment.
    const std::pair<const char*, const char*> cases[] = {
        {"..", "https://graph.example/%2E%2E/picture"},
        {"../../admin", "https://graph.example/..%2F..%2Fadmin/picture"},
        {"1?x=1#y", "https://graph.example/1%3Fx%3D1%23y/picture"},
    };
    for (const auto& [id, address] : cases) {
        FacebookFriendVO f;
        f.imageUrlForId(id);
        EXPECT_EQ(f.imageUrl, address) << id;
        // A user builds its avatar address from the same kind of id, so both records must give the
        // same result.
        UserVO user;
        user.setFacebookId(id);
        EXPECT_EQ(user.avatarUrl, address) << id;
    }
    DeploySettings::current() = DeploySettings{};
}

TEST(FacebookFriendVO, OnlyAWebAddressIsTakenAsItsPicture) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/local/picture.png"}) {
        const Json::Value o = {{"name", "Eve"}, {"fid", "1"}, {"imageUrl", address}};
        // A refused address leaves the picture empty but keeps the record.
        EXPECT_EQ(FacebookFriendVO::facebookFriendForObject(&o)->imageUrl, "") << address;
    }
}

}  // namespace
}  // namespace tarvo::puzzle
