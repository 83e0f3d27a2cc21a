#pragma once

#include <string>

namespace tarvo::puzzle {

// The texts of the game screen's menu, fetched once when the screen opens and handed from
// the menu to its slider, the help panel and the hint popups.
struct SliderMenuText {
    std::string puzzleMenuHome;
    std::string puzzleMenuHelp;
    // Followed by " 1" to " 4" on the hint buttons.
    std::string puzzleMenuHint;
    std::string puzzleMenuCenter;
    // The tray's border-pieces button.
    std::string puzzleMenuBorderToggle;
    std::string helpHeaderScrollTray, helpBodyScrollTray;
    std::string helpHeaderTakePiece, helpBodyTakePiece;
    std::string helpHeaderZoom, helpBodyZoom;
    std::string helpHeaderMove, helpBodyMove;
    std::string helpHeaderSave, helpBodySave;
    std::string helpHeaderRotate, helpBodyRotate;
    // The concept of each category, for the second hint.
    std::string conceptCorvel;
    std::string conceptBrisel;
    std::string conceptTesmar;
};

}  // namespace tarvo::puzzle
