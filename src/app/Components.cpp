#include "app/Components.h"

#include "games/slots/Registration.h"
#include "localization/Register.h"
#include "platform/engine/ComponentRegistry.h"
#include "readings/Registration.h"
#include "shell/Register.h"

namespace zuvo {

void registerComponents(ComponentRegistry& registry) {
    (void)registry;
    // Each subsystem adds its classes here, one line each.
    registerReadings(registry);
    registerSlots(registry);
    registerLocalization(registry);
    registerShell(registry);
}

}  // namespace zuvo
