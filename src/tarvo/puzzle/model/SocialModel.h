#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Json.h"
#include "platform/services/SocialNetworkClient.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/enum/SocialConstants.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"

namespace platform::runtime {
class HttpTransport;
class MainQueue;
class NetworkInterfaces;
}  // namespace platform::runtime

namespace tarvo::puzzle {

class FacebookService;
class JsonWebService;
class JsonWebserviceURLLoader;
struct FacebookFriendsTO;
class TarvoGameAndChallengeService;

// The one holder of the player's social state: the social-network profile turned into
// a backend session (account/register), the backend user ids, the push device token
// handed to the backend, the friends, and the front of the game and challenge calls,
// whose answers it records and passes on. Every operation answers through one of its
// signals. A game is a challenge game exactly when currentChallenge and currentGame are
// both set; the library clears both before a single-player game.
class SocialModel {
public:
    using ChallengeList = std::vector<std::shared_ptr<SocialChallengeVO>>;
    using FriendList = std::vector<std::shared_ptr<FacebookFriendVO>>;

    // The deep-link targets of the home widget.
    static constexpr const char* SOCIAL_DEEPLINK_TYPE_CHALLENGE = SocialConstants::SOCIAL_DEEPLINK_TYPE_CHALLENGE;
    static constexpr const char* SOCIAL_DEEPLINK_TYPE_TEASER = SocialConstants::SOCIAL_DEEPLINK_TYPE_TEASER;

    SocialModel();
    ~SocialModel();
    SocialModel(const SocialModel&) = delete;
    SocialModel& operator=(const SocialModel&) = delete;

    // FacebookService, TarvoGameAndChallengeService and the transport, queue and network
    // interfaces of the account calls, each when mapped; without them the calls answer nothing.
    void inject(platform::wiring::Injector& injector);

    // A new record on every profile answer; null before the first.
    std::shared_ptr<UserVO> user;
    // True after a successful register reply, false after a failed one.
    bool loggedIn = false;
    // The last friends answer, sorted by name in code-point order (capitals first).
    FriendList friends;
    FriendList friendsWhoHasInstalledTheApplication;
    std::shared_ptr<SocialChallengeVO> currentChallenge;
    std::shared_ptr<SocialGameVO> currentGame;
    ChallengeList challengeList;
    bool deeplinkToSocialChallenges = false;
    std::string deeplinkToSocialChallengeType;

    // Requests the profile when the network holds a logged-in user (the profile answer
    // then registers with the backend); otherwise answers nothing.
    void authenticate();
    // The backend id of a Facebook id: answered by facebookIdForTarvoIdDidCompletedWithResultSignal
    // for another player, by authenticationUpdatedForUser for the player's own id.
    void facebookIdForTarvoId(const std::string& facebookId);
    void setDeviceToken(const std::string& token, const std::string& lang);
    void setAnonymousDeviceToken(const std::string& token, const std::string& lang);
    void getFriends();
    // A new game of the player (game1) against `opponentTarvoId` (game2), then its
    // challenge. Waits until the player's own backend id is known. `ownTarvoId` is not used.
    void createGame(std::int32_t opponentTarvoId, std::int32_t ownTarvoId, const std::shared_ptr<SelectedPuzzleVO>& game1,
                    const std::shared_ptr<SelectedPuzzleVO>& game2);
    // Puts `entry` under that backend id in the current game and sends the whole game.
    void updateGameForUser(std::int32_t tarvoUserId, const std::shared_ptr<SelectedPuzzleVO>& entry);
    void updateChallenge(const std::shared_ptr<SocialChallengeVO>& challenge);
    void listChallenges();
    void getGame(std::int32_t gameId);
    // The challenges in display order: waiting for the player's answer, accepted or being
    // played, the initiator playing, the player's own challenged ones, completed, seen.
    // "PENDING" and "REJECTED" ones are left out.
    ChallengeList getOrderdList(const ChallengeList& list) const;
    // Challenges waiting for the player's answer plus the player's own completed ones.
    int getCompletedAndChallengedGamesBadge(const ChallengeList& list) const;
    // Clears currentGame and currentChallenge.
    void reset();

    platform::wiring::Signal<> authenticationStarted;
    platform::wiring::Signal<const std::shared_ptr<UserVO>&> authenticationDidCompletedForUser;
    // The reply's "error" object (null when it had none), or the not-logged-in error.
    platform::wiring::Signal<const platform::runtime::Json::Value&> authenticationDidFailedSignal;
    platform::wiring::Signal<const std::shared_ptr<UserVO>&> authenticationUpdatedForUser;
    // {"userId", "facebookId"}, or null when the backend knows no such player.
    platform::wiring::Signal<const platform::runtime::Json::Value&> facebookIdForTarvoIdDidCompletedWithResultSignal;
    platform::wiring::Signal<> deviceTokenUpdatedSignal;
    platform::wiring::Signal<> friendsLoadedResultSignal;
    platform::wiring::Signal<const std::shared_ptr<SocialGameVO>&> currentGameUpdatedSignal;
    platform::wiring::Signal<const std::shared_ptr<SocialChallengeVO>&> currentChallengeUpdatedSignal;
    platform::wiring::Signal<const std::shared_ptr<SocialChallengeVO>&, const std::shared_ptr<SocialGameVO>&>
        challengeAndGameCreationDidCompleteSignal;
    platform::wiring::Signal<const ChallengeList&> challengeListUpdatedSignal;
    platform::wiring::Signal<const std::shared_ptr<SocialGameVO>&> gameLoadedSignal;
    // A social-network event with a non-zero error code (5: no connection).
    platform::wiring::Signal<const platform::services::SocialNetworkEvent&> facebookFailedError;
    // An account call failed on the network: its call path.
    platform::wiring::Signal<const std::string&> connectionError;

private:
    // What an account request was sent for.
    struct Pending {
        std::string path;
        // register: the record it registers; lookup: the user it was sent for.
        std::shared_ptr<UserVO> user = nullptr;
        std::string facebookId = {};
        bool ownLookup = false;
    };
    struct PendingCreation {
        std::int32_t opponentTarvoId = 0;
        std::shared_ptr<SelectedPuzzleVO> game1, game2;
    };

    void onProfile(const platform::runtime::Json::Value& profile);
    void sendAccountCall(Pending pending, platform::runtime::Json::Value payload, const std::string& sessionToken);
    void onAccountReply(const std::shared_ptr<JsonWebserviceURLLoader>& loader);
    void onAccountFailure(const std::shared_ptr<JsonWebserviceURLLoader>& loader, bool security);
    void onRegisterReply(const Pending& pending, const std::optional<platform::runtime::Json::Value>& reply);
    void onLookupReply(const Pending& pending, const std::optional<platform::runtime::Json::Value>& reply);
    void onFriends(const std::shared_ptr<FacebookFriendsTO>& result);
    void relayGameService();
    void sendCreation();
    bool isOwn(const SocialChallengeVO& challenge) const;

    std::shared_ptr<FacebookService> _facebook;
    std::shared_ptr<TarvoGameAndChallengeService> _games;
    std::shared_ptr<const platform::runtime::NetworkInterfaces> _interfaces;
    std::unique_ptr<JsonWebService> _webService;
    std::unordered_map<const JsonWebserviceURLLoader*, Pending> _pending;
    std::optional<PendingCreation> _pendingCreation;
    // The game of a creation under way: its first challenge answer is the new challenge.
    std::shared_ptr<SocialGameVO> _creatingGame;
    bool _relaying = false, _relayingFacebookErrors = false;
    platform::wiring::ConnectionSet _connections;
    platform::wiring::ScopedConnection _friendsConnection;
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
