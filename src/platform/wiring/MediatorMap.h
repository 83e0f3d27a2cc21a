#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"

namespace platform::wiring {

// Gives each view of a mapped class a mediator while the view is on the stage. The
// display layer is not known here: the app reports views arriving and leaving.
class MediatorMap {
public:
    explicit MediatorMap(Injector& injector) : _injector(injector) {}
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    // Views whose exact class is ViewT get a new MediatorT each time they are added.
    template <class ViewT, class MediatorT>
    void mapView() {
        static_assert(std::is_base_of_v<Mediator, MediatorT>, "a mediator derives from Mediator");
        static_assert(requires(MediatorT& m, std::shared_ptr<ViewT> v) { m.view = v; },
                      "a mediator declares `std::shared_ptr<ViewT> view;`");
        Injector* injector = &_injector;
        _factories[typeid(ViewT)] = [injector](const std::shared_ptr<void>& view) -> std::shared_ptr<Mediator> {
            auto mediator = std::make_shared<MediatorT>();
            mediator->view = std::static_pointer_cast<ViewT>(view);
            injector->injectInto(*mediator);
            return mediator;
        };
    }

    // Called before the view's own added-to-stage handling. `view` points at the
    // whole object (dynamic_cast<void*>), `exactType` is its dynamic type. Nothing
    // happens when the class is not mapped or the view has a mediator already.
    void viewAdded(std::shared_ptr<void> view, std::type_index exactType);
    // Runs the mediator's onRemove(), disconnects its listeners and hands it to the
    // current ReleaseQueue, which destroys it at the end of the frame.
    void viewRemoved(const void* view);
    bool hasMediatorFor(const void* view) const;

    // The same, taking any polymorphic view pointer (its address and type are found here).
    template <class V>
        requires std::is_polymorphic_v<V>
    void viewAdded(const std::shared_ptr<V>& view) {
        if (view) viewAdded(std::shared_ptr<void>(view, dynamic_cast<void*>(view.get())), typeid(*view));
    }
    template <class V>
        requires std::is_polymorphic_v<V>
    void viewRemoved(const V* view) {
        viewRemoved(dynamic_cast<const void*>(view));
    }
    template <class V>
        requires std::is_polymorphic_v<V>
    bool hasMediatorFor(const V* view) const {
        return hasMediatorFor(dynamic_cast<const void*>(view));
    }

private:
    Injector& _injector;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<Mediator>(const std::shared_ptr<void>&)>>
        _factories;
    std::unordered_map<const void*, std::shared_ptr<Mediator>> _mediators;
};

}  // namespace platform::wiring
