/*
 * Lays out the social tile in build(), which the base runs when the tile first joins the stage.
 * The base gets a null item, so loadImage() returns at once, with no preview and no report.
 */
#include "tarvo/puzzle/view/singleplayer/SetItemSocialView.h"

#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

SetItemSocialView::SetItemSocialView(std::shared_ptr<PuzzleItemVO>, std::string title, std::string iconName)
    : SetItemView(nullptr, std::move(title)), _iconName(std::move(iconName)) {
    isSocial = true;
}

void SetItemSocialView::build() {
    // Added first, so the icon and title draw over it.
    _face = picture(AssetNameConstants::ATLAS_SOCIAL_BUTTON_BIG, 0, 0);
    if (_face) addChild(_face);
    _icon = picture(_iconName.c_str(), 20, 25);
    if (_icon) addChild(_icon);
    _title = TitleUtil::createPuzzleLabel(titleTxt);
    _title->setPosition(50, 26);
    addChild(_title);
}

void SetItemSocialView::dispose() {
    if (isDisposed()) return;
    if (_face) _face->dispose();
    SetItemView::dispose();
}

}  // namespace tarvo::puzzle
