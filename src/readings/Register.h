#pragma once

namespace zuvo {
class ComponentRegistry;

// The reading components, by the names screen files use.
void registerReadings(ComponentRegistry& registry);
}  // namespace zuvo
