#include "platform/services/Platform.h"

#include <cstdlib>
#include <fstream>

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

std::string RecordingUrlOpener::openFile(const std::string& path) {
    if (!fileOpenerError.empty()) return fileOpenerError;
    openedFiles.push_back(path);
    return {};
}

std::string picturesFolder() {
    const char* home = std::getenv("HOME");
    std::string base = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string dirs =
        (config && *config ? std::string(config) : base + "/.config") + "/user-dirs.dirs";
    std::ifstream in(dirs);
    for (std::string line; std::getline(in, line);) {
        // XDG_PICTURES_DIR="$HOME/Pictures"
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME")) value = base + value.substr(5);
        if (value.starts_with("/")) return value;
    }
    return base + "/Pictures";
}

}  // namespace zuvo
