#include "app/Components.h"

#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerComponents(ComponentRegistry& registry) {
    (void)registry;
    // Each subsystem adds its classes here, one line each.
}

}  // namespace zuvo
