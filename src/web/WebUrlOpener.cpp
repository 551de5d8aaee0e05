/*
 * Hands web addresses and stored files to the browser after checking them, and tells the caller of
 * a failure by false or a text.
 */
#include "web/WebUrlOpener.h"

#include <filesystem>

#include "platform/core/Log.h"

extern "C" {
// WebUrlOpener.js
int zuvo_open_tab(const char* url);
void zuvo_download(const char* path, const char* name);
}

namespace zuvo {

bool WebUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log().error("open url: refused (not an http or https address): " + url);
        return false;
    }
    if (!zuvo_open_tab(url.c_str())) {
        log().error("open url: the browser blocked the new tab: " + url);
        return false;
    }
    log().line("open url: " + url);
    return true;
}

std::string WebUrlOpener::openFile(const std::string& path) {
    std::error_code error;
    // With the error code a failed lookup does not throw: it gives false, so it reads as a missing
    // file, as a folder does.
    if (!std::filesystem::is_regular_file(path, error)) return "no such file: " + path;
    // For "/tmp/pictures/a.png" the name passed is "a.png"; the temporary path holding it lasts
    // only until the call returns.
    zuvo_download(path.c_str(), std::filesystem::path(path).filename().c_str());
    log().line("download: " + path);
    return {};
}

}  // namespace zuvo
