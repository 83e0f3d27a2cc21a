#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Json.h"

namespace tarvo::puzzle {

// The signed-in player, or a challenge's initiator. Only the wire form (four keys) ever
// leaves the device: tokens, e-mail, device id and the other profile fields stay here.
class UserVO {
public:
    std::string facebookAccessToken;
    std::string facebookUrl;
    // The backend session token from account/register: the "accessToken" of every
    // game and challenge envelope.
    std::string sessionToken;
    // The backend user id; 0 until known.
    std::int32_t tarvoUserId = 0;
    std::string firstName;
    std::string lastName;
    std::string name;
    std::string email;
    std::string locale;
    std::string gender;
    std::string username;
    // The device id the backend returned at register.
    std::string udid;
    std::string avatarUrl;
    std::string bigImageUrl;

    const std::string& facebookId() const { return _facebookId; }
    // Also sets both picture addresses: the social network's public graph address of
    // the id followed by "/picture", and by "/picture?width=150".
    void setFacebookId(std::string id);

    // Null for no object; else every field from its own key: "bigImageUrl" follows from
    // "facebookId", "avatarUrl" is then taken from the object (empty unless a web address).
    static std::shared_ptr<UserVO> userForObject(const platform::runtime::Json::Value* o);
    // {"name", "facebookId", "tarvoUserId", "avatarUrl"}, unset texts as null.
    platform::runtime::Json::Value toWireJSON() const;

private:
    std::string _facebookId;
};

}  // namespace tarvo::puzzle
