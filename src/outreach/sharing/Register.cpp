/*
 * Adds the four sharing components to the registry in one chained call, each under its class's
 * exact name, including the lower-case start of openGalery.
 */
#include "outreach/sharing/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "outreach/sharing/NativeScreenshotSharing.h"
#include "outreach/sharing/OpenGallery.h"
#include "outreach/sharing/ShareSheetManager.h"
#include "outreach/sharing/Sharing.h"

namespace zuvo {

void registerSharing(ComponentRegistry& registry) {
    registry.add<NativeScreenshotSharing>("NativeScreenshotSharing")
        .add<openGalery>("openGalery")
        .add<Sharing>("Sharing")
        .add<ShareSheetManager>("ShareSheetManager");
}

}  // namespace zuvo
