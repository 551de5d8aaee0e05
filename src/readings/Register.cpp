/*
 * Ties each name string to a component class; screen files use the strings, so they must stay when
 * a class is renamed.
 */
#include "readings/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "readings/AskText.h"
#include "readings/BilgiText.h"
#include "readings/BulmacaText.h"
#include "readings/SansText.h"

namespace zuvo {

void registerReadings(ComponentRegistry& registry) {
    registry.add<AskText>("AskText");
    registry.add<SansText>("SansText");
    registry.add<BilgiText>("BilgiText");
    registry.add<BulmacaText>("BulmacaText");
}

}  // namespace zuvo
