#pragma once

#include <string>

namespace tarvo::puzzle {

// The texts of the gather confirmation: its header (which also labels the tray's gather
// button), its body and its two answers.
struct GatherConfirmationPopupText {
    std::string header;
    std::string body;
    std::string yes;
    std::string no;
};

}  // namespace tarvo::puzzle
