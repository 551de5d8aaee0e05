#include "outreach/push/Bildirim.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void bildirim::describe(ClassBuilder<bildirim>&) {}

void bildirim::awake() {
    // The start screen carries the bridge; it stays for the whole run, so that a message that
    // arrives on any screen is heard.
    if (!gameObject().parent()) engine().keepAcrossLoads(gameObject());
    PushService& push = engine().push();
    tokenHeard_ = push.onTokenReceived([this](const std::string& sender, const std::string& token) {
        OnTokenReceived(sender, token);
    });
    // Messages that arrive while the app runs are logged too, beside the desktop notification.
    messageHeard_ = push.onMessageReceived(
        [this](const std::string& sender, const PushMessage& m) { OnMessageReceived(sender, m); });
}

void bildirim::OnTokenReceived(const std::string&, const std::string&) {
    // The token is the install's secret: its arrival is logged, never its value.
    log().line("Hazır olan mesajlar ");
}

void bildirim::OnMessageReceived(const std::string&, const PushMessage& GelenMesaj) {
    log().line("Bildirim geldi: " + GelenMesaj.sender);
}

}  // namespace zuvo
