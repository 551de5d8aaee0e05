#include "web/WebNotifier.h"

#include "platform/core/Log.h"

extern "C" {
// WebNotifier.js: 1 shown (or asked for and shown once allowed), 0 refused by the user, -1 no
// notifications in this browser or page (they need HTTPS or localhost).
int zuvo_notify(const char* title, const char* body);
}

namespace zuvo {

void WebNotifier::show(const std::string& title, const std::string& body) {
    const int shown = zuvo_notify(title.c_str(), body.c_str());
    if (shown == 1 || told_) return;
    told_ = true;
    log().error(shown == 0
                    ? "notifications: the user does not allow them in this browser"
                    : "notifications: this page has none (they need HTTPS or localhost)");
}

}  // namespace zuvo
