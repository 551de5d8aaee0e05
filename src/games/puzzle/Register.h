#pragma once

namespace zuvo {
class ComponentRegistry;

// The memory-card puzzle's components, by the names screen files use.
void registerPuzzle(ComponentRegistry& registry);
}  // namespace zuvo
