#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dorn/display/ScreenView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/enum/SocialConstants.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

namespace platform::controls {
class ScrollContainer;
}

namespace tarvo::puzzle {

class CategoryItemView;
class PopupBase;
class PopupOverlayView;
class SetItemView;
class SocialView;
class Tab;
class Vignettes;

// The puzzle library ("categorie"). In the overview (state 0) it shows the set tiles:
// the saved games (when there are any), the puzzles of the library (when there are
// any) and the two social sets. Inside a set (state 1) it shows the grid of the puzzle
// or saved-game tiles, or a social screen. A tapped puzzle tile opens the new-game or
// saved-game popup in the screen's one dim overlay. The view only shows and reports:
// its mediator fills the fields below before it builds, hears its signals and the
// bubbling "triggered" of its buttons ("back", "home" and the popups' own) and
// "onLevelEvent" of the popups' piece counts, and makes every move to another screen.
class CategoryView : public dorn::display::ScreenView {
public:
    static constexpr const char* BACK = "back";
    static constexpr const char* HOME = "home";
    static constexpr const char* SOCIAL_DEEPLINK_TYPE_CHALLENGE = SocialConstants::SOCIAL_DEEPLINK_TYPE_CHALLENGE;
    static constexpr const char* SOCIAL_DEEPLINK_TYPE_TEASER = SocialConstants::SOCIAL_DEEPLINK_TYPE_TEASER;
    // A move along x or y of more than this between touch and release is a swipe.
    static constexpr float SET_TAP_LIMIT = 8;
    static constexpr float PUZZLE_TAP_LIMIT = 10;

    CategoryView();

    // Set by the mediator before the view joins the stage.
    std::string locale;
    std::shared_ptr<PuzzleConfigVO> puzzleConfigVO;
    std::string difficulty;
    std::string btnTextBack, storeOverview, setTitleSavedGames, setTitleLibrary;
    std::string textButtonCurrentChallenges, textButtonChallengeAfriend, textSocialChallengePopup;
    std::string startPuzzle, borderSnappingText, rotationText, noInternetText;
    std::string deleteConfirmationText, yesText, noText, deleteText, continueText;
    std::string conceptExplanationTextCorvel, conceptExplanationTextTesmar, conceptExplanationTextBrisel;
    std::string taglineCorvel, taglineTesmar, taglineBrisel;
    bool loggedIn = false;
    bool deeplinkToSocialChallenges = false;
    std::string deeplinkToSocialChallengeType;

    // The saved games in Config's order; none when there is no save folder.
    void setSavedGamesArray(std::optional<std::vector<std::shared_ptr<SelectedPuzzleVO>>> games);
    // 0 in the overview, 1 inside a set.
    unsigned currentState() const { return _currentState; }

    platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> newPlayGameSignal;
    platform::wiring::Signal<std::shared_ptr<SelectedPuzzleVO>> newSocialGameSignal;
    platform::wiring::Signal<std::string> requestDeletionSignal;
    platform::wiring::Signal<> socialNotLoggedInSignal;
    platform::wiring::Signal<std::shared_ptr<FacebookFriendVO>> inviteFacebookFriendSignal;

    // Before every move to another screen: disposes every tile and the social view and
    // takes the popups and their overlay away.
    void clean();
    void goBackToSets();
    // Opens the social set last tapped (after a login on demand).
    void continueSocialCall();
    // The number on the current-challenges tile.
    void addNotification(int badge);
    void removeCurrentSocialShizzle();
    // Closes the popup and shows the saved games again (the overview when none is left).
    void removeSavedGameFromScrollview(const std::string& id);
    // The catalogue for the next build of the overview or a set.
    void updateView(std::shared_ptr<PuzzleConfigVO> catalogue);
    void deepLinkToSocial();

    void destroy() override;
    void dispose() override;

    // The challenge popup's title: the first "#name#" of the template becomes the name.
    static std::string challengeTitle(const std::string& titleTemplate, const std::string& name);
    // The grid's columns for the stage width: 3 on a 1024-wide stage, else 4.
    static int gridColumns(unsigned stageWidth);

    // The built parts (tests and play scripts).
    const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return _scroller; }
    const std::vector<std::shared_ptr<SetItemView>>& setItems() const { return _setItems; }
    const std::vector<std::shared_ptr<CategoryItemView>>& puzzleItems() const { return _puzzleItems; }
    std::shared_ptr<SetItemView> setItem(const std::string& title) const;
    const std::shared_ptr<Tab>& tab() const { return _tab; }
    const std::shared_ptr<PopupOverlayView>& popupOverlay() const { return _overlay; }
    const std::shared_ptr<PopupBase>& popup() const { return _popup; }
    const std::shared_ptr<platform::display::Image>& knights() const { return _knights; }
    const std::shared_ptr<platform::display::Sprite>& badge() const { return _badge; }
    const std::shared_ptr<platform::display::Button>& backButton() const { return _backButton; }
    const std::shared_ptr<platform::display::Button>& homeButton() const { return _homeButton; }
    // The social screen's place in the scroll content while a social set is open.
    const std::shared_ptr<SocialView>& socialView() const { return _socialView; }

private:
    void build();
    void rebuildScrollLayer();
    void buildOverview();
    void addSetTile(const std::shared_ptr<SetItemView>& tile, float x, float y);
    void openSet(const std::shared_ptr<SetItemView>& tile);
    void openSocialScreen(const std::string& socialType);
    void showPuzzleGrid(const PuzzleConfigVO::Items& items);
    void showSavedGamesGrid();
    void addGridTile(const std::shared_ptr<CategoryItemView>& tile, std::size_t index, bool spacer);
    void addSpacer(float y);
    void loadPuzzlePreviews();
    void openPopup(const std::shared_ptr<SelectedPuzzleVO>& record);
    void openChallengePopup(std::shared_ptr<FacebookFriendVO> friendVO);
    void showPopup(const std::shared_ptr<PopupBase>& popup);
    void closePopup();
    void disposeTiles();
    // Tells a tap from a swipe on a tile; a tap runs `onTap` and clicks.
    void listenForTaps(const std::shared_ptr<platform::display::DisplayObject>& tile, float limit,
                       std::function<void()> onTap);
    void setTabText(const std::string& text);

    std::optional<std::vector<std::shared_ptr<SelectedPuzzleVO>>> _savedGames;
    unsigned _currentState = 0;
    bool _built = false, _destroyed = false;

    std::shared_ptr<Vignettes> _vignettes;
    std::shared_ptr<platform::display::DisplayObject> _background;
    std::shared_ptr<platform::controls::ScrollContainer> _scroller;
    // The scroller's content, new at every rebuild.
    std::shared_ptr<platform::display::Sprite> _content;
    std::shared_ptr<platform::display::Image> _logo, _knights;
    std::shared_ptr<platform::display::Button> _backButton, _homeButton;
    std::shared_ptr<Tab> _tab;
    std::vector<std::shared_ptr<SetItemView>> _setItems;
    std::vector<std::shared_ptr<CategoryItemView>> _puzzleItems;
    std::shared_ptr<SetItemView> _activeSetItem, _challengesTile;
    std::shared_ptr<platform::display::Sprite> _badge;
    std::shared_ptr<SocialView> _socialView;
    std::shared_ptr<PopupOverlayView> _overlay;
    std::shared_ptr<PopupBase> _popup;
    // Where the finger touched a tile, in whole stage pixels; one for all tiles.
    int _touchBeganX = 0, _touchBeganY = 0;
    // Each tile's touch listener, dropped with the tiles.
    platform::wiring::ConnectionSet _tileConnections;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
