// The home social widget: its contents and texts, the bonus puzzle's lock and unlock, and
// home's choice of content once the player is signed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/Files.h"
#include "platform/sdl/TtfFont.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/ImageFixture.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/view/components/ImageLoader.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/home/HomeFixture.h"
#include "tarvo/puzzle/view/home/MultiplayerFacebookWidgetView.h"
#include "tarvo/puzzle/view/singleplayer/SetItemSocialView.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;
using Widget = MultiplayerFacebookWidgetView;
using Event = platform::services::SocialNetworkEvent;

// Scripts the backend and the social network for the widget: each helper answers one step of the
// sign-in chain, in the order profile and register, challenges, friends. The signed-in user is
// player 2 throughout, which the challenge data relies on.
class HomeWidgetTest : public test::HomeFixture {
protected:
    static void SetUpTestSuite() {
        // Line counts need the text laid out as the game does.
        platform::sdl::TtfFont::install();
        HomeFixture::SetUpTestSuite();
    }
    void SetUp() override {
        HomeFixture::SetUp();
        // The signal comes from the context's injector, so the base set-up has to run first.
        connections += context->injector().getInstance<ConfigChangedSignal>()->add([this] { ++configChanges; });
    }

    // The first visit, over a catalogue that holds the bonus puzzle (locked or not) or none.
    enum class Bonus { Locked, Unlocked, None };
    // Home has to be visited before the reply is given, as the visit sends the catalogue request.
    // Bonus::None leaves the bonus item out altogether, which differs from sending it with
    // isLocked false.
    std::shared_ptr<HomeView> visitWith(Bonus bonus) {
        auto home = visitHome();
        std::vector<Json::Value> items = {test::serverItem("pm_corvel_01")};
        if (bonus != Bonus::None)
            items.push_back(test::serverItem("pm_bonus_facebook", {{"isLocked", bonus == Bonus::Locked}}));
        http->respondToUrl(PuzzlePackService::catalogueUrl(), test::completed(test::serverReply(1, items)));
        drain();
        return home;
    }
    // The reference belongs to the widget of this one visit; after another visitHome() it has to
    // be fetched anew.
    static Widget& widget(const std::shared_ptr<HomeView>& home) { return *home->multiplayerFacebookWidgetView(); }

    // The bonus item as the catalogue cache holds it: "locked", "unlocked" or "absent".
    std::string cachedBonus() const {
        // Read from the file and not from the config model, so it tells what was written to disk.
        // A missing or unreadable file gives "no cache", and an item without isLocked counts as
        // unlocked.
        const auto cache = Json::parse(platform::runtime::Files::readText(cacheFile()).value_or(""));
        if (!cache) return "no cache";
        for (const auto& item : (*cache)["puzzles"])
            if (item.value("storeKitProductID", "") == "pm_bonus_facebook")
                return item.value("isLocked", false) ? "locked" : "unlocked";
        return "absent";
    }

    // The network's user is signed in to the backend as player 2.
    void signIn() {
        socialNetwork->respond("me", R"({"id": "100022", "name": "Bob"})");
        answer("account/register",
               {{"response_code", 200}, {"result", {{"accessToken", "s"}, {"deviceId", "d"}, {"userId", 2}}}});
    }
    // Answers every pending request whose address ends with the path, then runs the queue. If none
    // matches, nothing happens here and only a later expectation fails.
    void answer(const std::string& path, const Json::Value& reply) {
        for (const auto& [id, request] : http->pending())
            if (request.url.ends_with(path)) http->respond(id, test::completed(Json::write(reply)));
        drain();
    }
    // The arguments spread over several fields: id 3 with initiator 3 gives related game 503,
    // Facebook id "10003" and the challenged users 3 and 2. With initiator 2 the challenge is the
    // player's own.
    static Json::Value challenge(std::int32_t id, std::int32_t initiator, const std::string& initiatorName,
                                 const std::string& status) {
        return {{"id", id},
                {"status", status},
                {"timestamp", 1700000100},
                {"initiatedBy", initiator},
                {"challengedUsers", {initiator, 2}},
                {"gameData",
                 {{"relatedGameId", 500 + id},
                  {"facebookinitiatedBy",
                   {{"name", initiatorName}, {"facebookId", "1000" + std::to_string(initiator)}, {"tarvoUserId", initiator}}}}}};
    }
    void answerChallenges(std::vector<Json::Value> list) {
        // Starts as an array, so an empty list is sent as [] and not as null.
        Json::Value result = Json::Value::array();
        for (auto& c : list) result.push_back(std::move(c));
        answer("challenge/list", {{"response_code", 200}, {"result", result}});
    }
    // Ids follow the position in the list: the first friend gets "20000", the second "20001".
    void answerFriends(const std::vector<std::string>& names) {
        Json::Value data = Json::Value::array();
        for (std::size_t i = 0; i < names.size(); ++i)
            data.push_back({{"id", "2000" + std::to_string(i)}, {"name", names[i]}, {"installed", true}});
        socialNetwork->respond("me/friends", Json::write({{"data", data}}));
        drain();
    }
    // Counts by name instead of asking facebookButton(), which gives one button and would hide a
    // leftover second one.
    int facebookButtons(const Widget& w) const {
        int n = 0;
        for (int i = 0; i < w.numChildren(); ++i) n += w.getChildAt(i)->name() == Widget::FACEBOOK;
        return n;
    }

    // The first visit can raise this too, so tests compare it with a value noted beforehand.
    int configChanges = 0;
};

TEST_F(HomeWidgetTest, EveryNamePlaceholderIsReplacedAndTheInviteTextsFollowTheLocale) {
    struct Case {
        std::string text, name, shown;
    };
    // "#name##name#" with "A" has two placeholders side by side and gives "AA". In the row where
    // the name equals the placeholder, a search that started again at the inserted text would find
    // it each time and not end.
    for (const Case& c : std::vector<Case>{
             {"Wie is de snelste puzzelaar, #name# of jij? Daag #name# nu uit!", "Bob",
              "Wie is de snelste puzzelaar, Bob of jij? Daag Bob nu uit!"},
             {"#name##name#", "A", "AA"},
             {"no name here", "Bob", "no name here"},
             // A name that reads like the placeholder is not replaced again.
             {"#name# and #name#", "#name#", "#name# and #name#"},
             {"#name#!", "", "!"},
         })
        EXPECT_EQ(Widget::replaceName(c.text, c.name), c.shown) << c.text;

    // Dutch, German and French have their own texts; the other rows, among them "uk" and an empty
    // locale, fall back to English.
    struct Locale {
        std::string locale, label;
    };
    for (const Locale& c : std::vector<Locale>{{"nl", "Daag je vrienden uit!"},
                                               {"en", "Challenge your friends!"},
                                               {"uk", "Challenge your friends!"},
                                               {"de", "Fordere deine Freunde heraus!"},
                                               {"fr", "Défiez vos amis!"},
                                               {"es", "Challenge your friends!"},
                                               {"", "Challenge your friends!"}})
        EXPECT_EQ(Widget::inviteTexts(c.locale).label, c.label) << c.locale;
    EXPECT_TRUE(Widget::inviteTexts("uk").body.starts_with("Unfortunately, none of your Facebook friends"));
}

TEST_F(HomeWidgetTest, ALoggedOutPlayerSeesTheConnectContentWithTheLockedBonusPuzzle) {
    auto home = visitWith(Bonus::Locked);
    auto& w = widget(home);
    EXPECT_EQ(w.parent(), home->contentPanel().get());
    EXPECT_TRUE(w.showFacebookPuzzleLock);
    ASSERT_TRUE(w.facebookButton() && w.connectTitle() && w.connectBody());
    EXPECT_EQ(w.connectTitle()->text(), "Free bonus puzzle!");
    EXPECT_EQ(w.connectBody()->text(), "Connect with Facebook to unlock this puzzle for free and challenge your friends!");
    EXPECT_EQ(w.facebookButton()->label()->text(), "CONNECT WITH FACEBOOK");
    EXPECT_EQ(w.facebookButton()->x(), 330);
    EXPECT_EQ(w.facebookButton()->y(), 175);
    // The picture is loaded through the queue, so it can be measured only after this.
    drain();
    ASSERT_TRUE(w.connectPicture() && w.connectPicture()->isLoaded()) << Widget::lockedPuzzleAddress();
    const auto& picture = *w.connectPicture()->image();
    EXPECT_EQ(picture.width(), 258);
    ASSERT_TRUE(w.lock());
    EXPECT_TRUE(w.lock()->visible());
    // The picture's left edge is at 30, so with a width of 258 its centre lies at 30 + 129 = 159.
    // The tolerance of one pixel allows for rounding.
    EXPECT_NEAR(w.lock()->x() + w.lock()->width() / 2, 30 + picture.width() / 2, 1) << "centred on the picture";
    EXPECT_NEAR(w.lock()->y() + w.lock()->height() / 2, 60 + picture.height() / 2, 1);

    // Shown again without being hidden: still one connect content.
    w.createFacebookConnectContent();
    drain();
    // Content added next to the old one, instead of in its place, would give 2.
    EXPECT_EQ(facebookButtons(w), 1);
    w.hideFacebookConnectContent();
    EXPECT_EQ(facebookButtons(w), 0);
    // All three getters must be empty: hiding drops the parts and does not just make them
    // invisible.
    EXPECT_FALSE(w.lock() || w.connectPicture() || w.connectTitle());
}

TEST_F(HomeWidgetTest, TheConnectLabelSitsHigherWhenItTakesTwoLines) {
    auto home = visitWith(Bonus::None);
    auto& w = widget(home);
    // Without a bonus item in the catalogue there is no lock.
    drain();
    EXPECT_FALSE(w.showFacebookPuzzleLock);
    EXPECT_FALSE(w.lock() && w.lock()->visible());
    struct Case {
        std::string label;
        float y;
    };
    // The short label comes back after the long one to show that the height is worked out anew
    // each time: 22 for one line, 12 for two, then 22 again.
    for (const Case& c : std::vector<Case>{{"Connect", 22},
                                           {"Connect with Facebook and unlock the bonus puzzle for free", 12},
                                           {"Facebook", 22}}) {
        // Setting the field alone changes nothing on screen; updateText() brings it into the
        // button and places the label.
        w.btnTextFacebook = c.label;
        w.updateText();
        EXPECT_EQ(w.facebookButton()->label()->y(), c.y) << c.label;
    }
    // A new connect content places its label the same way from the start.
    w.createFacebookConnectContent();
    // The field still holds the one-line "Facebook" of the last round, hence 22.
    EXPECT_EQ(w.facebookButton()->label()->y(), 22);

    // A new language reaches a shown connect content; a social content keeps its texts.
    config->setLocale("nl");
    EXPECT_EQ(w.connectTitle()->text(), "Gratis bonuspuzzel!");
    // The language's own label has replaced the one that was set by hand above.
    EXPECT_EQ(w.facebookButton()->label()->text(), "VERBIND MET FACEBOOK");
    w.hideFacebookConnectContent();
    w.showInviteTeaser();
    config->setLocale("en");
    // The body was composed in Dutch when the teaser was shown and stays so, although the widget's
    // locale has moved on to "en".
    EXPECT_EQ(w.socialBody()->text(), Widget::inviteTexts("nl").body);
    EXPECT_EQ(w.locale, "en");
}

TEST_F(HomeWidgetTest, TheFirstLoginUnlocksTheBonusPuzzleOnceAndForAll) {
    auto home = visitWith(Bonus::Locked);
    auto& w = widget(home);
    drain();
    ASSERT_TRUE(w.lock() && w.lock()->visible());
    ASSERT_EQ(cachedBonus(), "locked");
    // Noted after the visit, so that only changes caused by the logins are counted.
    const int changesBefore = configChanges;

    socialNetwork->emit({.type = Event::Type::LoggedIn});
    EXPECT_FALSE(w.showFacebookPuzzleLock);
    EXPECT_FALSE(w.lock()->visible());
    // One unlock reaches four places: the widget's flag, the visible lock, a single config change
    // and the cache file. The list of playable puzzles is checked after them.
    EXPECT_EQ(configChanges, changesBefore + 1);
    EXPECT_EQ(cachedBonus(), "unlocked");
    bool playable = false;
    for (const auto& item : config->puzzleConfigVO()->unlockedPuzzles()) playable |= item->storeKitProductID == "pm_bonus_facebook";
    EXPECT_TRUE(playable);

    // A later login in the same visit does nothing more: no change, no write.
    ASSERT_TRUE(std::filesystem::remove(cacheFile()));
    socialNetwork->emit({.type = Event::Type::LoggedIn});
    EXPECT_EQ(configChanges, changesBefore + 1);
    // The removed file serves as a detector: any write of the cache would have brought it back.
    EXPECT_FALSE(std::filesystem::exists(cacheFile()));

    // The connect content shown again (a failed sign-in) has no lock.
    w.createFacebookConnectContent();
    drain();
    ASSERT_TRUE(w.connectPicture()->isLoaded());
    EXPECT_FALSE(w.lock() && w.lock()->visible());

    // Once home is left its widget hears no login.
    leave(home);
    socialNetwork->emit({.type = Event::Type::LoggedIn});
    // Compared with the same starting value as before, so this covers the second login and the one
    // after leaving together.
    EXPECT_EQ(configChanges, changesBefore + 1);
    EXPECT_FALSE(std::filesystem::exists(cacheFile()));
}

TEST_F(HomeWidgetTest, APlayerWhoLoggedInAwayFromHomeFindsTheBonusPuzzleUnlockedThere) {
    // Logged in on an earlier run, or from the library while home was not shown.
    socialNetwork->loggedIn = true;
    auto home = visitWith(Bonus::Locked);
    // No LoggedIn event is sent in this test; the unlock comes from the login state that home
    // finds, although the catalogue has just said locked.
    EXPECT_FALSE(widget(home).showFacebookPuzzleLock);
    EXPECT_EQ(cachedBonus(), "unlocked");
    bool playable = false;
    for (const auto& item : config->puzzleConfigVO()->unlockedPuzzles()) playable |= item->storeKitProductID == "pm_bonus_facebook";
    EXPECT_TRUE(playable);
}

TEST_F(HomeWidgetTest, OnlyTheFirstSocialContentOfAVisitIsShown) {
    auto teaserFriend = std::make_shared<FacebookFriendVO>();
    teaserFriend->name = "Carol";
    teaserFriend->imageUrlForId("100033");
    auto fromAlice = std::make_shared<SocialChallengeVO>();
    // The pointer leads into a temporary that lives until the end of this statement, so it can be
    // used during the call but not kept.
    fromAlice->gameData = SocialChallengeVO::socialChallengeForObject(
        &challenge(7, 1, "Alice", "OPPONENTCHALLENGED")["gameData"]);
    // The name is the one the social button is expected to carry for that kind of content.
    struct Show {
        std::string name;
        std::function<void(Widget&)> show;
    };
    const std::vector<Show> shows = {
        {SocialModel::SOCIAL_DEEPLINK_TYPE_CHALLENGE, [&](Widget& w) { w.showLastChallenge(fromAlice); }},
        {SocialModel::SOCIAL_DEEPLINK_TYPE_TEASER, [&](Widget& w) { w.showChallengeTeaser(teaserFriend); }},
        {Widget::FB_POST, [](Widget& w) { w.showInviteTeaser(); }},
    };
    auto home = visitWith(Bonus::None);
    for (const Show& first : shows) {
        SCOPED_TRACE(first.name);
        // Each kind gets its turn as the first on a new widget, since a widget that has shown
        // social content takes no other. The template texts are set before the first show, which
        // builds the body from them.
        auto w = std::make_shared<Widget>();
        w->socialHeaderText = "Speed Puzzle";
        w->socialChallengeText = "#name# challenged you";
        w->socialTeaserText = "Beat #name#";
        home->addChild(w);
        first.show(*w);
        ASSERT_TRUE(w->hasSocialContent() && w->socialButton() && w->socialBody());
        EXPECT_EQ(w->socialButton()->name(), first.name);
        EXPECT_EQ(w->socialButton()->x(), 340);
        EXPECT_EQ(w->socialButton()->y(), 210);
        const std::string body = w->socialBody()->text();
        const int children = w->numChildren();
        // All three are tried again, including the one already shown; text, button name and number
        // of children must stay as noted.
        for (const Show& later : shows) later.show(*w);
        EXPECT_EQ(w->socialBody()->text(), body);
        EXPECT_EQ(w->socialButton()->name(), first.name);
        EXPECT_EQ(w->numChildren(), children);
        // Takes the widget off home, so that the rounds do not pile up on it.
        w->removeFromParent(true);
    }
}

TEST_F(HomeWidgetTest, AFriendsChallengeWaitingForThePlayerIsShownWithTheChallengersPicture) {
    socialNetwork->loggedIn = true;
    auto home = visitWith(Bonus::None);
    auto& w = widget(home);
    EXPECT_FALSE(w.facebookButton()) << "a logged-in player first sees the spinner";
    signIn();
    // The player's own challenge and another's in a later status are passed over; of two
    // that wait for the player the first in the reply is shown.
    answerChallenges({challenge(1, 2, "Bob", "OPPONENTCHALLENGED"), challenge(2, 1, "Alice", "ACCEPTED"),
                      challenge(3, 3, "Carol", "OPPONENTCHALLENGED"), challenge(4, 1, "Alice", "OPPONENTCHALLENGED")});
    ASSERT_TRUE(w.hasSocialContent());
    EXPECT_FALSE(home->panelIndicator());
    EXPECT_EQ(w.socialHeader()->text(), "Speed Puzzle with friends");
    EXPECT_EQ(w.socialBody()->text(),
              "Carol has challenged you to a Speed Puzzle! Accept the challenge and show who's the fastest.");
    // This is the place while the picture is still loading; once it is shown the body moves to
    // 200.
    EXPECT_EQ(w.socialBody()->x(), 214);
    // A waiting challenge ends the chain, so the friends are not asked for.
    EXPECT_TRUE(std::find(socialNetwork->requests.begin(), socialNetwork->requests.end(), "me/friends") ==
                socialNetwork->requests.end());

    // The picture is the network's of the challenger at width 150; once shown the body
    // starts 20 pixels right of it.
    ASSERT_TRUE(w.socialPicture());
    // The id is that of the third challenge's initiator, "1000" followed by 3.
    const std::string url = DeploySettings::current().facebookGraphUrl + "10003/picture?width=150";
    // The image is twice as wide as it is shown. Were the body placed by the image's own 300
    // pixels it would start at 350 and not at 200.
    http->respondToUrl(url, test::completed(test::pngOf(300, 300)));
    drain();
    ASSERT_TRUE(w.socialPicture()->isLoaded());
    EXPECT_EQ(w.socialBody()->x(), 30 + 150 + 20);

    // Its button opens the current challenges in the library.
    tap(*w.socialButton());
    EXPECT_EQ(screenRequests, std::vector<std::string>{"categorie"});
    // The library learns what to open through this shared model, not through the screen request,
    // which names just the screen.
    auto social = context->injector().getInstance<SocialModel>();
    EXPECT_TRUE(social->deeplinkToSocialChallenges);
    EXPECT_EQ(social->deeplinkToSocialChallengeType, SocialModel::SOCIAL_DEEPLINK_TYPE_CHALLENGE);
}

TEST_F(HomeWidgetTest, WithoutAWaitingChallengeAFriendIsOfferedOrAnInvitation) {
    socialNetwork->loggedIn = true;
    auto home = visitWith(Bonus::None);
    // Set before the sign-in, because social content is composed once and does not follow a later
    // change of language.
    config->setLocale("nl");
    auto& w = widget(home);
    signIn();
    // The only challenge is the player's own, which does not count as waiting, so the chain goes
    // on to the friends.
    answerChallenges({challenge(1, 2, "Bob", "OPPONENTCHALLENGED")});
    EXPECT_FALSE(w.hasSocialContent());
    EXPECT_TRUE(home->panelIndicator()) << "waiting for the friends";
    // With a single friend there is no choice, so the exact text can be checked.
    answerFriends({"Dirk"});
    ASSERT_TRUE(w.hasSocialContent());
    EXPECT_FALSE(home->panelIndicator());
    EXPECT_EQ(w.socialBody()->text(),
              "Wie is de snelste puzzelaar, Dirk of jij? Daag Dirk nu uit voor een Speed Puzzle!");
    EXPECT_EQ(w.socialBody()->x(), 164);
    tap(*w.socialButton());
    EXPECT_EQ(screenRequests, std::vector<std::string>{"categorie"});
    EXPECT_EQ(context->injector().getInstance<SocialModel>()->deeplinkToSocialChallengeType,
              SocialModel::SOCIAL_DEEPLINK_TYPE_TEASER);

    // Over several visits every friend of a longer list is offered.
    std::set<std::string> offered;
    // Stops once all three have turned up. If the choice is an even random one, the chance that
    // forty visits miss one of them is below one in a million.
    for (int visit = 0; visit < 40 && offered.size() < 3; ++visit) {
        leave(home);
        home = visitHome();
        drain();
        signIn();
        answerChallenges({});
        answerFriends({"Anna", "Bert", "Cees"});
        const std::string text = widget(home).socialBody()->text();
        // "Wie is de snelste puzzelaar, " is 29 characters long and each name has four letters, so
        // this cuts out the friend. Another language or a name of another length would need other
        // numbers.
        offered.insert(text.substr(29, 4));
    }
    EXPECT_EQ(offered, (std::set<std::string>{"Anna", "Bert", "Cees"}));

    // No friend: the invitation, whose button opens the feed dialog and stays home.
    leave(home);
    home = visitHome();
    drain();
    signIn();
    answerChallenges({});
    answerFriends({});
    auto& invite = widget(home);
    ASSERT_TRUE(invite.hasSocialContent());
    EXPECT_EQ(invite.socialBody()->text(), Widget::inviteTexts("nl").body);
    EXPECT_EQ(invite.socialButton()->name(), Widget::FB_POST);
    EXPECT_FALSE(invite.socialPicture());
    // The teaser's tap has left an entry here, which would spoil the check that this tap requests
    // no screen.
    screenRequests.clear();
    tap(*invite.socialButton());
    ASSERT_EQ(socialNetwork->dialogs.size(), 1u);
    EXPECT_EQ(socialNetwork->dialogs[0].first, "feed");
    EXPECT_TRUE(screenRequests.empty());

    // A failing dialog afterwards leaves the invitation up.
    socialNetwork->emit({.type = Event::Type::DialogFailed, .errorCode = 2, .dialogType = "feed"});
    // Unlike a failed login, a failed dialog does not bring the connect content back.
    EXPECT_TRUE(invite.hasSocialContent());
    EXPECT_EQ(facebookButtons(invite), 0);
}

TEST_F(HomeWidgetTest, TheFacebookButtonLogsInOrOpensTheLibraryAndAFailureBringsTheConnectContentBack) {
    auto home = visitWith(Bonus::None);
    auto& w = widget(home);
    ASSERT_TRUE(w.facebookButton());
    tap(*w.facebookButton());
    EXPECT_EQ(socialNetwork->logins.size(), 1u);
    // The tap swaps the connect content for the spinner straight away, before the network has
    // answered.
    EXPECT_FALSE(w.facebookButton());
    ASSERT_TRUE(home->panelIndicator());
    bool traced = false;
    for (const auto& e : events()) traced |= e.name == "Social" && e.action == "Click on facebook connect button";
    EXPECT_TRUE(traced);

    socialNetwork->emit({.type = Event::Type::LoginFailed, .errorCode = 0});
    EXPECT_FALSE(home->panelIndicator());
    // Brought back by the failure, and just once.
    EXPECT_EQ(facebookButtons(w), 1);

    // Logged in to the network but refused by the backend: the connect content, whose
    // button then opens the library.
    leave(home);
    // Changed between the visits, so the new one starts with the sign-in instead of the connect
    // content.
    socialNetwork->loggedIn = true;
    home = visitHome();
    drain();
    socialNetwork->respond("me", R"({"id": "100022"})");
    answer("account/register", {{"response_code", 401}, {"error", {{"message", "refused"}}}});
    auto& refused = widget(home);
    ASSERT_EQ(facebookButtons(refused), 1);
    screenRequests.clear();
    tap(*refused.facebookButton());
    EXPECT_EQ(screenRequests, std::vector<std::string>{"categorie"});
    // Still the one login from the first half: with the network already signed in, the button goes
    // to the library instead.
    EXPECT_EQ(socialNetwork->logins.size(), 1u);
}

}  // namespace
}  // namespace tarvo::puzzle
