#pragma once

namespace zuvo {
class ComponentRegistry;

// The banner, the interstitial and the two rewarded-video components.
void registerAdverts(ComponentRegistry& registry);
}  // namespace zuvo
