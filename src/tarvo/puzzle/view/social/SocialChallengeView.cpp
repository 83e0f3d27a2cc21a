/*
 * Shows a panel with a tab and a spinner, then swaps the spinner for a list once updateView() is
 * called. Each call builds a new list from the friends stored in the view, and a selection in it
 * comes back through onListChange() and goes out as startChallenge. The texts must be set before
 * build(), since the tab takes its title there.
 */
#include "tarvo/puzzle/view/social/SocialChallengeView.h"

#include <any>
#include <cmath>

#include "platform/controls/List.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/components/Tab.h"
#include "tarvo/puzzle/view/social/SocialChallengeItemRenderer.h"
#include "tarvo/puzzle/view/util/GraphicUtils.h"

namespace tarvo::puzzle {

namespace {

constexpr float kTabAboveHolder = 7;
constexpr float kSpinnerY = 180;

float stageWidth() { return static_cast<float>(AppConstants::APP_WIDTH); }

}  // namespace

void SocialChallengeView::build() {
    // The library adds the screen once; a second arrival keeps what is there.
    if (_built || isDisposed()) return;
    _built = true;
    _holder = GraphicUtils::createWhiteDiamondPatternedBackground(HOLDER_WIDTH, HOLDER_HEIGHT);
    // Centred on the stage width and rounded to a whole coordinate.
    _holder->setPosition(std::round((stageWidth() - HOLDER_WIDTH) / 2), HOLDER_Y);
    addChild(_holder);

    _tab = std::make_shared<Tab>(textTabChallengeAfriend);
    _tab->setPosition(std::round((stageWidth() - _tab->width()) / 2), HOLDER_Y - kTabAboveHolder);
    addChild(_tab);

    _spinner = std::make_shared<LoadIndicator>();
    _spinner->setPosition(std::round(stageWidth() / 3), kSpinnerY);
    addChild(_spinner);
    _spinner->show();
}

void SocialChallengeView::updateView() {
    if (isDisposed()) return;
    // An answer may come before the screen is built, and the list is placed relative to the
    // holder.
    if (!_built) build();
    // Only the latest answer is shown and heard.
    if (_list) std::exchange(_list, nullptr)->removeFromParent(true);
    _list = std::make_shared<platform::controls::List>(LIST_WIDTH, LIST_HEIGHT);
    _list->setPosition((_holder ? _holder->x() : 0) + LIST_X, (_holder ? _holder->y() : 0) + LIST_Y);
    _list->setHasElasticEdges(true);
    addChild(_list);
    removeSpinner();
    // The empty list stays in place, without rows or a change listener.
    if (friendsWhoHasInstalledTheApplication.empty()) return;
    _list->setItemRendererFactory([] { return std::make_shared<SocialChallengeItemRenderer>(); });
    // Each entry must hold exactly a shared_ptr<FacebookFriendVO>, because the row and
    // onListChange() cast to that type.
    std::vector<std::any> items(friendsWhoHasInstalledTheApplication.begin(), friendsWhoHasInstalledTheApplication.end());
    _list->setDataProvider(std::move(items));
    // Added after the data is set, so filling the list cannot be taken for a pick.
    _list->change.add([this] { onListChange(); }).release();
}

void SocialChallengeView::onListChange() {
    // A change that leaves nothing selected gives a null item and raises nothing.
    const auto* item = _list ? _list->selectedItem() : nullptr;
    const auto* friendVO = item ? std::any_cast<std::shared_ptr<FacebookFriendVO>>(item) : nullptr;
    if (friendVO && *friendVO) startChallenge.dispatch(*friendVO);
}

void SocialChallengeView::removeSpinner() {
    // The member is cleared before the spinner is disposed, so a second call finds nothing to do.
    if (_spinner) std::exchange(_spinner, nullptr)->dispose();
}

void SocialChallengeView::dispose() {
    if (isDisposed()) return;
    removeSpinner();
    if (_list) _list->dispose();
    SocialView::dispose();
}

}  // namespace tarvo::puzzle
