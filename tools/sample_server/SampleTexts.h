#pragma once

#include <string_view>

namespace sample_server {

// One text in the catalogue's four languages.
struct Localized {
    const char* en;
    const char* nl;
    const char* fr;
    const char* de;
};

// What the catalogue says about one sample picture: its title and the texts of hints
// 2 to 4 (hint 1 is the preview picture alone). Hints 3 and 4 point at what their
// detail crops show.
struct SceneTexts {
    const char* scene;
    Localized title;
    Localized hint2;
    Localized hint3;
    Localized hint4;
};

// nullptr for a scene without texts of its own.
const SceneTexts* sceneTexts(std::string_view scene);
// Hints that fit any picture, for scenes without texts of their own (no title).
const SceneTexts& anySceneTexts();

}  // namespace sample_server
