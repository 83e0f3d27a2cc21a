#pragma once

#include "platform/wiring/ConnectionSet.h"

namespace platform::wiring {

// The go-between of one view and the app. A mediator class declares
// `std::shared_ptr<ViewT> view;` and `void inject(Injector&)`; the MediatorMap sets
// both before onRegister().
class Mediator {
public:
    Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() = default;

    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    // Every listener the mediator adds goes here: they are all disconnected right
    // after onRemove(), so a removed mediator hears nothing more.
    ConnectionSet connections;

private:
    friend class MediatorMap;
};

}  // namespace platform::wiring
