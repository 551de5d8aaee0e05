#pragma once

namespace zuvo {
class ComponentRegistry;

// NativeScreenshotSharing, openGalery, Sharing and ShareSheetManager.
void registerSharing(ComponentRegistry& registry);
}  // namespace zuvo
