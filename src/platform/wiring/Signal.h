#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/wiring/Lifetime.h"
#include "platform/wiring/ScopedConnection.h"

namespace platform::wiring {

// A typed signal: listeners run in the order they were added. Adding or removing
// listeners during a dispatch is safe: a listener added during a dispatch first runs
// on the next one, a listener removed during a dispatch does not run again.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    virtual ~Signal() = default;

    // The listener runs until the handle goes (or is disconnected).
    ScopedConnection add(Listener fn) { return append(std::move(fn), false); }
    // Runs once, on the next dispatch, then disconnects itself.
    ScopedConnection addOnce(Listener fn) { return append(std::move(fn), true); }

    void remove(ScopedConnection& c) { c.disconnect(); }
    void removeAll() {
        for (auto& s : _slots) s->connected = false;
        _slots.clear();
    }

    std::size_t numListeners() const {
        std::size_t n = 0;
        for (auto& s : _slots) n += s->connected ? 1 : 0;
        return n;
    }

    void dispatch(Args... args) {
        // A snapshot keeps every slot alive for the whole dispatch, whatever the
        // listeners do to this signal. A listener may even destroy the signal (a popup
        // disposed by its own close signal): then nothing of it is touched afterwards.
        auto snapshot = _slots;
        const LifeToken alive = _lifetime.token();
        for (auto& slot : snapshot) {
            if (!slot->connected) continue;
            if (slot->once) slot->connected = false;
            slot->fn(args...);
        }
        if (alive) prune();
    }

private:
    struct Slot : detail::SlotState {
        Listener fn;
        bool once = false;
    };

    ScopedConnection append(Listener fn, bool once) {
        prune();
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slot->once = once;
        _slots.push_back(slot);
        return ScopedConnection(slot);
    }
    void prune() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    Lifetime _lifetime;
};

}  // namespace platform::wiring
