/*
 * Shows the library as one scrolling layer whose content is replaced as a whole: the overview of
 * set tiles, a grid of puzzle tiles or a social screen. Each change goes through
 * rebuildScrollLayer(), which disposes the old tiles, and is followed by code that fills the new
 * layer. Taps lead from listenForTaps() to openSet() or openPopup(), and what a popup decides
 * leaves through the view's signals. The fields filled from outside are read when a part is built,
 * so changing one does not alter what is already on screen. Logo, buttons, tab and knights lie
 * outside the layer and outlive its changes.
 */
#include "tarvo/puzzle/view/singleplayer/CategoryView.h"

#include <cmath>

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TextUtils.h"
#include "platform/display/TiledImage.h"
#include "platform/display/TouchEvent.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/SoundManager.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/enum/CategoryConstants.h"
#include "tarvo/puzzle/utils/PositionUtil.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/PopupOverlayView.h"
#include "tarvo/puzzle/view/components/Tab.h"
#include "tarvo/puzzle/view/components/Vignettes.h"
#include "tarvo/puzzle/view/puzzle/popup/NewPuzzlePopup.h"
#include "tarvo/puzzle/view/puzzle/popup/SavedPuzzlePopup.h"
#include "tarvo/puzzle/view/singleplayer/CategoryItemView.h"
#include "tarvo/puzzle/view/singleplayer/CategoryStyle.h"
#include "tarvo/puzzle/view/singleplayer/SetItemSocialView.h"
#include "tarvo/puzzle/view/singleplayer/SetItemView.h"
#include "tarvo/puzzle/view/social/SocialChallengePuzzlePopup.h"
#include "tarvo/puzzle/view/social/SocialChallengeView.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengesView.h"
#include "tarvo/puzzle/view/social/SocialView.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"
#include "tarvo/puzzle/model/services/SequentialImageLoader.h"

namespace tarvo::puzzle {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr float kSetTileY = 140;
constexpr float kSocialTileY = 550;
constexpr float kSocialTileWidth = 269;
// The grid's step is wider and higher than a tile: a column takes 270 for a tile of 227, which
// leaves 43 between neighbours.
constexpr float kGridX = 140, kGridY = 100, kGridColumnWidth = 270, kGridRowHeight = 360;
constexpr float kSpacerGap = 400;

float stageWidth() { return static_cast<float>(AppConstants::APP_WIDTH); }
float stageHeight() { return static_cast<float>(AppConstants::APP_HEIGHT); }

// A lambda rather than a function pointer, so that the position can be left to the default
// arguments.
const auto picture = [](const char* name) { return SetItemView::picture(name); };

std::string upper(const std::string& text) { return platform::display::TextUtils::toUpperUtf8(text); }

}  // namespace

// Makes just the backdrop, with a plain brown quad where the wood texture is missing. The rest
// waits for the stage, because it needs the texts and lists that are set after construction.
CategoryView::CategoryView() {
    if (auto wood = Assets::getTexture(AssetNameConstants::ATF_WOOD_PATTERN))
        _background = std::make_shared<platform::display::TiledImage>(wood, stageWidth(), stageHeight());
    else
        _background = std::make_shared<platform::display::Quad>(stageWidth(), stageHeight(), 0x6B4A2E);
    addChild(_background);
    _vignettes = std::make_shared<Vignettes>();
    addChild(_vignettes);
    GoogleAnalyticsService::TrackPage("Home/Overview/");
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

// Stores the list without redrawing. No list and an empty list look the same: the overview has no
// saved-games tile.
void CategoryView::setSavedGamesArray(std::optional<std::vector<std::shared_ptr<SelectedPuzzleVO>>> games) {
    _savedGames = std::move(games);
}

// Four columns reach to 140 + 3 * 270 + 227 = 1177, too wide for a stage of 1024; three end at
// 907.
int CategoryView::gridColumns(unsigned width) { return width == 1024 ? 3 : 4; }

// Only the first "#name#" is replaced: "Play with #name#" and "Kim" give "Play with Kim".
std::string CategoryView::challengeTitle(const std::string& titleTemplate, const std::string& name) {
    return TextUtil::replaceFirst(titleTemplate, "#name#", name);
}

void CategoryView::build() {
    // The view can join the stage more than once, but is built once, and not at all after
    // destroy().
    if (_built || _destroyed) return;
    _built = true;
    _currentState = 0;

    _scroller = std::make_shared<platform::controls::ScrollContainer>(stageWidth(), stageHeight());
    _scroller->setPosition(-20, 0);
    _scroller->setHasElasticEdges(true);
    // Placed directly above the vignettes, so the logo, the buttons and the tab added later stay
    // on top of the scrolling tiles.
    addChildAt(_scroller, getChildIndex(_vignettes.get()) + 1);
    rebuildScrollLayer();

    if (auto logoTexture = getTexture(AssetNameConstants::ATLAS_LOGO_PM)) {
        _logo = std::make_shared<Image>(logoTexture);
        _logo->setPosition(std::round((stageWidth() - _logo->width()) / 2), 10);
        addChild(_logo);
    }

    auto back = std::make_shared<LabelButton>(getTexture(AssetNameConstants::ATLAS_BUTTON_BACK));
    back->setScaleWhenDown(1);
    back->setLabel(btnTextBack, 33, 10, true, 17);
    back->setName(BACK);
    back->setPosition(static_cast<float>(PositionUtil::x(75)), -1);
    _backButton = back;
    addChild(_backButton);

    _homeButton = std::make_shared<platform::display::Button>(
        Assets::getTexture(AssetNameConstants::ATLAS_PUZZLE_MENU_HOME_LOGO_BTN));
    _homeButton->setName(HOME);
    _homeButton->setPosition(static_cast<float>(PositionUtil::x(16)), 4);
    addChild(_homeButton);

    buildOverview();

    _tab = std::make_shared<Tab>(upper(storeOverview));
    _tab->setPosition(stageWidth() - _tab->width(), -8);
    addChild(_tab);

    _overlay = std::make_shared<PopupOverlayView>();
    _connections += _overlay->closeSignal.add([this] { closePopup(); });

    // Comes last, because it needs the tiles from buildOverview() to search and the tab to
    // relabel.
    if (deeplinkToSocialChallenges) deepLinkToSocial();
}

// The new content is in the scroller before the old one is disposed, so the scroller does not hold
// a disposed child. Code that adds tiles must call this first; _content is null until then.
void CategoryView::rebuildScrollLayer() {
    disposeTiles();
    _content = std::make_shared<platform::display::Sprite>();
    if (auto old = _scroller->setContent(_content)) old->dispose();
}

void CategoryView::disposeTiles() {
    // Taps have a connection set of their own, so dropping them leaves the listeners of buttons
    // and popups alone. They go first, before the tiles they belong to.
    _tileConnections.disconnectAll();
    for (const auto& tile : _setItems) tile->dispose();
    for (const auto& tile : _puzzleItems) tile->dispose();
    _setItems.clear();
    _puzzleItems.clear();
    // The challenges tile was disposed with the others and the badge was its child, so here just
    // the references are let go.
    _challengesTile.reset();
    _badge.reset();
    if (_socialView) std::exchange(_socialView, nullptr)->dispose();
}

void CategoryView::buildOverview() {
    const float margin = static_cast<float>(PositionUtil::x(100));
    // The space left by three tiles and two margins is split over two gaps. With a stage of 1000,
    // tiles of 200 and a margin of 100, the gap is (1000 - 600 - 200) / 2 = 100 and the columns
    // start at 100, 400 and 700. The library keeps column 1 even when there are no saved games,
    // and column 0 is then empty.
    const float gap = std::trunc((stageWidth() - 3 * SetItemView::IMAGE_WIDTH - 2 * margin) / 2);
    auto column = [&](int c) { return static_cast<float>(c) * (SetItemView::IMAGE_WIDTH + gap) + margin; };

    if (_savedGames && !_savedGames->empty()) {
        auto tile = std::make_shared<SetItemView>(_savedGames->front()->puzzleItemVO, setTitleSavedGames,
                                                  static_cast<unsigned>(_savedGames->size()));
        addSetTile(tile, column(0), kSetTileY);
    }
    if (puzzleConfigVO) {
        auto items = puzzleConfigVO->unlockedPuzzles();
        if (!items.empty()) {
            // The first item and the count are read before the list is moved into the tile on the
            // next line. That list is also what tells openSet() that this is the library tile.
            auto tile = std::make_shared<SetItemView>(items.front(), setTitleLibrary, static_cast<unsigned>(items.size()));
            tile->puzzles = std::move(items);
            addSetTile(tile, column(1), kSetTileY);
        }
    }
    // Called before the social tiles are added, while the list holds just the tiles made from a
    // puzzle.
    SequentialImageLoader::loadSequentialItems(_setItems);

    auto challenges = std::make_shared<SetItemSocialView>(nullptr, textButtonCurrentChallenges,
                                                          AssetNameConstants::ATLAS_SOCIAL_BUTTON_ICON_TROPHY);
    challenges->socialType = SetItemSocialView::SOCIAL_SET_ITEM_TYPE_CHALLENGES;
    addSetTile(challenges, margin, kSocialTileY);
    _challengesTile = challenges;
    auto friendTile = std::make_shared<SetItemSocialView>(nullptr, textButtonChallengeAfriend,
                                                          AssetNameConstants::ATLAS_SOCIAL_BUTTON_ICON_GUY);
    friendTile->socialType = SetItemSocialView::SOCIAL_SET_ITEM_TYPE_CHALLENGE;
    addSetTile(friendTile, stageWidth() - margin - kSocialTileWidth, kSocialTileY);

    // Made once and kept: they are a child of the view, not of the layer, so openSet() hides them
    // and a later overview shows them again.
    if (!_knights) {
        _knights = picture(AssetNameConstants::ATLAS_KNIGHTS_IMAGE);
        if (_knights) {
            _knights->setTouchable(false);
            addChild(_knights);
        }
    }
    if (_knights) {
        _knights->setPosition(std::round((stageWidth() - _knights->width()) / 2), stageHeight() - 20 - _knights->height());
        _knights->setVisible(true);
    }
}

void CategoryView::addSetTile(const std::shared_ptr<SetItemView>& tile, float x, float y) {
    tile->setPosition(x, y);
    _content->addChild(tile);
    _setItems.push_back(tile);
    // The listener holds the tile weakly, so that it does not keep the tile alive by itself.
    std::weak_ptr<SetItemView> weak = tile;
    listenForTaps(tile, SET_TAP_LIMIT, [this, weak] {
        if (auto t = weak.lock()) openSet(t);
    });
}

// A touch counts as a tap when neither axis moved more than the limit between begin and end;
// otherwise it was a scroll. With a limit of 10, going from (100, 200) to (108, 210) is a tap,
// while ending at (108, 215) is not.
void CategoryView::listenForTaps(const std::shared_ptr<DisplayObject>& tile, float limit, std::function<void()> onTap) {
    DisplayObject* target = tile.get();
    _tileConnections += tile->addEventListener(TouchEvent::TOUCH, [this, target, limit, onTap](Event& e) {
        auto* touch = static_cast<TouchEvent&>(e).getTouch(target);
        if (!touch) return;
        const auto at = touch->globalLocation();
        if (touch->phase() == TouchPhase::BEGAN) {
            _touchBeganX = static_cast<int>(at.x);
            _touchBeganY = static_cast<int>(at.y);
        } else if (touch->phase() == TouchPhase::ENDED) {
            if (std::abs(at.x - float(_touchBeganX)) > limit || std::abs(at.y - float(_touchBeganY)) > limit) return;
            // The action may replace the whole layer and so dispose this tile and drop this
            // listener; for that reason nothing captured is used after it.
            onTap();
            SoundManager::playClickSound();
        }
    });
}

std::shared_ptr<SetItemView> CategoryView::setItem(const std::string& title) const {
    for (const auto& tile : _setItems)
        if (tile->titleTxt == title) return tile;
    return nullptr;
}

void CategoryView::setTabText(const std::string& text) {
    if (_tab) _tab->setLabel(upper(text));
}

// The kind of tile is told by what it carries: a puzzle list means the library, isSocial a social
// set, and neither means the saved games.
void CategoryView::openSet(const std::shared_ptr<SetItemView>& tile) {
    // Remembered before the login check, so that continueSocialCall() can open this same set after
    // a login.
    _activeSetItem = tile;
    _currentState = 1;
    if (_knights) _knights->setVisible(false);
    setTabText(tile->titleTxt);
    if (tile->puzzles) {
        // A copy: the grid replaces the tile that holds the list.
        const auto items = *tile->puzzles;
        showPuzzleGrid(items);
        GoogleAnalyticsService::TrackEvent("Overview", "Show available puzzles");
        GoogleAnalyticsService::TrackPage("Home/Overview/MyPuzzles/");
    } else if (tile->isSocial) {
        if (!loggedIn) {
            // Returns with the tiles still in place; the layer is not rebuilt until the social
            // screen can open.
            socialNotLoggedInSignal.dispatch();
            return;
        }
        openSocialScreen(tile->socialType);
        GoogleAnalyticsService::TrackEvent("Overview", "Show social content");
    } else {
        showSavedGamesGrid();
        GoogleAnalyticsService::TrackEvent("Overview", "Show saved games content");
        GoogleAnalyticsService::TrackPage("Home/Overview/SavedGames/");
    }
}

// The two type names differ by one letter: CHALLENGE is the screen for choosing a friend, and any
// other value opens the current challenges. Invitations can come from both, a new challenge just
// from the first.
void CategoryView::openSocialScreen(const std::string& socialType) {
    rebuildScrollLayer();
    if (socialType == SetItemSocialView::SOCIAL_SET_ITEM_TYPE_CHALLENGE) {
        auto challenge = std::make_shared<SocialChallengeView>();
        _connections += challenge->startChallenge.add([this](std::shared_ptr<FacebookFriendVO> friendVO) {
            openChallengePopup(std::move(friendVO));
        });
        _socialView = challenge;
    } else {
        _socialView = std::make_shared<SocialCurrentChallengesView>();
    }
    _socialView->setName(socialType);
    _connections += _socialView->startInvite.add(
        [this](std::shared_ptr<FacebookFriendVO> friendVO) { inviteFacebookFriendSignal.dispatch(std::move(friendVO)); });
    if (socialType == SetItemSocialView::SOCIAL_SET_ITEM_TYPE_CHALLENGE)
        GoogleAnalyticsService::TrackPage("Home/Overview/Social/ChallengeFriend");
    else
        GoogleAnalyticsService::TrackPage("Home/Overview/Social/Challenges");
    _content->addChild(_socialView);
}

void CategoryView::continueSocialCall() {
    // Does nothing if no set was tapped or the last one was not social, so a login that comes from
    // elsewhere does not move the screen.
    if (_activeSetItem && _activeSetItem->isSocial) openSet(_activeSetItem);
}

void CategoryView::deepLinkToSocial() {
    // The names cross here: the deep link's CHALLENGE type opens the tile of CHALLENGES, the
    // current ones, and any other type opens the tile for challenging a friend. It goes through
    // openSet(), so the login check applies as it does to a tap.
    const bool challenges = deeplinkToSocialChallengeType == SOCIAL_DEEPLINK_TYPE_CHALLENGE;
    const char* type = challenges ? SetItemSocialView::SOCIAL_SET_ITEM_TYPE_CHALLENGES
                                  : SetItemSocialView::SOCIAL_SET_ITEM_TYPE_CHALLENGE;
    for (const auto& tile : _setItems)
        if (tile->isSocial && tile->socialType == type) return openSet(tile);
}

void CategoryView::addGridTile(const std::shared_ptr<CategoryItemView>& tile, std::size_t index, bool spacer) {
    const int columns = gridColumns(AppConstants::APP_WIDTH);
    // Fills rows from the left. With four columns, index 5 is column 1 of row 1, at x = 140 + 270
    // = 410 and y = 100 + 360 = 460.
    const auto column = static_cast<float>(index % static_cast<std::size_t>(columns));
    const auto row = static_cast<float>(index / static_cast<std::size_t>(columns));
    tile->setPosition(kGridX + kGridColumnWidth * column, kGridY + kGridRowHeight * row);
    _content->addChild(tile);
    _puzzleItems.push_back(tile);
    std::weak_ptr<CategoryItemView> weak = tile;
    listenForTaps(tile, PUZZLE_TAP_LIMIT, [this, weak] {
        if (auto t = weak.lock()) openPopup(t->selectPuzzleVO);
    });
    if (spacer) addSpacer(tile->y() + kSpacerGap);
}

// An unseen square that lengthens the content so the last row can scroll clear of the edge. Below
// a row at 460 it stands at 860 and ends at 900. It takes no touches, so it does not block a tile.
void CategoryView::addSpacer(float y) {
    auto spacer = std::make_shared<platform::display::Quad>(40, 40, 0x000000);
    spacer->setAlpha(0);
    spacer->setTouchable(false);
    spacer->setName("spacer");
    spacer->setPosition(kGridX, y);
    _content->addChild(spacer);
}

void CategoryView::showPuzzleGrid(const PuzzleConfigVO::Items& items) {
    rebuildScrollLayer();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto tile = std::make_shared<CategoryItemView>(items[i], locale, nullptr, noInternetText);
        // A new record with just the puzzle set here, so that openPopup() offers a new game and
        // not a saved one.
        auto record = std::make_shared<SelectedPuzzleVO>();
        record->puzzleItemVO = items[i];
        tile->selectPuzzleVO = record;
        addGridTile(tile, i, false);
    }
    if (!_puzzleItems.empty()) addSpacer(_puzzleItems.back()->y() + kSpacerGap);
    loadPuzzlePreviews();
}

void CategoryView::showSavedGamesGrid() {
    rebuildScrollLayer();
    std::size_t index = 0;
    if (_savedGames)
        for (const auto& game : *_savedGames) {
            // A skipped entry does not advance the index, so the grid has no holes: if the second
            // of three games has no puzzle, the third takes place 1.
            if (!game || !game->puzzleItemVO) continue;
            auto tile = std::make_shared<CategoryItemView>(game->puzzleItemVO, locale, game, noInternetText);
            tile->selectPuzzleVO = game;
            addGridTile(tile, index++, true);
        }
    // With nothing to show, for example after the last game was deleted, the overview comes back
    // instead of an empty grid.
    if (_puzzleItems.empty()) return goBackToSets();
    loadPuzzlePreviews();
}

void CategoryView::loadPuzzlePreviews() { SequentialImageLoader::loadSequentialItems(_puzzleItems); }

void CategoryView::goBackToSets() {
    _currentState = 0;
    setTabText(storeOverview);
    rebuildScrollLayer();
    buildOverview();
}

void CategoryView::addNotification(int badge) {
    // An answer that arrives while a set is open finds no tile and is dropped.
    if (!_challengesTile) return;
    if (_badge) _badge->removeFromParent(true);
    _badge = std::make_shared<platform::display::Sprite>();
    _badge->setTouchable(false);
    auto circle = picture(AssetNameConstants::ATLAS_NOTIFICATION_CIRCLE);
    // The face sets the tile's width; the title's box reaches past it.
    auto* social = dynamic_cast<SetItemSocialView*>(_challengesTile.get());
    // With a face 269 wide, the circle is at x = 231 and y = -14. A badge of 7 gets size 18 at
    // (243, -8); a badge of 12 gets size 14 at (239, -6), so that two digits fit the circle.
    const float width = social && social->face() ? social->face()->width() : _challengesTile->width();
    const float x = width - 38, y = -14;
    if (circle) {
        circle->setPosition(x, y);
        _badge->addChild(circle);
    }
    auto label = TitleUtil::createPuzzleLabel(std::to_string(badge));
    const bool small = badge < 10;
    label->setFontSize(small ? 18 : 14);
    label->setPosition(x + (small ? 12 : 8), y + (small ? 6 : 8));
    _badge->addChild(label);
    _challengesTile->addChild(_badge);
}

void CategoryView::removeCurrentSocialShizzle() {
    // The field is emptied first, so a later disposeTiles() does not dispose the same screen
    // again.
    if (_socialView) std::exchange(_socialView, nullptr)->removeFromParent(true);
}

// The id is not needed: the grid is rebuilt from _savedGames, which must already hold the new
// list. The popup closes first because it belongs to the game in question. If the delete failed,
// the game is still in the list and its tile appears again.
void CategoryView::removeSavedGameFromScrollview(const std::string&) {
    closePopup();
    showSavedGamesGrid();
}

void CategoryView::updateView(std::shared_ptr<PuzzleConfigVO> catalogue) { puzzleConfigVO = std::move(catalogue); }

void CategoryView::openPopup(const std::shared_ptr<SelectedPuzzleVO>& record) {
    if (!record || !record->puzzleItemVO) return;
    const auto& item = *record->puzzleItemVO;
    const bool tesmar = item.category == CategoryConstants::TESMAR;
    const bool brisel = item.category == CategoryConstants::BRISEL;
    std::shared_ptr<PopupBase> popup;
    // What makes a game a saved one is a state with a time. A record whose state has an empty time
    // gets the new-game popup.
    if (record->stateVO && !record->stateVO->time.empty()) {
        auto saved = std::make_shared<SavedPuzzlePopup>(record);
        saved->deleteConfirmText = deleteConfirmationText;
        saved->tagline = tesmar ? taglineTesmar : brisel ? taglineBrisel : taglineCorvel;
        saved->yesText = yesText;
        saved->noText = noText;
        saved->deleteText = deleteText;
        saved->continueText = continueText;
        _connections += saved->playButtonClicked.add(
            [this](std::shared_ptr<SelectedPuzzleVO> game) { newPlayGameSignal.dispatch(std::move(game)); });
        _connections += saved->deletePuzzle.add(
            [this](std::shared_ptr<SelectedPuzzleVO> game) { requestDeletionSignal.dispatch(game->id()); });
        popup = saved;
    } else {
        auto fresh = std::make_shared<NewPuzzlePopup>(record, borderSnappingText, startPuzzle, rotationText, noInternetText);
        // Corvel's text also serves for any category that is neither tesmar nor brisel.
        fresh->conceptExplanationText = tesmar   ? conceptExplanationTextTesmar
                                        : brisel ? conceptExplanationTextBrisel
                                                 : conceptExplanationTextCorvel;
        // The count last picked, so the next new popup starts from it.
        fresh->difficulty = difficulty;
        _connections += fresh->playButtonClicked.add(
            [this](std::shared_ptr<SelectedPuzzleVO> game) { newPlayGameSignal.dispatch(std::move(game)); });
        popup = fresh;
    }
    popup->titleString = CategoryStyle::title(item, locale);
    popup->tabColor = CategoryStyle::tabColor(item);
    showPopup(popup);
}

void CategoryView::openChallengePopup(std::shared_ptr<FacebookFriendVO> friendVO) {
    // The popup shows a puzzle at once: without a playable one there is nothing to offer.
    auto puzzles = puzzleConfigVO ? puzzleConfigVO->unlockedPuzzles() : PuzzleConfigVO::Items{};
    if (!friendVO || puzzles.empty()) return;
    // Copied now, because friendVO is moved into the popup on the next line and is needed again
    // for the title.
    const std::string name = friendVO->name;
    auto popup = std::make_shared<SocialChallengePuzzlePopup>(std::move(puzzles), std::move(friendVO),
                                                              borderSnappingText, startPuzzle);
    popup->titleString = challengeTitle(textSocialChallengePopup, name);
    _connections += popup->playButtonClicked.add(
        [this](std::shared_ptr<SelectedPuzzleVO> game) { newSocialGameSignal.dispatch(std::move(game)); });
    showPopup(popup);
}

void CategoryView::showPopup(const std::shared_ptr<PopupBase>& popup) {
    // Must run before the new popup is added: it empties the overlay, and would take the new one
    // with it.
    closePopup();
    popup->setPosition(std::round((stageWidth() - float(popup->POPUP_WIDTH)) / 2),
                       std::round((stageHeight() - float(popup->POPUP_HEIGHT)) / 2));
    _connections += popup->closeSignal.add([this] { closePopup(); });
    _popup = popup;
    _overlay->addChild(popup);
    // Added last, so the overlay lies above everything else in the view.
    addChild(_overlay);
}

void CategoryView::closePopup() {
    _popup.reset();
    if (!_overlay) return;
    _overlay->clean();
    // Taken off the view but not disposed, since the same overlay serves the next popup.
    _overlay->removeFromParent();
}

// Leaves an empty layer, not a destroyed view: the overview or a grid can still be built into it.
// Before the build there is no scroller, so then just the tile lists are cleared.
void CategoryView::clean() {
    if (_scroller) rebuildScrollLayer();
    else disposeTiles();
    closePopup();
}

void CategoryView::destroy() {
    if (_destroyed) return;
    // Also keeps build() from running if the view joins a stage afterwards.
    _destroyed = true;
    dispose();
}

void CategoryView::dispose() {
    if (isDisposed()) return;
    // Disconnected first, so that no signal sent during the teardown calls back into a view that
    // is half gone.
    _connections.disconnectAll();
    _savedGames.reset();
    disposeTiles();
    if (_vignettes) _vignettes->destroy();
    if (_knights) _knights->dispose();
    if (_logo) _logo->dispose();
    if (_scroller) _scroller->dispose();
    // Disposed by hand because the overlay is a child of the view just while a popup is open; at
    // other times the base class would not reach it.
    if (_overlay) {
        _overlay->clean();
        _overlay->dispose();
    }
    ScreenView::dispose();
}

}  // namespace tarvo::puzzle
