#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"

namespace tarvo::puzzle {

// A challenge's "gameData" on the wire: the race's puzzle, its two players and, in the
// end, its result.
class SocialChallengeTO {
public:
    std::int32_t relatedGameId = 0;
    // The piece count of the initiator's entry.
    std::int32_t piecesCount = 0;
    // The game's creation date.
    std::int32_t challengeDidStartSince = 0;
    // The puzzle's titles by locale code; null when unknown.
    platform::runtime::Json::Value puzzleNames;

    // The challenged friend and the initiator: once either holds a record, later
    // assignments of it are ignored.
    const std::shared_ptr<FacebookFriendVO>& facebookOpponent() const { return _facebookOpponent; }
    void setFacebookOpponent(std::shared_ptr<FacebookFriendVO> opponent);
    const std::shared_ptr<UserVO>& facebookinitiatedBy() const { return _facebookinitiatedBy; }
    void setFacebookinitiatedBy(std::shared_ptr<UserVO> initiator);

    std::int32_t winnerTimeInSeconds = 0;
    std::int32_t loserTimeInSeconds = 0;
    // 0 on a tie.
    std::int32_t winnerTarvoUserId = 0;

    // The nine wire keys; the initiator in its wire form, absent records as null.
    platform::runtime::Json::Value toJSON() const;

private:
    std::shared_ptr<FacebookFriendVO> _facebookOpponent;
    std::shared_ptr<UserVO> _facebookinitiatedBy;
};

}  // namespace tarvo::puzzle
