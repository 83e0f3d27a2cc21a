#pragma once

#include <algorithm>
#include <vector>

#include "platform/wiring/ScopedConnection.h"

namespace platform::wiring {

// The connections one owner (a mediator, a view) collects; all of them are dropped
// together by disconnectAll() or when the set is destroyed.
class ConnectionSet {
public:
    ConnectionSet() = default;
    ConnectionSet(const ConnectionSet&) = delete;
    ConnectionSet& operator=(const ConnectionSet&) = delete;
    ~ConnectionSet() { disconnectAll(); }

    ConnectionSet& operator+=(ScopedConnection c) {
        add(std::move(c));
        return *this;
    }
    void add(ScopedConnection c) {
        // Spent handles (one-shot listeners that ran) are dropped now and then, so a
        // long-lived set does not grow without end.
        if (_connections.size() >= _pruneAt) {
            std::erase_if(_connections, [](const ScopedConnection& s) { return !s.connected(); });
            _pruneAt = std::max<std::size_t>(16, 2 * _connections.size());
        }
        _connections.push_back(std::move(c));
    }
    void disconnectAll() {
        auto all = std::move(_connections);
        _connections.clear();
        _pruneAt = 16;
    }
    std::size_t size() const { return _connections.size(); }

private:
    std::vector<ScopedConnection> _connections;
    std::size_t _pruneAt = 16;
};

}  // namespace platform::wiring
