#pragma once

#include <memory>

#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Signal.h"

namespace platform::wiring {

// Runs a command for every dispatch of a signal. The signal is a class derived from
// Signal<P> or Signal<>, shared through the injector. Each dispatch makes a new
// command, puts the payload in its field `payload` (a command of a Signal<> has none),
// injects it and runs its execute() once; then the command is dropped.
class CommandMap {
public:
    explicit CommandMap(Injector& injector) : _injector(injector) {}
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    // Maps SignalT as a singleton unless the injector has a rule for it already.
    template <class SignalT, class CommandT>
    void mapSignal() {
        if (!_injector.hasMapping<SignalT>()) _injector.mapSingleton<SignalT>();
        _connections += connect<CommandT>(*_injector.getInstance<SignalT>());
    }

private:
    template <class CommandT, class... Payload>
    ScopedConnection connect(Signal<Payload...>& signal) {
        static_assert(sizeof...(Payload) <= 1, "a command takes at most one payload");
        static_assert(sizeof...(Payload) == 0 || requires(CommandT& command) { command.payload; },
                      "the command of a signal with a payload declares a field `payload`");
        Injector* injector = &_injector;
        return signal.add([injector](Payload... payload) {
            auto command = std::make_shared<CommandT>();
            ((command->payload = payload), ...);
            injector->injectInto(*command);
            command->execute();
        });
    }

    Injector& _injector;
    ConnectionSet _connections;
};

}  // namespace platform::wiring
