#include "web/WebClipboard.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/core/Log.h"

extern "C" {
// WebClipboard.js: 0 when the page has no clipboard at all.
int zuvo_copy_text(const char* text);
}

namespace zuvo {

std::string WebClipboard::setText(const std::string& text) {
    if (!zuvo_copy_text(text.c_str()))
        return "this page has no clipboard (it needs HTTPS or localhost)";
    return {};
}

}  // namespace zuvo

// The browser refused a copy after it began (WebClipboard.js); `why` is the page's to free.
extern "C" EMSCRIPTEN_KEEPALIVE void zuvo_copy_refused(char* why) {
    zuvo::log().error(std::string("clipboard: the browser refused the copy: ") + why);
    std::free(why);
}
