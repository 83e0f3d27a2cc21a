#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

namespace tarvo::puzzle {

// The catalogue: its version and its items, the packs' puzzles appended after them.
class PuzzleConfigVO : public IParsableJSON {
public:
    using Items = std::vector<std::shared_ptr<PuzzleItemVO>>;

    // Reads "puzzles" and "version", then expands the packs. An item that is refused
    // (no "language") is left out with a trace line; the rest of the catalogue loads.
    bool parseJSON(const platform::runtime::Json::Value& o) override;
    // The same, moving the items' texts out of `o`: for a catalogue that was just merged.
    bool parseJSON(platform::runtime::Json::Value&& o);
    // Appends the puzzles of every pack whose id is not in the list yet, packs found
    // inside packs included; the first item with an id wins.
    void checkForPuzzlePacks();

    unsigned version() const { return _version; }
    const Items& puzzles() const { return _puzzles; }
    // The items the library shows: neither locked nor packs, in catalogue order.
    Items unlockedPuzzles() const;

    // "puzzles", "version" and "unlockedPuzzles"; readers ignore the last.
    platform::runtime::Json::Value toJSON() const;

private:
    template <class J>
    void read(J& o);

    unsigned _version = 0;
    Items _puzzles;
};

}  // namespace tarvo::puzzle
