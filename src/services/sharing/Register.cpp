#include "services/sharing/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/sharing/NativeScreenshotSharing.h"
#include "services/sharing/OpenGallery.h"

namespace zuvo {

void registerSharing(ComponentRegistry& registry) {
    registry.add<NativeScreenshotSharing>("NativeScreenshotSharing").add<openGalery>("openGalery");
}

}  // namespace zuvo
