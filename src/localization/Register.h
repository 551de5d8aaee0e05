#pragma once

namespace zuvo {
class ComponentRegistry;

// The translation lookup, the translated widgets and the language choosers.
void registerLocalization(ComponentRegistry& registry);
}  // namespace zuvo
