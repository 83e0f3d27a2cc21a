#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"

#include "platform/runtime/WebAddress.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

std::shared_ptr<FacebookFriendVO> FacebookFriendVO::facebookFriendForObject(const Json::Value* o) {
    if (!o || o->is_null()) return nullptr;
    auto friendVO = std::make_shared<FacebookFriendVO>();
    friendVO->name = JsonFieldUtil::text(*o, "name");
    friendVO->fid = JsonFieldUtil::text(*o, "fid");
    // A peer wrote it: only a web address is taken.
    friendVO->imageUrl = JsonFieldUtil::pictureAddress(*o, "imageUrl", "FacebookFriendVO");
    friendVO->installed = Json::boolean(*o, "installed").value_or(false);
    return friendVO;
}

void FacebookFriendVO::imageUrlForId(const std::string& id) {
    fid = id;
    // The id comes from the network: encoded, it stays one segment of the path.
    imageUrl = DeploySettings::current().facebookGraphUrl + platform::runtime::encodePathSegment(id) + "/picture";
}

Json::Value FacebookFriendVO::toJSON() const {
    Json::Value o = Json::Value::object();
    o["name"] = JsonFieldUtil::textOrNull(name);
    o["fid"] = JsonFieldUtil::textOrNull(fid);
    o["imageUrl"] = JsonFieldUtil::textOrNull(imageUrl);
    o["installed"] = installed;
    return o;
}

}  // namespace tarvo::puzzle
