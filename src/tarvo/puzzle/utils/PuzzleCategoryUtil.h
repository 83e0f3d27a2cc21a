#pragma once

#include <string>

namespace tarvo::puzzle {

class PuzzleItemVO;
struct PuzzleHintVO;

// What a puzzle's category decides in the popups: the title on their tab and its colour.
class PuzzleCategoryUtil {
public:
    // The Tab colour codes.
    static constexpr unsigned TAB_DEFAULT = 0, TAB_BLUE = 1, TAB_PURPLE = 2, TAB_GREEN = 4;

    // "PelMor <category>:" and a line break, then the title in that locale.
    static std::string popupTitle(const PuzzleItemVO& item, const std::string& locale);
    // Purple for "tesmar", blue for "brisel", green for a "corvel" item of the seasonal
    // series (a deployment setting), the default colour for any other.
    static unsigned tabColor(const PuzzleItemVO& item);
    static bool isSeasonal(const std::string& id);
    // The hint's text in that locale; empty for a locale it has no text for.
    static const std::string& hintText(const PuzzleHintVO& hint, const std::string& locale);
};

}  // namespace tarvo::puzzle
