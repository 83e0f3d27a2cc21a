#pragma once

#include <utility>

namespace platform::wiring {

// Puts a value into a slot for as long as the handle lives, then puts back what the slot
// held before. For the few facades that objects made without injection call: the app
// installs its own services there for its lifetime, so nothing of one app is left for the
// next and no one has to clear the slot by hand. Handles end in the reverse order of
// their making. Move-only.
template <class T>
class [[nodiscard]] ScopedInstall {
public:
    ScopedInstall() = default;
    ScopedInstall(T& slot, T value) : _slot(&slot), _previous(std::exchange(slot, std::move(value))) {}
    ScopedInstall(ScopedInstall&& other) noexcept
        : _slot(std::exchange(other._slot, nullptr)), _previous(std::move(other._previous)) {}
    ScopedInstall& operator=(ScopedInstall&& other) noexcept {
        if (this == &other) return *this;
        if (_slot && _slot == other._slot) {
            // The newer value stays; ending this handle puts back what was there before both.
            other._slot = nullptr;
        } else {
            restore();
            _slot = std::exchange(other._slot, nullptr);
            _previous = std::move(other._previous);
        }
        return *this;
    }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;
    ~ScopedInstall() { restore(); }

    // Puts the earlier value back now.
    void restore() {
        if (_slot) *std::exchange(_slot, nullptr) = std::move(_previous);
    }

private:
    T* _slot = nullptr;
    T _previous{};
};

}  // namespace platform::wiring
