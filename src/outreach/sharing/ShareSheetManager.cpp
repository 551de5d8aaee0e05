/*
 * Takes a share through stages: a flag set by the operation, a routine started in lateUpdate, a
 * capture at the end of the frame, then the share sheet. Each capture uses the same file name, so
 * shares_ numbers them to tell whose picture the file holds when a sheet closes.
 */
#include "outreach/sharing/ShareSheetManager.h"

#include <filesystem>
#include <utility>

#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "outreach/sharing/ScreenCapture.h"

namespace zuvo {

void ShareSheetManager::describe(ClassBuilder<ShareSheetManager>& c) {
    c.field("isSharing", &ShareSheetManager::isSharing)
        .op("ShareSocialMedia", &ShareSheetManager::ShareSocialMedia);
}

ShareRequest ShareSheetManager::wizardShare(Engine& engine, std::string picture) {
    ShareRequest request;
    request.text = GameMultiLang::GetTraduction(kTextKey);
    request.link = engine.settings().text("pages.wizard");
    request.picture = std::move(picture);
    return request;
}

void ShareSheetManager::lateUpdate() {
    if (!isSharing) return;
    // Cleared before the routine starts, so that one request gives one capture; several in the
    // same frame count as one.
    isSharing = false;
    startRoutine(capture());
}

Routine ShareSheetManager::capture() {
    co_await EndOfFrame{};
    std::string picture = captureScreen(engine(), kScreenshotName);
    int share = ++shares_;
    const ShareRequest request = wizardShare(engine(), picture);
    engine().shareSheet().open(
        request, [this, alive = lifetime(), picture, share](const std::string& result) {
            bool gone = alive.expired();
            // The picture was only for this sheet (saving it made a copy of its own), unless a
            // later share has already written the next one over it.
            std::error_code ec;
            // gone is tested first, because shares_ can be read only while the component lives. If
            // share 1's sheet closes after share 2 was captured, 1 differs from 2 and the file
            // stays.
            if (!picture.empty() && (gone || share == shares_))
                std::filesystem::remove(picture, ec);
            if (!gone) FinishSharing(result);
        });
}

void ShareSheetManager::FinishSharing(const std::string& result) {
    log().line("Paylaşım tamam: " + result);
}

}  // namespace zuvo
