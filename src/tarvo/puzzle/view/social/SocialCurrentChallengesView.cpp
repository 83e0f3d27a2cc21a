#include "tarvo/puzzle/view/social/SocialCurrentChallengesView.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "platform/display/Event.h"
#include "platform/display/TextUtils.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/components/Tab.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengeItemRenderer.h"
#include "tarvo/puzzle/view/util/GraphicUtils.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using Row = SocialCurrentChallengeItemRenderer;

namespace {

// The tab hangs in the panel's top, at the height of the other social screen's tab, where
// the library's logo leaves it clear.
constexpr float kTabY = 123, kListX = 60, kListY = 80;
constexpr float kEmptyWidth = 700, kEmptyHeight = 34, kEmptySize = 20;
constexpr std::uint32_t kEmptyColor = 0xBD1335;

}  // namespace

SocialCurrentChallengesView::SocialCurrentChallengesView() = default;

void SocialCurrentChallengesView::build() {
    if (_built || isDisposed()) return;
    _built = true;
    _panel = GraphicUtils::createWhiteDiamondPatternedBackground(PANEL_WIDTH, PANEL_HEIGHT);
    _panel->setPosition(std::round((static_cast<float>(AppConstants::APP_WIDTH) - PANEL_WIDTH) / 2), PANEL_Y);
    addChild(_panel);

    _tab = std::make_shared<Tab>(platform::display::TextUtils::toUpperUtf8(tabText));
    _tab->setPosition(std::round(_panel->x() + (PANEL_WIDTH - _tab->width()) / 2), kTabY);
    addChild(_tab);

    _spinner = std::make_shared<LoadIndicator>();
    // Centred on the stage, wherever the library's scroller has put this view.
    const auto centre = globalToLocal({static_cast<float>(AppConstants::APP_WIDTH) / 2,
                                       static_cast<float>(AppConstants::APP_HEIGHT) / 2});
    _spinner->setPosition(centre.x, centre.y);
    addChild(_spinner);
    _spinner->show();
}

void SocialCurrentChallengesView::removeShown() {
    _listConnections.disconnectAll();
    if (_list) std::exchange(_list, nullptr)->removeFromParent(true);
    if (_emptyText) std::exchange(_emptyText, nullptr)->removeFromParent(true);
}

void SocialCurrentChallengesView::hideSpinner() {
    if (_spinner) std::exchange(_spinner, nullptr)->hide();
}

void SocialCurrentChallengesView::updateView(std::vector<std::shared_ptr<SocialChallengeVO>> challenges) {
    if (isDisposed()) return;
    removeShown();
    _challenges = std::move(challenges);
    hideSpinner();
    const float x = (_panel ? _panel->x() : 0) + kListX, y = (_panel ? _panel->y() : 0) + kListY;
    if (_challenges.empty()) {
        _emptyText = TitleUtil::makeField(txtNoChallenges, "UbuntuBold", kEmptySize, kEmptyColor, kEmptyWidth,
                                          kEmptyHeight, false);
        _emptyText->setPosition(x + (LIST_WIDTH - kEmptyWidth) / 2, y);
        addChild(_emptyText);
        return;
    }
    _list = std::make_shared<platform::controls::List>(LIST_WIDTH, LIST_HEIGHT);
    _list->setHasElasticEdges(true);
    _list->setPosition(x, y);
    _list->setItemRendererFactory([] { return std::make_shared<Row>(); });
    std::vector<std::any> items(_challenges.begin(), _challenges.end());
    _list->setDataProvider(std::move(items));
    _listConnections += _list->addEventListener(Row::SELECT, [this](Event& e) { onSelect(e); });
    addChild(_list);
}

void SocialCurrentChallengesView::onSelect(Event& event) {
    event.stopPropagation();
    const auto* selection = std::any_cast<Row::Selection>(&event.data());
    if (!selection || selection->index >= _challenges.size()) return;
    const auto challenge = _challenges[selection->index];
    // The answer may rebuild the list in the middle of this.
    auto alive = shared_from_this();
    if (selection->button == Row::CONTINUE) {
        continueChallenge.dispatch(challenge);
        GoogleAnalyticsService::TrackEvent("Puzzle/Social/Challenge Response", "Continue");
    } else if (selection->button == Row::ACCEPT) {
        acceptChallenge.dispatch(challenge);
        GoogleAnalyticsService::TrackEvent("Puzzle/Social/Challenge Response", "Accept");
    } else if (selection->button == Row::DECLINE) {
        declineChallenge.dispatch(challenge);
        GoogleAnalyticsService::TrackEvent("Puzzle/Social/Challenge Response", "Decline");
    }
}

void SocialCurrentChallengesView::rebuildList(const std::shared_ptr<SocialChallengeVO>& challenge) {
    if (!challenge) return;
    auto rest = _challenges;
    std::erase_if(rest, [&](const auto& c) { return c && c->challengeId == challenge->challengeId; });
    updateView(std::move(rest));
}

void SocialCurrentChallengesView::dispose() {
    if (isDisposed()) return;
    removeShown();
    if (_spinner) std::exchange(_spinner, nullptr)->dispose();
    if (_tab) std::exchange(_tab, nullptr)->removeFromParent(true);
    if (_panel) std::exchange(_panel, nullptr)->removeFromParent(true);
    continueChallenge.removeAll();
    acceptChallenge.removeAll();
    declineChallenge.removeAll();
    _challenges.clear();
    SocialView::dispose();
}

}  // namespace tarvo::puzzle
