#pragma once

namespace zuvo {
class ComponentRegistry;

// The battle game's components, by the names screen files use.
void registerBattle(ComponentRegistry& registry);
}  // namespace zuvo
