#pragma once

#include "Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace tools::mediagen_ui {

class Canvas;

// Every rendered sprite on one sheet with its name under it, for people to judge the set.
void writeContactSheet(const std::vector<Sprite>& sprites,
                       const std::vector<std::unique_ptr<Canvas>>& rendered, double factor,
                       const std::string& path);

}  // namespace tools::mediagen_ui
