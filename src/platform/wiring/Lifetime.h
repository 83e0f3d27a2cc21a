#pragma once

#include <memory>
#include <utility>

#include "platform/wiring/LifeToken.h"

namespace platform::wiring {

// The life of an object that no shared_ptr holds (a signal, a service, a loader): a
// member whose tokens expire when it goes. Declare it as the owner's last member, so it
// ends before any other member is destroyed. A copied owner is another object: a copy
// starts a life of its own.
//
//     _transport->send(request, _lifetime.guard([this](const HttpResponse& r) { onReply(r); }));
//
// A guarded call checks the token once, before it starts; code that may destroy its
// owner midway (a signal's listener) takes a token first and checks it afterwards.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    LifeToken token() const { return LifeToken(_life); }

    // `fn` made into a callback that does nothing once the owner is gone. Whatever it
    // returns is dropped.
    template <class F>
    auto guard(F fn) const {
        return [token = token(), fn = std::move(fn)](auto&&... args) mutable {
            if (token.alive()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Ends the life early: from now on every token reads gone (a destructor that must stop
    // callbacks before it tears its members down). A later token() is never alive either.
    void end() { _life.reset(); }

private:
    std::shared_ptr<const char> _life = std::make_shared<const char>();
};

}  // namespace platform::wiring
