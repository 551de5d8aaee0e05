/*
 * Makes the two push components known to the registry under the names given as strings.
 */
#include "outreach/push/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "outreach/push/Bildirim.h"
#include "outreach/push/GAController.h"

namespace zuvo {

void registerPush(ComponentRegistry& registry) {
    registry.add<bildirim>("bildirim").add<GA_Controller>("GA_Controller");
}

}  // namespace zuvo
