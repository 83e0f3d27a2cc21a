#include "platform/wiring/MediatorMap.h"

#include "platform/wiring/ReleaseQueue.h"

namespace platform::wiring {

void MediatorMap::viewAdded(std::shared_ptr<void> view, std::type_index exactType) {
    if (!view || _mediators.contains(view.get())) return;
    auto factory = _factories.find(exactType);
    if (factory == _factories.end()) return;
    auto mediator = factory->second(view);
    // Registered before onRegister(), which may add further views.
    _mediators.emplace(view.get(), mediator);
    mediator->onRegister();
}

void MediatorMap::viewRemoved(const void* view) {
    auto found = _mediators.find(view);
    if (found == _mediators.end()) return;
    auto mediator = std::move(found->second);
    _mediators.erase(found);
    mediator->onRemove();
    mediator->connections.disconnectAll();
    // A view often leaves the stage inside a handler of its own mediator.
    ReleaseQueue::releaseLater(std::move(mediator));
}

bool MediatorMap::hasMediatorFor(const void* view) const { return _mediators.contains(view); }

}  // namespace platform::wiring
