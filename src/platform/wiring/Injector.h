#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace platform::wiring {

class Injector;

// There is no reflection: a class that wants injections declares
// `void inject(Injector&)` and pulls what it needs there.
template <class T>
concept Injectable = requires(T& object, Injector& injector) { object.inject(injector); };

// Hands out instances by type: single instances made on first request, or values
// given at mapping time. Every object the injector makes is injected before anyone
// else sees it.
class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // One T, made with std::make_shared<T>() and injected on its first request.
    template <class T>
    void mapSingleton() {
        mapSingletonOf<T, T>();
    }

    // Requests for I get one T, made on the first request.
    template <class I, class T>
    void mapSingletonOf() {
        static_assert(std::is_convertible_v<T*, I*>, "the implementation must be an I");
        _rules[typeid(I)] = Rule{nullptr, [](Injector& injector) -> std::shared_ptr<void> {
                                     std::shared_ptr<I> instance = injector.instantiate<T>();
                                     return instance;
                                 }};
    }

    // Every request for T gets this instance; replaces any earlier rule for T.
    template <class T>
    void mapValue(std::shared_ptr<T> value) {
        _rules[typeid(T)] = Rule{std::move(value), nullptr};
    }

    template <class T>
    bool hasMapping() const {
        return _rules.contains(typeid(T));
    }

    // Throws std::logic_error naming T when nothing is mapped for it.
    template <class T>
    std::shared_ptr<T> getInstance() {
        return std::static_pointer_cast<T>(resolve(typeid(T)));
    }

    template <class T>
    void injectInto(T& object) {
        if constexpr (Injectable<T>) object.inject(*this);
    }

    // A new, injected T that is not mapped.
    template <class T>
    std::shared_ptr<T> instantiate() {
        auto object = std::make_shared<T>();
        injectInto(*object);
        return object;
    }

private:
    struct Rule {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>(Injector&)> make;
        bool making = false;
    };

    std::shared_ptr<void> resolve(std::type_index type);

    // Node-based: a rule stays in place while the singletons it makes request others.
    std::unordered_map<std::type_index, Rule> _rules;
};

}  // namespace platform::wiring
