/*
 * Finds the server library at run time and calls its entry point. The first start tries the
 * candidate places in order and keeps the outcome, a function or the collected reasons, for the
 * rest of the process. Later starts reuse that outcome, so a failed search is not repeated.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "timeserver/LoopbackHttp.h"

namespace zuvo {

namespace {

using StartFunction = LoopbackHttp* (*)(int, LoopbackRoutes*, std::string*);

std::string executableFolder() {
    std::string path(4096, '\0');
    // readlink writes no terminator, so its count sets the length: /opt/zuvo/bin/zuvo gives the
    // folder /opt/zuvo/bin.
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return ".";
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

struct Opened {
    StartFunction start = nullptr;
    std::string error;
};

Opened open() {
    const std::string folder = executableFolder();
    std::string tried;
    // Last the bare name, through the loader's own search: LD_LIBRARY_PATH, or the run path of
    // a test program linked with the library.
    for (const std::string& candidate :
         {folder + "/" + kLoopbackHttpLibrary, folder + "/../lib/zuvo/" + kLoopbackHttpLibrary,
          std::string(kLoopbackHttpLibrary)}) {
        // RTLD_NOW resolves the symbols here, so a library that lacks one fails in this loop,
        // where the next candidate can still be tried.
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            tried += (tried.empty() ? "" : "; ") + std::string(why ? why : candidate);
            continue;
        }
        if (auto* start =
                reinterpret_cast<StartFunction>(dlsym(handle, "zuvo_start_loopback_http")))
            return {start, {}};
        tried += (tried.empty() ? "" : "; ") + candidate + " has no server";
    }
    return {nullptr, "the server library cannot be opened (" + tried + ")"};
}

}  // namespace

std::unique_ptr<LoopbackHttp> startLoopbackHttp(int port, LoopbackRoutes routes,
                                                std::string& error) {
    static std::mutex mutex;
    static Opened opened;
    static bool tried = false;
    {
        // The lock covers only the search; `opened` does not change afterwards and is read below
        // without it.
        std::lock_guard lock(mutex);
        if (!tried) opened = open();
        tried = true;
    }
    if (!opened.start) {
        error = opened.error;
        return nullptr;
    }
    return std::unique_ptr<LoopbackHttp>(opened.start(port, &routes, &error));
}

}  // namespace zuvo
