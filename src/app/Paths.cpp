#include "app/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "platform/store/StoreFile.h"

namespace zuvo {

namespace {
// With HOME=/home/me and no variable set, ".config" gives /home/me/.config/zuvo; without HOME it
// gives /tmp/.config/zuvo.
std::string xdg(const char* variable, const char* fallbackUnderHome) {
    const char* v = std::getenv(variable);
    // Relative values are invalid by the XDG rules and are ignored.
    if (v && *v == '/') return std::string(v) + "/zuvo";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/" + fallbackUnderHome + "/zuvo";
}
}  // namespace

Paths Paths::resolve(const std::string& dataDir) {
    if (!dataDir.empty()) {
        // Absolute from the start: the paths built from it are handed to other programs (the
        // system's chooser), which neither share the working folder nor take a relative path.
        std::error_code ec;
        std::filesystem::path p = std::filesystem::absolute(dataDir, ec);
        const std::string dir = ec ? dataDir : p.lexically_normal().string();
        return {dir, dir, dir};
    }
    return {xdg("XDG_DATA_HOME", ".local/share"), xdg("XDG_CONFIG_HOME", ".config"),
            xdg("XDG_STATE_HOME", ".local/state")};
}

std::string Paths::create() const {
    for (const auto& dir : {data, config, state}) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!ec && std::filesystem::is_directory(dir, ec)) continue;
        // A name the system refuses (too long, say) is as unusable as a folder it cannot make.
        std::error_code statEc;
        const auto status = std::filesystem::status(dir, statEc);
        if (!statEc && std::filesystem::exists(status) && !std::filesystem::is_directory(status))
            return "the data folder " + dir + " is a file, not a folder";
        return "the data folder " + dir + " cannot be made (" + (ec ? ec : statEc).message() + ")";
    }
    // The store opens its file by the folder's real path: one too long for it would play on
    // without ever saving.
    std::error_code ec;
    const auto real = std::filesystem::canonical(data, ec);
    const std::size_t bytes = (ec ? data : real.string()).size() + (storeFile().size() - data.size());
    if (bytes > StoreFile::kMostPathBytes)
        return "the data folder " + data + " is too long a path for the store (its file's would be " +
               std::to_string(bytes) + " bytes, at most " +
               std::to_string(StoreFile::kMostPathBytes) + ")";
    return {};
}

}  // namespace zuvo
