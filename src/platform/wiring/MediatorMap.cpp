#include "platform/wiring/MediatorMap.h"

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
    _removed.push_back(std::move(mediator));
}

bool MediatorMap::hasMediatorFor(const void* view) const { return _mediators.contains(view); }

void MediatorMap::releaseRemoved() {
    // Moved out first: a mediator's destructor may remove further views.
    auto removed = std::move(_removed);
    _removed.clear();
}

}  // namespace platform::wiring
