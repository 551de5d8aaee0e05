#pragma once

namespace zuvo {
class ComponentRegistry;

// The love test's components, by the names screen files use.
void registerLove(ComponentRegistry& registry);
}  // namespace zuvo
