#pragma once

namespace zuvo {
class ComponentRegistry;

// Every component class of the app, by the names screen files use.
void registerComponents(ComponentRegistry& registry);
}  // namespace zuvo
