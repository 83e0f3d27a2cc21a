/*
 * Holds the gameData record of a challenge and writes it out. Each setter lets the first non-null
 * record win, so a caller with several sources assigns the preferred one first.
 */
#include "tarvo/puzzle/model/vo/social/SocialChallengeTO.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

void SocialChallengeTO::setFacebookOpponent(std::shared_ptr<FacebookFriendVO> opponent) {
    // Assigning null to an empty slot leaves it open for a later record.
    if (!_facebookOpponent) _facebookOpponent = std::move(opponent);
}

void SocialChallengeTO::setFacebookinitiatedBy(std::shared_ptr<UserVO> initiator) {
    if (!_facebookinitiatedBy) _facebookinitiatedBy = std::move(initiator);
}

Json::Value SocialChallengeTO::toJSON() const {
    // All nine keys are written even when unset, so zeros go out as 0.
    return {{"relatedGameId", relatedGameId},
            {"piecesCount", piecesCount},
            {"challengeDidStartSince", challengeDidStartSince},
            {"puzzleNames", puzzleNames},
            {"facebookOpponent", _facebookOpponent ? _facebookOpponent->toJSON() : Json::Value()},
            {"facebookinitiatedBy", _facebookinitiatedBy ? _facebookinitiatedBy->toWireJSON() : Json::Value()},
            {"winnerTimeInSeconds", winnerTimeInSeconds},
            {"loserTimeInSeconds", loserTimeInSeconds},
            {"winnerTarvoUserId", winnerTarvoUserId}};
}

}  // namespace tarvo::puzzle
