/*
 * Shares the component's text with either a link or a picture of the screen. Both entry points
 * refresh the texts, build a request and pass it to show, which adds the exclusions and opens the
 * engine's sheet. The exclusions are resolved in awake, so m_excludedOptions has to be filled
 * before that runs; later changes to it do not reach the sheet.
 */
#include "outreach/sharing/Sharing.h"

#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "outreach/sharing/ScreenCapture.h"

namespace zuvo {

void Sharing::describe(ClassBuilder<Sharing>& c) {
    c.field("m_shareMessage", &Sharing::m_shareMessage)
        .field("m_shareURL", &Sharing::m_shareURL)
        .field("m_excludedOptions", &Sharing::m_excludedOptions)
        .field("messageKey", &Sharing::messageKey)
        .field("urlSetting", &Sharing::urlSetting)
        .op("ShareURLUsingShareSheet", &Sharing::ShareURLUsingShareSheet)
        .op("ShareScreenShotUsingShareSheet", &Sharing::ShareScreenShotUsingShareSheet);
}

void Sharing::awake() {
    // A target this sheet does not have (a screen file written for another platform's sheet)
    // leaves nothing out.
    for (const std::string& name : m_excludedOptions) {
        if (auto target = shareTargetNamed(name))
            excluded_.push_back(*target);
        else
            log().error("Sharing: no such share target to leave out: " + name);
    }
}

void Sharing::refreshTexts() {
    // An empty key leaves the field's own text in place; otherwise the translation overwrites it.
    if (!messageKey.empty()) m_shareMessage = GameMultiLang::GetTraduction(messageKey);
    if (!urlSetting.empty()) {
        m_shareURL = engine().settings().text(urlSetting);
        // An empty link is logged, but the share still goes ahead without one.
        if (m_shareURL.empty())
            log().error("Sharing: the setting " + urlSetting + " holds no link");
    }
}

void Sharing::ShareURLUsingShareSheet() {
    refreshTexts();
    ShareRequest request;
    request.text = m_shareMessage;
    request.link = m_shareURL;
    show(std::move(request));
}

void Sharing::ShareScreenShotUsingShareSheet() {
    startRoutine(shareScreen());
}

Routine Sharing::shareScreen() {
    // The capture comes after this wait, so the picture is taken at the end of the frame rather
    // than in the middle of it.
    co_await EndOfFrame{};
    refreshTexts();
    // Without a picture the text is still worth sharing.
    ShareRequest request;
    request.text = m_shareMessage;
    request.picture = captureScreen(engine(), kScreenshotName);
    show(std::move(request));
}

void Sharing::show(ShareRequest request) {
    request.excluded = excluded_;
    // The answer can arrive after this component is gone, so the lifetime token is checked before
    // the captured pointer is used; a late answer is dropped.
    engine().shareSheet().open(request, [this, alive = lifetime()](const std::string& result) {
        if (!alive.expired()) FinishedSharing(result);
    });
}

void Sharing::FinishedSharing(const std::string& result) {
    log().line("Finished Sharing: " + result);
}

}  // namespace zuvo
