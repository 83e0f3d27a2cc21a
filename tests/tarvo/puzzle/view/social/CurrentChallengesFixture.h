#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/SocialRecords.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/view/singleplayer/LibraryFixture.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengesView.h"

namespace tarvo::puzzle::test {

// A challenge between player 7 (`me`) and "Bob" (id 9), started by `initiator`; its game is 500 + id.
inline std::shared_ptr<SocialChallengeVO> challengeBetween(std::int32_t id, const char* status, std::int32_t initiator,
                                                       const std::shared_ptr<UserVO>& me) {
    auto c = std::make_shared<SocialChallengeVO>(nullptr, initiator);
    c->challengeId = id;
    c->status = status;
    c->user = me;
    c->setChallengedUsers({initiator == 7 ? 9 : 7});
    c->gameData = std::make_shared<SocialChallengeTO>();
    c->gameData->relatedGameId = 500 + id;
    c->gameData->piecesCount = 15;
    c->gameData->puzzleNames = {{"en", "Harbour"}, {"fr", "Le port"}};
    auto opponent = std::make_shared<FacebookFriendVO>();
    opponent->name = initiator == 7 ? "Bob" : "Dora";
    c->gameData->setFacebookOpponent(opponent);
    auto starter = std::make_shared<UserVO>();
    starter->tarvoUserId = initiator;
    starter->name = initiator == 7 ? "Dora" : "Bob";
    c->gameData->setFacebookinitiatedBy(starter);
    return c;
}

// The current-challenges screen in the app's real context, signed in as player 7
// ("Dora"). The social model's answers are dispatched by hand; what the screen sends
// to the backend is read from the fake transport.
class CurrentChallengesFixture : public LibraryFixture {
protected:
    static constexpr std::int32_t kMe = 7;
    inline static const std::string kBackendUrl = "http://backend.test/";

    void SetUp() override {
        LibraryFixture::SetUp();
        DeploySettings::current().backendServer = kBackendUrl;
        loadCatalogue();  // the locale texts come with it
        social = context->injector().getInstance<SocialModel>();
        social->loggedIn = true;
        social->user = player(kMe, "Dora", "100077");
    }

    void TearDown() override {
        if (screen) screen->removeFromParent(true);
        screen.reset();
        LibraryFixture::TearDown();
    }

    // The screen as the library hosts it: its mediator comes with the stage.
    std::shared_ptr<SocialCurrentChallengesView> showScreen() {
        screen = std::make_shared<SocialCurrentChallengesView>();
        root->addChild(screen);
        return screen;
    }
    void signedIn() { social->authenticationDidCompletedForUser.dispatch(social->user); }
    void listed(const SocialModel::ChallengeList& list) {
        social->challengeListUpdatedSignal.dispatch(list);
        frame();
    }

    std::shared_ptr<SocialChallengeVO> challenge(std::int32_t id, const char* status, std::int32_t initiator) const {
        return challengeBetween(id, status, initiator, social->user);
    }
    // The game of a challenge: Bob's entry and the player's, with their own times.
    static std::shared_ptr<SocialGameVO> gameOf(const SocialChallengeVO& c, const std::string& myTime = "12") {
        auto game = newGame(c.initiatedBy, c.initiatedBy == kMe ? 9 : kMe, entry(c.initiatedBy == kMe ? myTime : "40"),
                            entry(c.initiatedBy == kMe ? "40" : myTime));
        game->gameId = c.gameData->relatedGameId;
        return game;
    }

    // The payloads sent to one backend call, oldest first.
    std::vector<Json::Value> sent(const std::string& path) const {
        std::vector<Json::Value> out;
        for (const auto& [id, request] : http->pending()) {
            if (request.url != kBackendUrl + path) continue;
            const auto envelope = Json::parse(request.body);
            out.push_back(envelope && envelope->contains("payload") ? (*envelope)["payload"] : Json::Value());
        }
        return out;
    }
    std::vector<std::int32_t> shownIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& c : screen->challenges()) ids.push_back(c->challengeId.value_or(-1));
        return ids;
    }

    std::shared_ptr<SocialModel> social;
    std::shared_ptr<SocialCurrentChallengesView> screen;
};

}  // namespace tarvo::puzzle::test
