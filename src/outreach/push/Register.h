#pragma once

namespace zuvo {
class ComponentRegistry;

// The push bridge bildirim and the analytics bridge GA_Controller.
void registerPush(ComponentRegistry& registry);
}  // namespace zuvo
