#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"

namespace tarvo::puzzle {

class ImageLoader;
class LabelButton;

// One challenge of the current-challenges list: the other player's picture, what the
// challenge waits for, the puzzle and, once finished, both players' times. White rows
// wait for the player, grey ones for the other player or are finished. Its buttons raise
// the bubbling SELECT event with a Selection.
class SocialCurrentChallengeItemRenderer : public platform::controls::ListItemRenderer {
public:
    static constexpr float HEIGHT = 124;
    static constexpr float PICTURE_SIZE = 50;
    static constexpr float FADE_SECONDS = 0.25f;
    inline static const std::string SELECT = "select";
    static constexpr const char* ACCEPT = "accept";
    static constexpr const char* DECLINE = "decline";
    static constexpr const char* CONTINUE = "continue";

    // The data of SELECT: the button's name and the row's index in the list.
    struct Selection {
        std::string button;
        std::size_t index = 0;
    };

    enum class Buttons { None, Continue, DeclineAccept };
    // What a row shows of a challenge, with the texts of SocialCurrentChallengesTextClass.
    struct Content {
        bool white = false;
        Buttons buttons = Buttons::None;
        std::string title;
        // Empty when the other player's record is missing.
        std::string pictureUrl;
        std::string pieceLine;
        // Finished: the two time lines, the winner's first.
        bool result = false;
        std::string winnerLine, loserLine;
    };
    static Content contentOf(const SocialChallengeVO& challenge);

    SocialCurrentChallengeItemRenderer();

    // The row's challenge; null without one.
    std::shared_ptr<SocialChallengeVO> challenge() const;
    float rowHeight() const override { return HEIGHT; }
    void dispose() override;

    // The built parts (tests).
    const Content& content() const { return _content; }
    const std::shared_ptr<platform::display::Quad>& background() const { return _background; }
    const std::shared_ptr<platform::display::TextField>& titleLabel() const { return _title; }
    const std::shared_ptr<platform::display::TextField>& pieceLabel() const { return _pieceLine; }
    const std::shared_ptr<platform::display::TextField>& winnerLabel() const { return _winnerLine; }
    const std::shared_ptr<platform::display::TextField>& loserLabel() const { return _loserLine; }
    const std::shared_ptr<LabelButton>& acceptButton() const { return _accept; }
    const std::shared_ptr<LabelButton>& declineButton() const { return _decline; }
    const std::shared_ptr<LabelButton>& continueButton() const { return _continue; }
    const std::shared_ptr<ImageLoader>& picture() const { return _picture; }

protected:
    void commitData() override;

private:
    void clear();
    std::shared_ptr<LabelButton> addButton(const char* texture, const char* name, const std::string& label, float x);
    std::shared_ptr<platform::display::TextField> addLine(const std::string& text, float x, float y, float width);
    void addTimeLine(std::shared_ptr<platform::display::Image>& icon, std::shared_ptr<platform::display::TextField>& line,
                     const std::string& text, float x, float y);
    void onPictureLoaded();

    Content _content;
    std::shared_ptr<platform::display::Quad> _background, _frame;
    std::shared_ptr<ImageLoader> _picture;
    std::shared_ptr<platform::display::TextField> _title, _pieceLine, _winnerLine, _loserLine;
    std::shared_ptr<platform::display::Image> _pieceIcon, _winnerIcon, _loserIcon;
    std::shared_ptr<LabelButton> _accept, _decline, _continue;
    platform::wiring::ConnectionSet _connections, _partConnections;
};

}  // namespace tarvo::puzzle
