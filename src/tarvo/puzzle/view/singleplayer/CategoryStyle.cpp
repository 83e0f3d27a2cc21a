/*
 * Turns an item's category into a plate, a tab colour code and a title line, with no state of its
 * own; the season comes from the current deployment settings. Corvel is the one category with a
 * seasonal look, and an unknown one gets a default.
 */
#include "tarvo/puzzle/view/singleplayer/CategoryStyle.h"

#include <algorithm>

#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/enum/CategoryConstants.h"
#include "tarvo/puzzle/model/DeploySettings.h"

namespace tarvo::puzzle {

bool CategoryStyle::isSeasonal(const std::string& id) {
    const auto& settings = DeploySettings::current();
    if (id == settings.seasonalPackId) return true;
    return std::find(settings.seasonalPuzzleIds.begin(), settings.seasonalPuzzleIds.end(), id) !=
           settings.seasonalPuzzleIds.end();
}

// An unknown category gets 0, the same code as a corvel item out of season.
unsigned CategoryStyle::tabColor(const PuzzleItemVO& item) {
    if (item.category == CategoryConstants::CORVEL) return isSeasonal(item.storeKitProductID) ? 4 : 0;
    if (item.category == CategoryConstants::TESMAR) return 2;
    if (item.category == CategoryConstants::BRISEL) return 1;
    return 0;
}

const char* CategoryStyle::plate(const PuzzleItemVO& item, bool savedGame) {
    using A = AssetNameConstants;
    if (item.category == CategoryConstants::CORVEL) {
        // Tested before the season, so a saved seasonal game has the yellow plate and not the
        // green one.
        if (savedGame) return A::ATLAS_PUZZLE_BGSHAPE_YELLOW_SAVED_GAME;
        return isSeasonal(item.storeKitProductID) ? A::ATLAS_PUZZLE_BGSHAPE_GREEN : A::ATLAS_PUZZLE_BGSHAPE_YELLOW;
    }
    if (item.category == CategoryConstants::BRISEL)
        return savedGame ? A::ATLAS_PUZZLE_BGSHAPE_BABYBLUE_SAVED_GAME : A::ATLAS_PUZZLE_BGSHAPE_BABYBLUE;
    if (item.category == CategoryConstants::TESMAR)
        return savedGame ? A::ATLAS_PUZZLE_BGSHAPE_PURPLE_SAVED_GAME : A::ATLAS_PUZZLE_BGSHAPE_PURPLE;
    return savedGame ? A::ATLAS_PUZZLE_BGSHAPE_BROWN_SAVED_GAME : A::ATLAS_PUZZLE_BGSHAPE_BROWN;
}

std::string CategoryStyle::title(const PuzzleItemVO& item, const std::string& locale) {
    // An item with just a German title, asked for in French, tries "fr", then "en", then takes the
    // first entry it has. With no title at all, the second line stays empty.
    std::string name = item.titleFor(locale);
    if (name.empty()) name = item.titleFor("en");
    if (name.empty() && !item.language.empty()) name = item.language.begin()->second;
    return "PelMor " + item.category + ":\n" + name;
}

}  // namespace tarvo::puzzle
