#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"

namespace tarvo::puzzle {

// The answer to one friends request.
struct FacebookFriendsTO {
    using FriendList = std::vector<std::shared_ptr<FacebookFriendVO>>;
    // Friends who use the app, and the others.
    FriendList installed;
    FriendList friendsNotInstalled;
    // All of them, in the order received.
    FriendList friends;
    std::string requestedFrom;
};

}  // namespace tarvo::puzzle
