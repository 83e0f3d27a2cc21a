#pragma once

#include <memory>
#include <utility>

namespace platform::wiring {

namespace detail {
// Shared between a listener's slot (held by its signal or dispatcher) and the handle
// handed out for it. A dispatcher skips and later drops slots whose flag is cleared,
// so disconnecting is safe in the middle of a dispatch.
struct SlotState {
    bool connected = true;
    virtual ~SlotState() = default;
};
}  // namespace detail

// The handle on one listener: the listener stops when the handle is destroyed or
// assigned over. Move-only. Outliving the signal or dispatcher is harmless. release()
// is for the rare listener meant to outlive its owner (or one on the owner's own
// events): it then runs for the life of the signal.
class [[nodiscard]] ScopedConnection {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(const std::shared_ptr<detail::SlotState>& state) : _state(state) {}
    ScopedConnection(ScopedConnection&& other) noexcept : _state(std::exchange(other._state, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            disconnect();
            _state = std::exchange(other._state, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { disconnect(); }

    void disconnect() {
        if (auto s = _state.lock()) s->connected = false;
        _state.reset();
    }
    bool connected() const {
        auto s = _state.lock();
        return s && s->connected;
    }
    // Lets the listener go on without a handle.
    void release() { _state.reset(); }

private:
    std::weak_ptr<detail::SlotState> _state;
};

}  // namespace platform::wiring
