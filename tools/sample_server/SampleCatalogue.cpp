#include "SampleCatalogue.h"

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "SampleTexts.h"

namespace sample_server {

namespace {

using Json = nlohmann::ordered_json;

struct PuzzlePlan {
    const char* id;
    const char* scene;
    const char* category;  // nullptr: the manifest's suggestion
};

struct PackPlan {
    const char* id;
    const char* category;
    Localized title;
    std::vector<const char*> members;  // puzzle or pack ids; the first one's pictures are the pack's
};

const std::vector<PuzzlePlan> kPuzzles = {
    {"pm_countryside", "pm_countryside", nullptr},
    {"pm_harbour", "pm_harbour", nullptr},
    {"pm_flower_garden", "pm_flower_garden", nullptr},
    {"pm_sailing", "pm_sailing", nullptr},
    {"pm_castle", "pm_castle", nullptr},
    {"pm_forest", "pm_forest", nullptr},
    {"pm_market", "pm_market", nullptr},
    {"pm_mountain_lake", "pm_mountain_lake", nullptr},
    {"pm_windmills", "pm_windmills", nullptr},
    {"pm_lighthouse", "pm_lighthouse", nullptr},
    {"pm_tropical_beach", "pm_tropical_beach", nullptr},
    {"pm_nivol_01", "pm_autumn_park", "corvel"},
    {"pm_nivol_02", "pm_snowy_village", "corvel"},
    {"pm_nivol_03", "pm_night_village", "corvel"},
    {SampleCatalogue::kBonusId, "pm_balloons", nullptr},
    {"pm_skyline", "pm_skyline", "varia"},
};

const std::vector<PackPlan> kPacks = {
    {"pm_pack_seaside", "brisel", {"By the Sea", "Aan zee", "Au bord de la mer", "Am Meer"},
     {"pm_harbour", "pm_lighthouse", "pm_pack_islands"}},
    {"pm_pack_islands", "brisel", {"Island Days", "Eilanddagen", "Journées sur les îles", "Inseltage"},
     {"pm_tropical_beach", "pm_sailing"}},
    {SampleCatalogue::kSeasonalPackId, "corvel",
     {"Autumn and Winter", "Herfst en winter", "Automne et hiver", "Herbst und Winter"},
     {"pm_nivol_01", "pm_nivol_02", "pm_nivol_03"}},
};

// The server's own list, in order; pack puzzles not named here come in through their packs.
const std::vector<const char*> kListed = {
    "pm_countryside", "pm_harbour",     "pm_flower_garden", "pm_sailing",        "pm_castle",
    "pm_forest",      "pm_market",      "pm_mountain_lake", "pm_windmills",      "pm_pack_seaside",
    SampleCatalogue::kSeasonalPackId,   SampleCatalogue::kBonusId, "pm_skyline",
};

Json localized(const Localized& t) {
    return Json{{"en", t.en}, {"nl", t.nl}, {"fr", t.fr}, {"de", t.de}};
}

// The generator's title of a scene we have no texts for; its id where a language lacks one.
Json titleOf(const Json& scene) {
    const Json title = scene.value("title", Json::object());
    Json out;
    for (const char* locale : {"en", "nl", "fr", "de"})
        out[locale] = title.is_object() && title.contains(locale) && title[locale].is_string() ? title[locale]
                                                                                                : scene["id"];
    return out;
}

class Builder {
public:
    Builder(const Json& manifest, std::string picturesUrl) : _picturesUrl(std::move(picturesUrl)) {
        const auto scenes = manifest.find("scenes");
        if (scenes == manifest.end() || !scenes->is_array() || scenes->empty())
            throw std::runtime_error("the picture manifest lists no scenes");
        for (const Json& s : *scenes)
            if (s.is_object() && s.contains("id") && s["id"].is_string() && s.contains("files") && s["files"].is_object())
                _scenes.emplace(s["id"].get<std::string>(), s);
    }

    Json build(int version) {
        Json items = Json::array();
        for (const char* id : kListed)
            if (auto item = entry(id); !item.is_null()) items.push_back(std::move(item));
        // Scenes that the plan has no place for still make puzzles.
        std::set<std::string> used;
        for (const auto& p : kPuzzles) used.insert(p.scene);
        for (const auto& [scene, s] : _scenes)
            if (!used.contains(scene)) items.push_back(puzzle({scene.c_str(), scene.c_str(), nullptr}));
        Json root;
        root["puzzles_and_packs"] = std::move(items);
        root["version"] = version;
        return root;
    }

private:
    // A puzzle or pack by id; null when its scene (or every member of a pack) is missing.
    Json entry(const std::string& id) {
        for (const auto& p : kPuzzles)
            if (id == p.id) return _scenes.contains(p.scene) ? puzzle(p) : Json();
        for (const auto& p : kPacks)
            if (id == p.id) return pack(p);
        return Json();
    }

    std::string url(const Json& files, const char* kind) const {
        const auto it = files.find(kind);
        return it != files.end() && it->is_string() ? _picturesUrl + it->get<std::string>() : std::string();
    }

    Json puzzle(const PuzzlePlan& plan) const {
        const Json& scene = _scenes.at(plan.scene);
        const Json& files = scene["files"];
        const SceneTexts* own = sceneTexts(plan.scene);
        const SceneTexts& texts = own ? *own : anySceneTexts();
        const std::string thumbnail = url(files, "thumbnail");

        Json item;
        item["storeKitProductID"] = plan.id;
        item["category"] = plan.category ? plan.category : scene.value("category", "");
        item["language"] = own ? localized(own->title) : titleOf(scene);
        item["preview_hires"] = url(files, "preview_hires");
        item["preview_lores"] = url(files, "preview_lores");
        item["preview_thumbnail"] = thumbnail;
        item["puzzle_hires"] = url(files, "puzzle_hires");
        item["puzzle_lores"] = url(files, "puzzle_lores");
        item["puzzle_thumbnail"] = thumbnail;

        auto pictureHint = [&](const char* kind) {
            const std::string picture = url(files, kind);
            return Json{{"puzzle_hint_lores", picture}, {"puzzle_hint_hires", picture}, {"puzzle_hint_thumbnail", thumbnail}};
        };
        auto withText = [](Json hint, const Localized& t) {
            hint.update(localized(t));
            return hint;
        };
        // Hint 1 is the full preview, 2 a text, 3 and 4 a detail with a text.
        item["hint1"] = pictureHint("preview_hint_hires");
        item["hint2"] = localized(texts.hint2);
        item["hint3"] = withText(pictureHint("hint3_hires"), texts.hint3);
        item["hint4"] = withText(pictureHint("hint4_hires"), texts.hint4);
        if (std::string_view(plan.id) == SampleCatalogue::kBonusId) item["isLocked"] = true;
        return item;
    }

    Json pack(const PackPlan& plan) {
        Json members = Json::array();
        for (const char* id : plan.members)
            if (auto member = entry(id); !member.is_null()) members.push_back(std::move(member));
        if (members.empty()) return Json();
        // A pack shows the pictures of its first puzzle, looking through inner packs.
        const Json* cover = &members.front();
        while (cover->contains("pack_puzzles")) cover = &(*cover)["pack_puzzles"].front();

        Json item;
        item["storeKitProductID"] = plan.id;
        item["category"] = plan.category;
        item["language"] = localized(plan.title);
        for (const char* key : {"preview_hires", "preview_lores", "preview_thumbnail"}) item[key] = (*cover)[key];
        item["pack_puzzles"] = std::move(members);
        return item;
    }

    std::string _picturesUrl;
    std::map<std::string, Json> _scenes;
};

}  // namespace

nlohmann::ordered_json SampleCatalogue::build(const nlohmann::ordered_json& manifest, const std::string& picturesUrl,
                                              int version) {
    return Builder(manifest, picturesUrl).build(version);
}

}  // namespace sample_server
