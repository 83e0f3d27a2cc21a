#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/List.h"
#include "platform/display/PixelMaskSprite.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/view/social/SocialView.h"

namespace tarvo::puzzle {

class LoadIndicator;
class Tab;

// The player's challenges on a patterned panel under a title tab: a spinner until the
// first list arrives, then one row per challenge or the no-challenges text. A row's
// buttons raise the signals below with the row's challenge.
class SocialCurrentChallengesView : public SocialView {
public:
    static constexpr float PANEL_WIDTH = 930, PANEL_HEIGHT = 570, PANEL_Y = 100;
    static constexpr float LIST_WIDTH = 800, LIST_HEIGHT = 470;

    SocialCurrentChallengesView();

    // Set by the mediator before the view joins the stage.
    std::string tabText;
    std::string txtNoChallenges;

    platform::wiring::Signal<std::shared_ptr<SocialChallengeVO>> continueChallenge;
    platform::wiring::Signal<std::shared_ptr<SocialChallengeVO>> acceptChallenge;
    platform::wiring::Signal<std::shared_ptr<SocialChallengeVO>> declineChallenge;

    // Shows these challenges in this order, in place of what an earlier call showed.
    void updateView(std::vector<std::shared_ptr<SocialChallengeVO>> challenges);
    // Drops the rows of that challenge (same challengeId) and shows the rest.
    void rebuildList(const std::shared_ptr<SocialChallengeVO>& challenge);

    const std::vector<std::shared_ptr<SocialChallengeVO>>& challenges() const { return _challenges; }

    void dispose() override;

    // The built parts (tests and play scripts): null when not shown.
    const std::shared_ptr<platform::controls::List>& list() const { return _list; }
    const std::shared_ptr<platform::display::TextField>& emptyText() const { return _emptyText; }
    const std::shared_ptr<LoadIndicator>& spinner() const { return _spinner; }
    const std::shared_ptr<Tab>& tab() const { return _tab; }
    const std::shared_ptr<platform::display::PixelMaskSprite>& panel() const { return _panel; }

protected:
    void build() override;

private:
    void removeShown();
    void hideSpinner();
    void onSelect(platform::display::Event& event);

    bool _built = false;
    std::vector<std::shared_ptr<SocialChallengeVO>> _challenges;
    std::shared_ptr<platform::display::PixelMaskSprite> _panel;
    std::shared_ptr<Tab> _tab;
    std::shared_ptr<LoadIndicator> _spinner;
    std::shared_ptr<platform::controls::List> _list;
    std::shared_ptr<platform::display::TextField> _emptyText;
    platform::wiring::ConnectionSet _listConnections;
};

}  // namespace tarvo::puzzle
