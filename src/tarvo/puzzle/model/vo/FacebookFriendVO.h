#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Json.h"

namespace tarvo::puzzle {

// A friend on Facebook, or the opponent of a challenge.
struct FacebookFriendVO {
    std::string name;
    std::string fid;
    std::string imageUrl;
    bool installed = false;  // the friend uses this app

    // Null for no object (or JSON null); else the four keys copied, missing ones empty or false.
    static std::shared_ptr<FacebookFriendVO> facebookFriendForObject(const platform::runtime::Json::Value* o);
    // The friend's id, and its profile picture at the social network's public graph address.
    void imageUrlForId(const std::string& id);

    platform::runtime::Json::Value toJSON() const;
};

}  // namespace tarvo::puzzle
