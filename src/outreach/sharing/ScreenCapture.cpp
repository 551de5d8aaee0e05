/*
 * Saves the screen through the engine's saveScreen hook, if one is set. The reason is filled in
 * beforehand, so the error line has one even when there is no hook to call.
 */
#include "outreach/sharing/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace zuvo {

std::string captureScreen(Engine& engine, const std::string& name) {
    std::string why = "no window to draw the screen";
    std::string path = engine.saveScreen ? engine.saveScreen(name, why) : "";
    if (path.empty())
        log().error("share: the screen cannot be saved: " + why);
    else
        log().line("share: screen saved to " + path);
    return path;
}

}  // namespace zuvo
