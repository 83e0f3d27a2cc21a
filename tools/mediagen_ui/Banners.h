#pragma once

#include <string>
#include <vector>

namespace tools::mediagen_ui {

class Canvas;

// The sample cross-sell server's banner pictures: the publisher's other apps (and one that
// points into the game's own library), each with its texts in one of the four languages.
constexpr int kBannerWidth = 632, kBannerHeight = 200;

// The banner ids the sample server names ("junior", "words", "seasons", "library", "notice").
const std::vector<std::string>& bannerIds();
void drawBanner(Canvas& c, const std::string& id, const std::string& language);

}  // namespace tools::mediagen_ui
