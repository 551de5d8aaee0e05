#pragma once

namespace zuvo {
class ComponentRegistry;

// The app shell: main menu, start-up flow, wallet, profile choosers and wish suggestions.
void registerShell(ComponentRegistry& registry);
}  // namespace zuvo
