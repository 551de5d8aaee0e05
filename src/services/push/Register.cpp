/*
 * Ties each push component type to the text name it is registered under, in one chain of adds.
 */
#include "services/push/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/push/Bildirim.h"
#include "services/push/GAController.h"

namespace zuvo {

void registerPush(ComponentRegistry& registry) {
    registry.add<bildirim>("bildirim").add<GA_Controller>("GA_Controller");
}

}  // namespace zuvo
