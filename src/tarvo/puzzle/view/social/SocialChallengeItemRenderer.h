#pragma once

#include <memory>

#include "platform/controls/List.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"

namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

class ImageLoader;

// One friend of the challenge list: the friend's picture in a white frame and the name.
// A tap that begins and ends on the row selects it (with the click sound) unless it is
// selected already; a scroll of the list or the row leaving the stage cancels the tap.
class SocialChallengeItemRenderer : public platform::controls::ListItemRenderer {
public:
    static constexpr float WIDTH = 360, HEIGHT = 70;
    static constexpr float PICTURE_SIZE = 50;
    static constexpr float FADE_SECONDS = 0.25f;

    SocialChallengeItemRenderer();

    // The row's friend; null without one.
    std::shared_ptr<FacebookFriendVO> friendVO() const;
    float rowHeight() const override { return HEIGHT; }
    void dispose() override;

    // The built parts (tests).
    const std::shared_ptr<ImageLoader>& picture() const { return _picture; }
    const std::shared_ptr<platform::display::TextField>& nameLabel() const { return _name; }

protected:
    void commitData() override;

private:
    void onTouch(platform::display::Event& event);
    void onPictureLoaded();
    void cancelTap();
    void dropPicture();

    std::shared_ptr<platform::display::Quad> _area, _frame;
    std::shared_ptr<ImageLoader> _picture;
    std::shared_ptr<platform::display::TextField> _name;
    // The touch being followed, -1 for none.
    int _touchId = -1;
    // Only the row's first picture fades in.
    bool _faded = false;
    platform::wiring::ConnectionSet _connections, _pictureConnections, _ownerConnections;
};

}  // namespace tarvo::puzzle
