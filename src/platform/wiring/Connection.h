#pragma once

#include <memory>
#include <vector>

namespace platform::wiring {

namespace detail {
// Shared between a listener's slot (held by its signal or dispatcher) and every
// Connection handed out for it. A dispatcher skips and later drops slots whose
// flag is cleared, so disconnecting is safe in the middle of a dispatch.
struct SlotState {
    bool connected = true;
    virtual ~SlotState() = default;
};
}  // namespace detail

// A handle on one listener. Copyable; disconnecting any copy disconnects the listener.
// Outliving the signal or dispatcher is harmless.
class Connection {
public:
    Connection() = default;
    explicit Connection(const std::shared_ptr<detail::SlotState>& state) : _state(state) {}

    void disconnect() {
        if (auto s = _state.lock()) s->connected = false;
        _state.reset();
    }
    bool connected() const {
        auto s = _state.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<detail::SlotState> _state;
};

// The connections one owner (a mediator, a view) collects; all of them are dropped
// together by disconnectAll() or when the set is destroyed.
class ConnectionSet {
public:
    ConnectionSet() = default;
    ConnectionSet(const ConnectionSet&) = delete;
    ConnectionSet& operator=(const ConnectionSet&) = delete;
    ~ConnectionSet() { disconnectAll(); }

    ConnectionSet& operator+=(Connection c) {
        _connections.push_back(std::move(c));
        return *this;
    }
    void add(Connection c) { _connections.push_back(std::move(c)); }
    void disconnectAll() {
        auto all = std::move(_connections);
        _connections.clear();
        for (auto& c : all) c.disconnect();
    }
    std::size_t size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

}  // namespace platform::wiring
