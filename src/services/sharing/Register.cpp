/*
 * Adds the sharing components to the registry. The names are plain strings, so renaming a class
 * does not change the name it is registered under.
 */
#include "services/sharing/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/sharing/NativeScreenshotSharing.h"
#include "services/sharing/OpenGallery.h"
#include "services/sharing/ShareSheetManager.h"
#include "services/sharing/Sharing.h"

namespace zuvo {

void registerSharing(ComponentRegistry& registry) {
    registry.add<NativeScreenshotSharing>("NativeScreenshotSharing")
        .add<openGalery>("openGalery")
        .add<Sharing>("Sharing")
        .add<ShareSheetManager>("ShareSheetManager");
}

}  // namespace zuvo
