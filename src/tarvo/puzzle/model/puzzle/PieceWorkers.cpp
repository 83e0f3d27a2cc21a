#include "tarvo/puzzle/model/puzzle/PieceWorkers.h"

#include <algorithm>

namespace tarvo::puzzle {

unsigned PieceWorkers::defaultThreads() { return std::max(2u, std::thread::hardware_concurrency()); }

PieceWorkers::PieceWorkers(std::shared_ptr<PieceCutter> cutter, unsigned threads, std::size_t aheadBytes)
    : _cutter(std::move(cutter)),
      _aheadBytes(aheadBytes),
      _bands((_cutter->pictureHeight() + kBandRows - 1) / kBandRows),
      _done(_cutter->count()) {
    _threads.reserve(std::max(1u, threads));
    for (unsigned i = 0; i < std::max(1u, threads); ++i)
        _threads.emplace_back([this](std::stop_token stop) { work(stop); });
}

PieceWorkers::~PieceWorkers() { cancel(); }

void PieceWorkers::work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_nextBand < _bands && !stop.stop_requested()) {
        const int band = _nextBand++;
        lock.unlock();
        _cutter->convertRows(band * kBandRows, (band + 1) * kBandRows);
        lock.lock();
        if (++_bandsDone == _bands) _changed.notify_all();
    }
    // A piece may need rows of any band.
    if (!_changed.wait(lock, stop, [&] { return _bandsDone == _bands; })) return;
    const std::size_t count = _done.size();
    for (;;) {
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
        _done[i] = std::move(bitmap);
        _changed.notify_all();
    }
}

PieceBitmap PieceWorkers::take(std::size_t i) {
    std::unique_lock lock(_mutex);
    if (i >= _done.size()) return {};
    _changed.wait(lock, [&] { return _cancelled || _done[i].has_value(); });
    if (!_done[i]) return {};
    PieceBitmap bitmap = std::move(*_done[i]);
    _done[i].reset();
    _bytesAhead -= bitmap.argb.size();
    _taken = std::max(_taken, i + 1);
    _changed.notify_all();
    return bitmap;
}

void PieceWorkers::cancel() {
    {
        std::lock_guard lock(_mutex);
        if (_cancelled) return;
        _cancelled = true;
    }
    for (auto& t : _threads) t.request_stop();
    _changed.notify_all();
    _threads.clear();  // joins
    std::lock_guard lock(_mutex);
    _done.clear();
    _bytesAhead = 0;
}

}  // namespace tarvo::puzzle
