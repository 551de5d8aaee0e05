#include "outreach/sharing/NativeScreenshotSharing.h"

#include <charconv>

#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/services/ShareSheet.h"
#include "readings/ReadingComponent.h"
#include "outreach/sharing/ResultCardOf.h"
#include "outreach/sharing/ScreenCapture.h"

namespace zuvo {

void NativeScreenshotSharing::describe(ClassBuilder<NativeScreenshotSharing>& c) {
    c.optionalField("shareButton", &NativeScreenshotSharing::shareButton)
        .field("isFocus", &NativeScreenshotSharing::isFocus)
        .field("shareSubject", &NativeScreenshotSharing::shareSubject)
        .field("shareMessage", &NativeScreenshotSharing::shareMessage)
        .field("isProcessing", &NativeScreenshotSharing::isProcessing)
        .field("screenshotName", &NativeScreenshotSharing::screenshotName)
        .field("slot", &NativeScreenshotSharing::slot)
        .optionalField("heading", &NativeScreenshotSharing::heading)
        .op("OnShareButtonClick", &NativeScreenshotSharing::OnShareButtonClick);
}

void NativeScreenshotSharing::awake() {
    // On a share button itself, the component needs no path to it (a part placed several times
    // could not name its own).
    if (!shareButton) shareButton = gameObject().widgetAs<Button>();
    if (!shareButton) {
        log().error("share: no share button on " + gameObject().path());
        return;
    }
    shareButton->onClick.push_back(
        {"NativeScreenshotSharing.OnShareButtonClick", [this] { OnShareButtonClick(); }});
}

void NativeScreenshotSharing::OnShareButtonClick() {
    screenshotName = "zuvo_analiz.png";
    shareSubject = GameMultiLang::GetTraduction("share_card_subject");
    const std::string message = GameMultiLang::GetTraduction("share_card_message");
    shareMessage = message + engine().settings().text("pages.wizard");
    // The sheet shows the link on its own, so its text stops where the message's link begins.
    sheetText_ = message.substr(0, message.find_last_not_of(" \n") + 1);
    if (isProcessing) return;
    bool valid = true;
    // The card holds what shows at the click, whatever the screen does while it is drawn.
    std::optional<ResultCard> shared = card(valid);
    if (!valid) {
        log().error("share: " + gameObject().path() + " names no wish slot: '" + slot + "'");
        return;
    }
    startRoutine(share(std::move(shared)));
}

std::optional<ResultCard> NativeScreenshotSharing::card(bool& valid) const {
    if (!slot.empty()) {
        int n = 0;
        auto [end, error] = std::from_chars(slot.data(), slot.data() + slot.size(), n);
        std::optional<ResultCard> card;
        if (error == std::errc{} && end == slot.data() + slot.size())
            card = resultCardOfSlot(n, prefs());
        valid = card.has_value();
        return card;
    }
    if (auto* reading = engine().findComponent<ReadingComponent>())
        return resultCardOf(*reading, prefs(), heading ? heading->text : std::string{});
    return std::nullopt;
}

std::string NativeScreenshotSharing::savePicture(const std::optional<ResultCard>& card) {
    if (!card) return captureScreen(engine(), screenshotName);
    std::string why = "no window to draw the card";
    std::string path = engine().saveCard ? engine().saveCard(*card, screenshotName, why) : "";
    if (path.empty())
        log().error("share: the card cannot be saved: " + why);
    else
        log().line("share: card saved to " + path);
    return path;
}

// The app's own sheet, not the system's opener: the opener takes a file and nothing else, so
// the subject, the message and the link would go nowhere. The sheet carries the picture, the
// message (which opens with the subject) and the link, and its "Save picture" hands the file
// on to any other program.
void NativeScreenshotSharing::openSheet(const std::string& picture) {
    ShareRequest request;
    request.text = sheetText_;
    request.link = engine().settings().text("pages.wizard");
    request.picture = picture;
    engine().shareSheet().open(request, [this, alive = lifetime()](const std::string& result) {
        if (alive.expired()) return;
        log().line("share: the sheet is closed: " + result);
        isProcessing = false;
    });
}

Routine NativeScreenshotSharing::share(std::optional<ResultCard> card) {
    isProcessing = true;
    co_await EndOfFrame{};
    std::string path = savePicture(card);
    if (path.empty()) {
        isProcessing = false;
        co_return;
    }
    openSheet(path);
}

}  // namespace zuvo
