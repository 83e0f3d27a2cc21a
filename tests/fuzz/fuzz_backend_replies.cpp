// libFuzzer target over the readers of the backend's game and challenge replies: the
// reply's "result", a game's update and load, a challenge's create or update, and the
// challenge list, each followed by what the app then sends back.
//
// Input: one mode byte, then the reply text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"

using platform::runtime::Json;
using tarvo::puzzle::SocialChallengeVO;
using tarvo::puzzle::SocialGameVO;
using tarvo::puzzle::UserVO;
using Service = tarvo::puzzle::TarvoGameAndChallengeService;

namespace {

// Feeds a reply text through the service's own readers and aborts when a rule is broken, which
// libFuzzer reports as a crash. The first byte picks the reader, and Service::resultOf must accept
// the rest before that reader runs; a refusal ends the run quietly as long as it gives a reason.
// What the readers build is then turned into payloads again, which must parse. kModes is the
// divisor for the mode byte, so it has to stay last.
enum Mode : std::uint8_t { kGameUpdate, kGameGet, kChallenge, kList, kModes };

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    abort();
}

// What goes back out must be JSON that reads again, whatever came in.
void checkSendable(const Json::Value& payload) {
    if (!Json::parse(Json::write(payload))) fail("a payload does not read back as JSON");
}

void checkGame(const SocialGameVO& game) {
    checkSendable(game.payloadObject());
    checkSendable(game.gameData());
    for (const auto* entry : {&game.game1, &game.game2})
        SocialGameVO::selectedPuzzleVOFromGameObject(*entry)->toJSON();
}

void checkChallenge(SocialChallengeVO& challenge, const std::shared_ptr<SocialGameVO>& game) {
    for (const std::int32_t id : challenge.challengedUsers())
        if (id == challenge.initiatedBy) fail("challengedUsers holds the initiator");
    challenge.game = game;  // with and without an attached game
    for (int pass = 0; pass < 2; ++pass) {
        const Json::Value payload = challenge.payloadObject();
        checkSendable(payload);
        const Json::Value* data = Json::object(payload, "gameData");
        const Json::Value* initiator = data ? Json::object(*data, "facebookinitiatedBy") : nullptr;
        // A payload without gameData or without an initiator record passes; only a record that is
        // there must have exactly four keys.
        if (initiator && initiator->size() != 4) fail("the initiator record has other keys than its four");
        challenge.game = nullptr;
    }
}

std::shared_ptr<SocialGameVO> attachedGame() {
    auto game = std::make_shared<SocialGameVO>();
    game->setUsers({11, 22});
    // Player 11 has a full entry and player 22 a null one, so both shapes are met. 11 is also the
    // id the target below gives its user and its challenge.
    game->setGameData(Json::parse(R"({"11":{"id":"1","puzzleItemVO":{"language":{"en":"Harbour"}},
        "stateVO":{"time":"75","difficulty":"15","facebookFriendVO":{"name":"Bob","fid":"22"}}},"22":null})").value());
    game->gameId = 501;
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::clog.rdbuf(nullptr);  // trace lines stay quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A byte of 6 gives 6 % 4 = 2, which is kChallenge. A lone mode byte is allowed and leaves an
    // empty reply.
    const auto mode = static_cast<Mode>(data[0] % kModes);
    const std::string reply(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string reason;
    const auto result = Service::resultOf(reply, mode == kList, reason);
    if (!result) {
        if (reason.empty()) fail("a failed reply without a reason");
        return 0;
    }
    const auto user = std::make_shared<UserVO>();
    user->tarvoUserId = 11;
    switch (mode) {
    case kGameUpdate: {
        // The update lands on a game that already holds entries, while kGameGet builds its game
        // from the reply alone.
        auto game = attachedGame();
        Service::applyGameReply(*game, *result, true);
        checkGame(*game);
        break;
    }
    case kGameGet:
        checkGame(*Service::gameForResult(*result));
        break;
    case kChallenge: {
        SocialChallengeVO challenge(attachedGame(), 11);
        // Taken before the reply is applied, so a refused reply can be shown to have left the
        // payload as it was.
        const Json::Value before = challenge.payloadObject();
        if (Service::applyChallengeReply(challenge, *result))
            checkChallenge(challenge, attachedGame());
        else if (challenge.payloadObject() != before)
            fail("a refused challenge reply changed the challenge");
        break;
    }
    case kList:
        for (const auto& challenge : Service::challengesForResult(*result, user)) checkChallenge(*challenge, attachedGame());
        break;
    // Not reached, since the remainder is below kModes; the label lets the switch name every
    // enumerator.
    case kModes:
        break;
    }
    return 0;
}
