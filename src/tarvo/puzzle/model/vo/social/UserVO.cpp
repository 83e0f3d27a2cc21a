/*
 * Builds a user from a JSON object and writes the reduced form that is sent to others. The picture
 * addresses are derived from the Facebook id whenever that id is set, and reading an object then
 * replaces the smaller one with the object's own.
 */
#include "tarvo/puzzle/model/vo/social/UserVO.h"

#include "platform/runtime/WebAddress.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

void UserVO::setFacebookId(std::string id) {
    // The raw id is kept for facebookId() and the wire form; only the addresses carry the encoded
    // one. An empty id still produces non-empty addresses.
    _facebookId = std::move(id);
    // The id comes from the network or a peer: encoded, it stays one segment of the path.
    avatarUrl = DeploySettings::current().facebookGraphUrl + platform::runtime::encodePathSegment(_facebookId) + "/picture";
    bigImageUrl = avatarUrl + "?width=150";
}

std::shared_ptr<UserVO> UserVO::userForObject(const Json::Value* o) {
    if (!o || !o->is_object()) return nullptr;
    auto user = std::make_shared<UserVO>();
    user->facebookAccessToken = JsonFieldUtil::text(*o, "facebookAccessToken");
    // This has to run before avatarUrl is read below, since the setter writes avatarUrl as well
    // and would overwrite the object's value.
    user->setFacebookId(JsonFieldUtil::text(*o, "facebookId"));
    user->facebookUrl = JsonFieldUtil::text(*o, "facebookUrl");
    user->sessionToken = JsonFieldUtil::text(*o, "sessionToken");
    user->tarvoUserId = JsonFieldUtil::int32(*o, "tarvoUserId");
    user->firstName = JsonFieldUtil::text(*o, "firstName");
    user->lastName = JsonFieldUtil::text(*o, "lastName");
    user->name = JsonFieldUtil::text(*o, "name");
    user->email = JsonFieldUtil::text(*o, "email");
    user->locale = JsonFieldUtil::text(*o, "locale");
    user->gender = JsonFieldUtil::text(*o, "gender");
    user->username = JsonFieldUtil::text(*o, "username");
    user->udid = JsonFieldUtil::text(*o, "udid");
    // As the object says (a peer wrote it): only a web address is taken.
    user->avatarUrl = JsonFieldUtil::pictureAddress(*o, "avatarUrl", "UserVO");
    return user;
}

Json::Value UserVO::toWireJSON() const {
    // Empty texts become null, but an unknown tarvoUserId goes out as 0.
    return {{"name", JsonFieldUtil::textOrNull(name)},
            {"facebookId", JsonFieldUtil::textOrNull(_facebookId)},
            {"tarvoUserId", tarvoUserId},
            {"avatarUrl", JsonFieldUtil::textOrNull(avatarUrl)}};
}

}  // namespace tarvo::puzzle
