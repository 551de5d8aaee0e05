/*
 * Turns a click on a button into a saved picture of the screen that the system is asked to open.
 * awake() attaches the click handler, the handler sets the file name and texts, and share() then
 * runs as a routine spread over several frames. The two sides meet in isProcessing, which share()
 * holds while it works and the handler tests before starting another.
 */
#include "services/sharing/NativeScreenshotSharing.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/services/Platform.h"
#include "services/sharing/ScreenCapture.h"

namespace zuvo {

void NativeScreenshotSharing::describe(ClassBuilder<NativeScreenshotSharing>& c) {
    c.optionalField("shareButton", &NativeScreenshotSharing::shareButton)
        .field("isFocus", &NativeScreenshotSharing::isFocus)
        .field("shareSubject", &NativeScreenshotSharing::shareSubject)
        .field("shareMessage", &NativeScreenshotSharing::shareMessage)
        .field("isProcessing", &NativeScreenshotSharing::isProcessing)
        .field("screenshotName", &NativeScreenshotSharing::screenshotName)
        .op("OnShareButtonClick", &NativeScreenshotSharing::OnShareButtonClick);
}

void NativeScreenshotSharing::awake() {
    // On a share button itself, the component needs no path to it (a part placed several times
    // could not name its own).
    if (!shareButton) shareButton = gameObject().widgetAs<Button>();
    // Without a button the component stays in place but no click handler is attached, so the log
    // line is the only sign of it.
    if (!shareButton) {
        log().error("share: no share button on " + gameObject().path());
        return;
    }
    shareButton->onClick.push_back(
        {"NativeScreenshotSharing.OnShareButtonClick", [this] { OnShareButtonClick(); }});
}

void NativeScreenshotSharing::OnShareButtonClick() {
    screenshotName = "zuvo_analiz.png";
    shareSubject = "Dostum Zuvo ile tanış.";
    shareMessage = "Dostum Zuvo ile tanış. . Bir uygulama kadar yakınında. \nCheers\n\n" +
                   engine().settings().text("pages.wizard");
    if (!isProcessing) startRoutine(share());
}

// Each way out must clear isProcessing: a return that left it set would make every later click do
// nothing.
Routine NativeScreenshotSharing::share() {
    isProcessing = true;
    // Capturing before the frame has ended could save a half-drawn screen.
    co_await EndOfFrame{};
    std::string path = captureScreen(engine(), screenshotName);
    // An empty path means there is no picture to open, so the chooser is skipped.
    if (path.empty()) {
        isProcessing = false;
        co_return;
    }
    co_await Seconds{kWaitSeconds};
    if (std::string error = engine().urls().openFile(path); !error.empty()) {
        // Nothing will bring the focus back from a chooser that never opened.
        log().error("share: the chooser cannot be started: " + error);
        isProcessing = false;
        co_return;
    }
    co_await WaitUntil{[this] { return isFocus; }};
    isProcessing = false;
}

}  // namespace zuvo
