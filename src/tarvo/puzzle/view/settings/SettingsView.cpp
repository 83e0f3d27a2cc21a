#include "tarvo/puzzle/view/settings/SettingsView.h"

namespace tarvo::puzzle {

// The panel's controls come with the settings panel itself; until then it shows nothing, so
// the home screen's back button stays reachable above it.
SettingsView::SettingsView() = default;

}  // namespace tarvo::puzzle
