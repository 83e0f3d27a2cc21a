#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "tarvo/puzzle/model/puzzle/PieceCutter.h"

namespace tarvo::puzzle {

// The worker threads that do the cutter's pixel work ahead of the frames that need it.
//
// This is the game's only use of threads. Everything else runs on the main loop, and so
// does everything here that touches the game: the workers only read the cutter (the
// picture's converted copy, the outlines, the layout), which nothing changes while they
// live, and hand finished bitmaps over through one mutex. They cut the pieces in piece
// order, stopping while the bitmaps waiting to be taken pass a budget of bytes. Destroying
// the pool, or cancel(), stops and joins them.
class PieceWorkers {
public:
    // Finished bitmaps waiting for take() stop the workers past this many bytes (and
    // never below two frames' worth of pieces).
    static constexpr std::size_t kAheadBytes = 8u << 20;
    static constexpr std::size_t kMinAhead = 20;

    // From the hardware, at least 2.
    static unsigned defaultThreads();

    PieceWorkers(std::shared_ptr<PieceCutter> cutter, unsigned threads = defaultThreads(),
                 std::size_t aheadBytes = kAheadBytes);
    ~PieceWorkers();
    PieceWorkers(const PieceWorkers&) = delete;
    PieceWorkers& operator=(const PieceWorkers&) = delete;

    // Piece i's bitmap, waiting for it if it is not cut yet; each piece is taken once, in
    // piece order. After cancel() an empty bitmap.
    PieceBitmap take(std::size_t i);
    // The same without waiting: nothing while piece i is not cut yet.
    std::optional<PieceBitmap> tryTake(std::size_t i);
    // Stops the workers and joins them. Idempotent.
    void cancel();
    unsigned threads() const { return _count; }

private:
    void work(std::stop_token stop);
    PieceBitmap takeLocked(std::size_t i);

    std::shared_ptr<PieceCutter> _cutter;
    const std::size_t _aheadBytes;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    // Guarded by _mutex.
    std::size_t _nextPiece = 0, _taken = 0, _bytesAhead = 0;
    std::vector<std::optional<PieceBitmap>> _done;
    bool _cancelled = false;
    const unsigned _count;
    std::stop_source _stop;
    // The first worker starts the others, so that whoever makes the pool waits for one
    // thread's start only; until it is joined, `_others` is its own. Last: they start once
    // everything above is set, and go first.
    std::vector<std::jthread> _others;
    std::jthread _first;
};

}  // namespace tarvo::puzzle
