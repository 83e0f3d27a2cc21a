#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sample_server {

// The sample catalogue, made from the manifest that the picture generator writes
// (sample/pictures/manifest.json: each scene's id, suggested category and file names).
//
// What it holds, so that every path of the app has something to show:
// - single puzzles in the three categories, one of them also inside a pack;
// - "pm_pack_seaside", a pack whose puzzles are partly listed on their own, holding
//   the pack "pm_pack_islands";
// - the seasonal pack "pm_nivol_pack" with "pm_nivol_01" to "pm_nivol_03";
// - the locked Facebook-bonus puzzle "pm_bonus_facebook";
// - "pm_skyline", of a category the app does not know.
// Scenes of the manifest that this plan does not use are listed as puzzles of their
// own; items whose scene is missing are left out.
class SampleCatalogue {
public:
    static constexpr int kBaseVersion = 3;
    static constexpr const char* kBonusId = "pm_bonus_facebook";
    static constexpr const char* kSeasonalPackId = "pm_nivol_pack";
    static constexpr const char* kSeasonalIds[] = {"pm_nivol_01", "pm_nivol_02", "pm_nivol_03"};

    SampleCatalogue() = delete;

    // The reply of "/json_app_info/PM": {"puzzles_and_packs": [...], "version": version}.
    // Picture addresses are picturesUrl followed by the file name. Throws
    // std::runtime_error for a manifest without scenes.
    static nlohmann::ordered_json build(const nlohmann::ordered_json& manifest, const std::string& picturesUrl,
                                        int version);
};

}  // namespace sample_server
