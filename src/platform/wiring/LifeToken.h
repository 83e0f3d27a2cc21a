#pragma once

#include <memory>

namespace platform::wiring {

class Lifetime;

// A weak handle on an object's life, held by work that comes back later (an HTTP reply,
// a posted call, a timer, an alert's answer): it reads alive() only while the object
// lives. Copyable and cheap; a default-made token is never alive.
class LifeToken {
public:
    LifeToken() = default;

    bool alive() const { return !_life.expired(); }
    explicit operator bool() const { return alive(); }

private:
    friend class Lifetime;
    explicit LifeToken(const std::shared_ptr<const char>& life) : _life(life) {}

    std::weak_ptr<const char> _life;
};

}  // namespace platform::wiring
