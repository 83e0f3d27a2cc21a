/*
 * Keeps the piece records of the board in two forms: the list in piece order, and a table indexed
 * by piece id for direct lookups. Setting the list rebuilds the table, and removing a record takes
 * it out of both. A record's id must not change in between, or the table no longer finds it.
 */
#include "tarvo/puzzle/model/PuzzleModel.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "tarvo/puzzle/model/puzzle/BoardPiece.h"

namespace tarvo::puzzle {

void PuzzleModel::setPuzzleID(std::string value) {
    if (value.empty()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        value = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    _puzzleID = std::move(value);
}

void PuzzleModel::setPieceVOs(PieceVOs value) {
    _pieceVOs = std::move(value);
    rebuildLookup();
}

void PuzzleModel::removePieceVO(const PieceVO* record) {
    if (!record) return;
    // The board's end takes the last record first: search from the back.
    auto it = std::find_if(_pieceVOs.rbegin(), _pieceVOs.rend(), [&](const auto& r) { return r.get() == record; });
    // base() of a reverse iterator lies one past its element, so the next one's base() is the
    // match itself.
    if (it != _pieceVOs.rend()) _pieceVOs.erase(std::next(it).base());
    const int id = record->id();
    if (id >= 0 && id < static_cast<int>(_byId.size()) && _byId[id].get() == record) _byId[id].reset();
}

void PuzzleModel::rebuildLookup() {
    // The table is as long as the list: with 4 records, ids 0 to 3 can be found and an id of 4 is
    // left out. Of two records with the same id the first is kept.
    _byId.assign(_pieceVOs.size(), nullptr);
    for (const auto& record : _pieceVOs) {
        if (!record) continue;
        const int id = record->id();
        if (id >= 0 && id < static_cast<int>(_byId.size()) && !_byId[id]) _byId[id] = record;
    }
}

PieceVO* PuzzleModel::getPieceVOById(int id) const {
    if (id < 0 || id >= static_cast<int>(_byId.size())) return nullptr;
    return _byId[id].get();
}

BoardPiece* PuzzleModel::getPieceById(int id) const {
    PieceVO* record = getPieceVOById(id);
    return record ? record->piece.get() : nullptr;
}

int PuzzleModel::leadingWholeNumber(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Limiting the value at each step keeps the multiplication within long long, however many
        // digits follow: "12:30" gives 12, "99999999999" gives INT_MAX.
        value = std::min<long long>(value * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(value);
}

void PuzzleModel::setPassedTime() {
    const auto& state = selectedPuzzleVO ? selectedPuzzleVO->stateVO : nullptr;
    time = state ? leadingWholeNumber(state->time) : 0;
}

}  // namespace tarvo::puzzle
