/*
 * Runs the piece cutting on background threads and hands the bitmaps over through a table with one
 * slot per piece. A worker claims the next index, cuts without the lock and fills the slot; taking
 * a bitmap empties the slot, lowers the waiting byte total and wakes workers held back by it. Both
 * sides share one mutex and one condition.
 */
#include "tarvo/puzzle/model/puzzle/PieceWorkers.h"

#include <algorithm>

namespace tarvo::puzzle {

unsigned PieceWorkers::defaultThreads() { return std::max(2u, std::thread::hardware_concurrency()); }

PieceWorkers::PieceWorkers(std::shared_ptr<PieceCutter> cutter, unsigned threads, std::size_t aheadBytes)
    : _cutter(std::move(cutter)), _aheadBytes(aheadBytes), _done(_cutter->count()), _count(std::max(1u, threads)) {
    _first = std::jthread([this] {
        _others.reserve(_count - 1);
        for (unsigned i = 1; i < _count && !_stop.stop_requested(); ++i)
            _others.emplace_back([this] { work(_stop.get_token()); });
        work(_stop.get_token());
    });
}

PieceWorkers::~PieceWorkers() { cancel(); }

void PieceWorkers::work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    const std::size_t count = _done.size();
    for (;;) {
        // The second limit keeps a take in piece order from waiting on a full budget: with _taken
        // at 5, pieces up to index 24 are cut however many bytes wait.
        const bool go = _changed.wait(lock, stop, [&] {
            return _nextPiece >= count || _bytesAhead < _aheadBytes || _nextPiece < _taken + kMinAhead;
        });
        if (!go || _nextPiece >= count) return;
        const std::size_t i = _nextPiece++;
        lock.unlock();
        PieceBitmap bitmap;
        try {
            bitmap = _cutter->cut(i);
        } catch (const std::exception&) {
            // Out of memory for one piece: it stays without an image rather than ending the game.
        }
        lock.lock();
        _bytesAhead += bitmap.argb.size();
        // Stored even when the cut failed, as an empty bitmap: take() waits for the slot to hold a
        // value.
        _done[i] = std::move(bitmap);
        _changed.notify_all();
    }
}

PieceBitmap PieceWorkers::take(std::size_t i) {
    std::unique_lock lock(_mutex);
    if (i >= _done.size()) return {};
    // _cancelled is tested first because cancel() empties _done, and the slot must not be read
    // after that.
    _changed.wait(lock, [&] { return _cancelled || _done[i].has_value(); });
    return takeLocked(i);
}

std::optional<PieceBitmap> PieceWorkers::tryTake(std::size_t i) {
    std::lock_guard lock(_mutex);
    if (i >= _done.size() || !_done[i]) return std::nullopt;
    return takeLocked(i);
}

PieceBitmap PieceWorkers::takeLocked(std::size_t i) {
    if (i >= _done.size() || !_done[i]) return {};
    PieceBitmap bitmap = std::move(*_done[i]);
    _done[i].reset();
    _bytesAhead -= bitmap.argb.size();
    _taken = std::max(_taken, i + 1);
    _changed.notify_all();
    return bitmap;
}

void PieceWorkers::cancel() {
    {
        // The lock ends with this block, before the joins: a worker needs the mutex to finish, so
        // holding it would deadlock.
        std::lock_guard lock(_mutex);
        if (_cancelled) return;
        _cancelled = true;
    }
    _stop.request_stop();
    _changed.notify_all();
    if (_first.joinable()) _first.join();
    _others.clear();  // joins
    std::lock_guard lock(_mutex);
    _done.clear();
    _bytesAhead = 0;
}

}  // namespace tarvo::puzzle
