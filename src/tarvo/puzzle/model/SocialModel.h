#pragma once

#include <memory>

namespace tarvo::puzzle {

class SocialChallengeVO;
class SocialGameVO;

// The player's social state: the speed-puzzle challenge being played and its game. A
// game is a challenge game exactly when both are set; the library clears both before a
// single-player game.
class SocialModel {
public:
    std::shared_ptr<SocialChallengeVO> currentChallenge;
    std::shared_ptr<SocialGameVO> currentGame;
};

}  // namespace tarvo::puzzle
