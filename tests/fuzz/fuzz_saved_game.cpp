// libFuzzer target over a saved game as start-up reads it: the file in the save folder,
// its fast reading and the game record made from it, which must have an id of ours and
// write JSON that reads back.
#include "FuzzInput.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/SavedGamesFolder.h"

using platform::runtime::Json;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!platform::runtime::Files::writeText(fuzz::storage / "save" / "1700000000000.json", fuzz::text(data, size)))
        fuzz::fail("cannot write the save file");
    tarvo::puzzle::SavedGamesFolder folder;
    const auto games = folder.scan(nullptr);
    if (!games) fuzz::fail("the save folder was not scanned");
    for (const auto& game : *games) {
        if (!tarvo::puzzle::SelectedPuzzleVO::isValidId(game->storedId())) fuzz::fail("a game listed with a foreign id");
        if (!Json::parse(Json::write(game->toJSON()))) fuzz::fail("a game does not write JSON that reads back");
    }
    return 0;
}
