/*
 * Looks up the rule for a requested type and returns its instance, making and storing a singleton
 * on the first request; an unmapped type or a dependency cycle ends in std::logic_error.
 */
#include "platform/wiring/Injector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::wiring {

namespace {
std::string typeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}
}  // namespace

std::shared_ptr<void> Injector::resolve(std::type_index type) {
    auto found = _rules.find(type);
    if (found == _rules.end()) throw std::logic_error("Injector: nothing is mapped for " + typeName(type));
    Rule& rule = found->second;
    if (rule.instance || !rule.make) return rule.instance;
    // If making one singleton requests a second that in turn requests the first, the first is
    // still marked here, so the cycle throws instead of recursing without end.
    if (rule.making) throw std::logic_error("Injector: " + typeName(type) + " needs itself to be made");

    // The maker is copied: the rule may be replaced while the singleton is injected.
    auto make = rule.make;
    rule.making = true;
    std::shared_ptr<void> made;
    try {
        made = make(*this);
    } catch (...) {
        rule.making = false;
        throw;
    }
    rule.making = false;
    // A value mapped for this type during the making wins; the object just made is then dropped.
    if (!rule.instance) rule.instance = std::move(made);
    return rule.instance;
}

}  // namespace platform::wiring
