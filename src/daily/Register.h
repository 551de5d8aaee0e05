#pragma once
namespace zuvo {
class ComponentRegistry;
// The time service, the refill countdown, the check-in and the three daily extras.
void registerDaily(ComponentRegistry& registry);
}  // namespace zuvo
