#pragma once

#include <memory>
#include <string>

#include "tarvo/puzzle/enum/SocialConstants.h"
#include "tarvo/puzzle/view/singleplayer/SetItemView.h"

namespace tarvo::puzzle {

// The large social tile: an icon and a title on the face picture, whose width is the
// tile's. It has no preview, so it never reports a loaded image.
class SetItemSocialView : public SetItemView {
public:
    static constexpr const char* SOCIAL_SET_ITEM_TYPE_CHALLENGES = SocialConstants::SOCIAL_SET_ITEM_TYPE_CHALLENGES;
    static constexpr const char* SOCIAL_SET_ITEM_TYPE_CHALLENGE = SocialConstants::SOCIAL_SET_ITEM_TYPE_CHALLENGE;

    // The item is not used: the tile shows no preview and no count.
    SetItemSocialView(std::shared_ptr<PuzzleItemVO> item, std::string title, std::string iconName);

    void dispose() override;

    const std::shared_ptr<platform::display::Image>& face() const { return _face; }
    const std::shared_ptr<platform::display::Image>& icon() const { return _icon; }

protected:
    void build() override;

private:
    std::string _iconName;
    std::shared_ptr<platform::display::Image> _face, _icon;
};

}  // namespace tarvo::puzzle
