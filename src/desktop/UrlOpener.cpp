/*
 * Starts an opener program with a web address and reports failures in the log. open() returns as
 * soon as the process has started and notes it in running_; poll() has to be called again and
 * again to collect the ended ones, which would otherwise stay as zombies.
 */
#include "desktop/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace zuvo {

bool SdlUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log().error("refused to open address: " + url);
        return false;
    }
    // No shell between the address and the opener: the address is one argument, whatever it
    // holds.
    std::string program = opener;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (int e = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); e != 0) {
        log().error("cannot open address: " + url + " (" + program + ": " + std::strerror(e) + ")");
        return false;
    }
    running_.push_back({pid, url});
    log().line("open url: " + url);
    return true;
}

void SdlUrlOpener::poll() {
    std::erase_if(running_, [this](const Running& r) {
        int status = 0;
        // WNOHANG gives 0 while the opener still runs, so the entry stays for the next poll.
        if (::waitpid(r.pid, &status, WNOHANG) != r.pid) return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::string how = WIFEXITED(status)
                                  ? "exited with " + std::to_string(WEXITSTATUS(status))
                                  : "ended by signal " + std::to_string(WTERMSIG(status));
            log().error("cannot open address: " + r.url + " (" + opener + " " + how + ")");
        }
        return true;
    });
}

}  // namespace zuvo
