#include "platform/services/Platform.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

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

namespace {

// One `NAME=VALUE` line of the shell's: the value with its quotes and backslashes undone, or
// nothing when the line sets something else or is not an assignment.
std::optional<std::string> assigned(std::string_view line, std::string_view name) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(name) || line.substr(name.size(), 1) != "=") return std::nullopt;
    line.remove_prefix(name.size() + 1);
    std::string value;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else if (c == '\\' && quote == '"' && i + 1 < line.size())
                value += line[++i];
            else
                value += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else if (c == ' ' || c == '\t' || c == '#') {
            break;  // the rest is a comment (or a command the app does not run)
        } else {
            value += c;
        }
    }
    if (quote) return std::nullopt;  // an unclosed quote: the shell would refuse the line
    return value;
}

}  // namespace

std::string picturesDirIn(const std::string& userDirs, const std::string& home) {
    std::string found;
    std::istringstream in(userDirs);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();  // a file saved with DOS line ends
        std::optional<std::string> value = assigned(line, "XDG_PICTURES_DIR");
        if (!value) continue;
        if (*value == "$HOME" || value->starts_with("$HOME/")) *value = home + value->substr(5);
        if (value->starts_with("/")) found = *value;
    }
    return found;
}

std::string picturesFolder() {
    const char* home = std::getenv("HOME");
    std::string base = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream in((config && *config ? std::string(config) : base + "/.config") +
                     "/user-dirs.dirs");
    std::stringstream text;
    text << in.rdbuf();
    std::string folder = picturesDirIn(text.str(), base);
    return folder.empty() ? base + "/Pictures" : folder;
}

}  // namespace zuvo
