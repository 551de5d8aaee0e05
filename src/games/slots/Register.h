#pragma once

namespace zuvo {
class ComponentRegistry;

// The slot machine's components, by the names screen files use.
void registerSlots(ComponentRegistry& registry);
}  // namespace zuvo
