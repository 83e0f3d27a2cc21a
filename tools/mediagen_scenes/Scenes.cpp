/*
 * Holds the fixed catalogue of pictures, tying each identifier to its category, titles in four
 * languages, painter function and two crop corners. The painters are only referenced here by
 * function pointer, and nothing is drawn until a caller invokes one.
 */
#include "Scenes.h"

namespace mediagen {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid.
const std::vector<Scene>& scenes() {
    // Entries are filled by position, in the order of the Scene and Titles fields. The strings all
    // have the same type, so swapping two of them, such as the French and German titles, still
    // compiles. The last four numbers are hint3x, hint3y, hint4x and hint4y; none exceeds 1024
    // across or 768 down, so a crop of half the width and half the height stays inside the 2048 x
    // 1536 picture.
    static const std::vector<Scene> all = {
        {"pm_countryside", "corvel", {"Summer Countryside", "Zomers platteland", "Campagne d'été", "Sommerland"},
         drawCountryside, 0, 700, 1024, 768},
        {"pm_harbour", "brisel", {"Harbour Town", "Havenstadje", "Ville portuaire", "Hafenstädtchen"}, drawHarbour, 0,
         500, 1024, 700},
        {"pm_flower_garden", "tesmar", {"Flower Garden", "Bloementuin", "Jardin fleuri", "Blumengarten"},
         drawFlowerGarden, 0, 768, 1024, 600},
        {"pm_sailing", "brisel", {"Sails on the Sea", "Zeilen op zee", "Voiles en mer", "Segel auf dem Meer"},
         drawSailingSea, 200, 500, 1024, 640},
        {"pm_night_village", "tesmar", {"Starry Night", "Sterrennacht", "Nuit étoilée", "Sternennacht"},
         drawNightVillage, 0, 0, 900, 768},
        {"pm_castle", "corvel", {"Castle on the Hill", "Kasteel op de heuvel", "Château sur la colline", "Burg auf dem Hügel"},
         drawCastle, 500, 200, 1024, 768},
        {"pm_forest", "corvel", {"Forest Friends", "Bosvriendjes", "Amis de la forêt", "Waldfreunde"},
         drawForestAnimals, 0, 768, 1024, 768},
        {"pm_market", "tesmar", {"Market Square", "Marktplein", "Place du marché", "Marktplatz"}, drawMarketSquare, 0,
         700, 1024, 768},
        {"pm_mountain_lake", "brisel", {"Mountain Lake", "Bergmeer", "Lac de montagne", "Bergsee"}, drawMountainLake,
         200, 150, 900, 768},
        {"pm_lighthouse", "brisel", {"The Lighthouse", "De vuurtoren", "Le phare", "Der Leuchtturm"}, drawLighthouse,
         900, 150, 100, 768},
        {"pm_windmills", "corvel", {"Windmills and Tulips", "Molens en tulpen", "Moulins et tulipes", "Mühlen und Tulpen"},
         drawWindmills, 0, 300, 1024, 768},
        {"pm_autumn_park", "tesmar", {"Autumn Park", "Herfstpark", "Parc en automne", "Herbstpark"}, drawAutumnPark, 0,
         700, 1024, 600},
        {"pm_snowy_village", "corvel", {"Snowy Village", "Besneeuwd dorp", "Village enneigé", "Verschneites Dorf"},
         drawSnowyVillage, 0, 700, 1024, 600},
        {"pm_tropical_beach", "brisel", {"Tropical Beach", "Tropisch strand", "Plage tropicale", "Tropenstrand"},
         drawTropicalBeach, 0, 700, 1024, 500},
        {"pm_balloons", "tesmar", {"Balloon Festival", "Ballonfestival", "Fête des montgolfières", "Ballonfest"},
         drawBalloons, 0, 100, 1024, 600},
        {"pm_skyline", "tesmar", {"City at Dusk", "Stad in de schemering", "Ville au crépuscule", "Stadt in der Dämmerung"},
         drawCitySkyline, 0, 600, 1024, 768},
    };
    return all;
}

}  // namespace mediagen
