/*
 * Holds the browser's last known online state: the constructor asks for it once, then
 * zuvo_online_changed passes each later event to the live instance.
 */
#include "web/WebReachability.h"

#include <emscripten.h>

#include "platform/core/Log.h"

extern "C" {
// WebReachability.js: whether the browser is online now; its changes come to
// zuvo_online_changed.
int zuvo_watch_online();
}

namespace zuvo {

namespace {
WebReachability* live = nullptr;
}

WebReachability::WebReachability() : online_(zuvo_watch_online() != 0) { live = this; }

WebReachability::~WebReachability() {
    // A newer instance may already have taken the pointer; clearing it then would cut that one off
    // from the browser's events.
    if (live == this) live = nullptr;
}

void WebReachability::changed(bool online) {
    if (online == online_) return;
    online_ = online;
    log().line(online ? "network: the browser is online" : "network: the browser is offline");
}

}  // namespace zuvo

extern "C" EMSCRIPTEN_KEEPALIVE void zuvo_online_changed(int online) {
    if (zuvo::live) zuvo::live->changed(online != 0);
}
