#include "web/WebShareSheet.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "platform/core/Log.h"

extern "C" {
// WebShareSheet.js: 1 when the browser's sheet was asked (its answer comes to
// zuvo_share_answered), 0 when the browser has none for this request.
int zuvo_web_share(int id, const char* text, const char* link, const char* picture);
}

namespace zuvo {

namespace {
WebShareSheet* live = nullptr;
}

WebShareSheet::WebShareSheet(LocalShareSheet& sheet,
                             std::function<void(std::function<void()>)> post)
    : sheet_(sheet), post_(std::move(post)) {
    live = this;
}

WebShareSheet::~WebShareSheet() {
    if (live == this) live = nullptr;
}

void WebShareSheet::open(const ShareRequest& request, std::function<void(std::string)> closed) {
    // A request still on the browser's sheet gives way, and its opener hears so.
    if (asked_) {
        asked_ = 0;
        if (auto before = std::exchange(closed_, nullptr)) before(kClosed);
    }
    const int id = ++lastId_;
    if (!zuvo_web_share(id, request.text.c_str(), request.link.c_str(), request.picture.c_str())) {
        sheet_.open(request, std::move(closed));
        return;
    }
    log().line("share: the browser's share sheet is asked");
    asked_ = id;
    request_ = request;
    closed_ = std::move(closed);
}

void WebShareSheet::answered(int id, Answer answer, const std::string& why) {
    post_([this, id, answer, why] {
        if (id != asked_) return;
        asked_ = 0;
        auto closed = std::exchange(closed_, nullptr);
        switch (answer) {
            case Answer::Shared:
                log().line("share: shared through the browser's sheet");
                break;
            case Answer::Cancelled:
                log().line("share: the browser's sheet was closed");
                break;
            case Answer::Refused:
                log().error("share: the browser's sheet refused (" + why +
                            "): the app's sheet opens");
                sheet_.open(request_, std::move(closed));
                return;
        }
        if (closed) closed(kClosed);
    });
}

}  // namespace zuvo

// The browser's sheet answered (WebShareSheet.js): 0 shared, 1 cancelled, 2 refused; `why` is
// the page's to free.
extern "C" EMSCRIPTEN_KEEPALIVE void zuvo_share_answered(int id, int answer, char* why) {
    const std::string text = why ? why : "";
    std::free(why);
    if (!zuvo::live || answer < 0 || answer > 2) return;
    zuvo::live->answered(id, static_cast<zuvo::WebShareSheet::Answer>(answer), text);
}
