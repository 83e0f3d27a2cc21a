#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/PixelMaskSprite.h"
#include "tarvo/puzzle/view/social/SocialView.h"

namespace platform::controls {
class List;
}

namespace tarvo::puzzle {

class LoadIndicator;
class Tab;

// Challenge a friend: the player's friends, one row each, in a white panel under a tab.
// A spinner turns until the mediator hands over the friends; a friend picked in the list
// is raised as startChallenge. With no friends the panel stays empty.
class SocialChallengeView : public SocialView {
public:
    static constexpr float HOLDER_WIDTH = 440, HOLDER_HEIGHT = 570, HOLDER_Y = 130;
    static constexpr float LIST_WIDTH = 400, LIST_HEIGHT = 470, LIST_X = 40, LIST_Y = 80;

    // Set by the mediator.
    std::vector<std::shared_ptr<FacebookFriendVO>> friendsWhoHasInstalledTheApplication;
    std::string textTabChallengeAfriend;
    std::string textTabInviteAfriend;

    // Shows friendsWhoHasInstalledTheApplication in a new list in place of any earlier one.
    void updateView();

    void dispose() override;

    // The built parts (tests and play scripts); null before they exist.
    const std::shared_ptr<platform::display::PixelMaskSprite>& holder() const { return _holder; }
    const std::shared_ptr<Tab>& tab() const { return _tab; }
    const std::shared_ptr<LoadIndicator>& spinner() const { return _spinner; }
    const std::shared_ptr<platform::controls::List>& list() const { return _list; }

protected:
    void build() override;

private:
    void removeSpinner();
    void onListChange();

    bool _built = false;
    std::shared_ptr<platform::display::PixelMaskSprite> _holder;
    std::shared_ptr<Tab> _tab;
    std::shared_ptr<LoadIndicator> _spinner;
    std::shared_ptr<platform::controls::List> _list;
};

}  // namespace tarvo::puzzle
