/*
 * Makes components from a class name or an existing component, and links each to its class entry.
 */
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    const ComponentClass* c = find(name);
    if (!c) return nullptr;
    auto component = c->create();
    component->class_ = c;
    return component;
}

std::unique_ptr<Component> ComponentRegistry::clone(const Component& original) const {
    const ComponentClass* c = original.componentClass();
    // Classes that cannot be copy constructed have no clone function.
    if (!c || !c->clone) return nullptr;
    auto copy = c->clone(original);
    // Component's copy constructor carries over only enabled, so the class must be set again.
    copy->class_ = c;
    return copy;
}

}  // namespace zuvo
