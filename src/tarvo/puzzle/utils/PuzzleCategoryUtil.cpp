/*
 * Derives a puzzle's popup title and tab colour from its item record, and picks a hint's text by
 * language code. No state is kept here; only the seasonal test reads the deployment settings,
 * afresh on each call.
 */
#include "tarvo/puzzle/utils/PuzzleCategoryUtil.h"

#include <algorithm>

#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

namespace tarvo::puzzle {

std::string PuzzleCategoryUtil::popupTitle(const PuzzleItemVO& item, const std::string& locale) {
    return "PelMor " + item.category + ":\n" + item.titleFor(locale);
}

// Categories match exactly, case included; a "corvel" item outside the seasonal series falls
// through to the default.
unsigned PuzzleCategoryUtil::tabColor(const PuzzleItemVO& item) {
    if (item.category == "tesmar") return TAB_PURPLE;
    if (item.category == "brisel") return TAB_BLUE;
    if (item.category == "corvel" && isSeasonal(item.storeKitProductID)) return TAB_GREEN;
    return TAB_DEFAULT;
}

bool PuzzleCategoryUtil::isSeasonal(const std::string& id) {
    const auto& settings = DeploySettings::current();
    // Without this an empty id would match an empty seasonalPackId.
    if (id.empty()) return false;
    return id == settings.seasonalPackId ||
           std::find(settings.seasonalPuzzleIds.begin(), settings.seasonalPuzzleIds.end(), id) !=
               settings.seasonalPuzzleIds.end();
}

const std::string& PuzzleCategoryUtil::hintText(const PuzzleHintVO& hint, const std::string& locale) {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    if (locale == "en") return hint.en;
    if (locale == "nl") return hint.nl;
    if (locale == "fr") return hint.fr;
    if (locale == "de") return hint.de;
    return none;
}

}  // namespace tarvo::puzzle
