/*
 * Hands the path of the pictures folder to the engine's opener, from an operation exposed by name.
 * The opener reports failure as a non-empty string, which is logged and goes no further.
 */
#include "outreach/sharing/OpenGallery.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/services/Platform.h"

namespace zuvo {

void openGalery::describe(ClassBuilder<openGalery>& c) {
    c.op("OpenAndroidGallery", &openGalery::OpenAndroidGallery);
}

void openGalery::OpenAndroidGallery() {
    std::string folder = picturesFolder();
    if (std::string error = engine().urls().openFile(folder); !error.empty())
        log().error("pictures folder cannot be opened: " + error);
}

}  // namespace zuvo
