/*
 * Hands addresses and files to an external opener program and follows each process until it ends.
 * Both entry points check their argument, then share spawn(), which records the child in running_.
 * A successful return means only that the opener started; poll() later collects its exit status
 * and logs a failure. Without regular polling, ended children would stay as zombies and running_
 * would grow.
 */
#include "desktop/linux/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

extern char** environ;

namespace zuvo {

bool XdgUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log().error("refused to open address: " + url);
        return false;
    }
    if (std::string why = spawn(url); !why.empty()) {
        log().error("cannot open address: " + url + " (" + why + ")");
        return false;
    }
    log().line("open url: " + url);
    return true;
}

std::string XdgUrlOpener::openFile(const std::string& path) {
    std::error_code ec;
    if (!path.starts_with("/") || !std::filesystem::exists(path, ec))
        return "no such file: " + path;
    return spawn(path);
}

std::string XdgUrlOpener::spawn(const std::string& argument) {
    // No shell between the argument and the opener: it is one argument, whatever it holds.
    std::string program = opener;
    std::string arg = argument;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches the PATH and returns the error number itself instead of setting errno.
    if (int e = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); e != 0)
        return program + ": " + std::strerror(e);
    running_.push_back({pid, argument});
    return {};
}

void XdgUrlOpener::poll() {
    std::erase_if(running_, [this](const Running& r) {
        int status = 0;
        // WNOHANG returns 0 while the child runs, so the entry is kept for a later poll; a match
        // means that it was reaped and can be dropped.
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
