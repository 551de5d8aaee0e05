#pragma once

namespace zuvo {
class ComponentRegistry;

// NativeScreenshotSharing and openGalery.
void registerSharing(ComponentRegistry& registry);
}  // namespace zuvo
