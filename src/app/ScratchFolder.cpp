/*
 * Makes a uniquely named folder and remembers its path, so that the destructor can remove it. Call
 * make() once per object, as a second call would forget the first folder.
 */
#include "app/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace zuvo {

std::string ScratchFolder::make(std::string& why) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/zuvo-script-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, zero-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        why = "no temporary data folder can be made in " + pattern.substr(0, pattern.rfind('/')) +
              ": " + std::strerror(errno);
        return {};
    }
    path_ = name.data();
    return path_;
}

ScratchFolder::~ScratchFolder() {
    // Empty when make() was not called or failed.
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace zuvo
