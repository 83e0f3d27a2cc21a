#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools::mediagen_ui {

class Canvas;

// One sub-texture of the homepage atlas: its bare name, its size in logical pixels and the
// drawing that fills a canvas of that size (at either factor).
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<void(Canvas&)> draw;
};

void addWidgetSprites(std::vector<Sprite>& out);
void addGameSprites(std::vector<Sprite>& out);
void addHomeSprites(std::vector<Sprite>& out);
void addSocialSprites(std::vector<Sprite>& out);

std::vector<Sprite> allSprites();

}  // namespace tools::mediagen_ui
