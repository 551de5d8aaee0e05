#include "platform/services/Platform.h"

#include "platform/core/Log.h"

namespace zuvo {

bool isWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://"))) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;  // no spaces or control characters
    return true;
}

bool RecordingUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log().error("refused to open address: " + url);
        return false;
    }
    opened.push_back(url);
    log().line("open url: " + url);
    return true;
}

}  // namespace zuvo
