/*
 * Opens the server library at run time and passes both start calls to its C entry points. Each
 * start asks `entryPoint` for a symbol, which goes through `library` and its one result kept for
 * the whole process, failure included. The handle is never closed here, because the servers handed
 * out run code and virtual functions that live in that library.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "timeserver/LoopbackHttp.h"
#include "timeserver/SiteHttp.h"

namespace zuvo {

namespace {

using StartFunction = LoopbackHttp* (*)(int, LoopbackRoutes*, std::string*);
using SiteStartFunction = LoopbackHttp* (*)(const SiteOptions*, LoopbackRoutes*, std::string*);

// `readlink` writes no terminator and returns the length, so the buffer is cut to it.
// "/opt/x/bin/zuvo" gives "/opt/x/bin"; on failure "." makes the search relative to the working
// directory.
std::string executableFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return ".";
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

struct Opened {
    void* handle = nullptr;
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
        // RTLD_NOW makes unresolved functions fail here, where the next candidate can still be
        // tried, and not at a later call.
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // `dlerror` clears its message when read, so it is read once and kept.
            const char* why = dlerror();
            tried += (tried.empty() ? "" : "; ") + std::string(why ? why : candidate);
            continue;
        }
        // A library of the right name without this symbol is passed over, and the search goes on.
        if (dlsym(handle, "zuvo_start_loopback_http")) return {handle, {}};
        tried += (tried.empty() ? "" : "; ") + candidate + " has no server";
    }
    return {nullptr, "the server library cannot be opened (" + tried + ")"};
}

// The library, opened at the first call.
const Opened& library() {
    static std::mutex mutex;
    static Opened opened;
    static bool tried = false;
    std::lock_guard lock(mutex);
    // A failed search is not repeated: later callers get the same error. After the first call
    // `opened` is not written again, so the returned reference can be read without the lock.
    if (!tried) opened = open();
    tried = true;
    return opened;
}

// The library's entry point `name`; null and why when it cannot be had.
template <class Function>
Function entryPoint(const char* name, std::string& error) {
    const Opened& opened = library();
    if (!opened.handle) {
        error = opened.error;
        return nullptr;
    }
    // `open` checked only the loopback symbol, so the site server's can still be absent here.
    auto* function = reinterpret_cast<Function>(dlsym(opened.handle, name));
    if (!function) error = std::string("the server library has no ") + name;
    return function;
}

}  // namespace

std::unique_ptr<LoopbackHttp> startLoopbackHttp(int port, LoopbackRoutes routes,
                                                std::string& error) {
    auto start = entryPoint<StartFunction>("zuvo_start_loopback_http", error);
    if (!start) return nullptr;
    // The library moves the answers out of `routes`, which lives until the call returns. The raw
    // pointer it gives back is owned from here on; null stays null, with `error` filled by the
    // library.
    return std::unique_ptr<LoopbackHttp>(start(port, &routes, &error));
}

std::unique_ptr<LoopbackHttp> startSiteHttp(const SiteOptions& options, LoopbackRoutes routes,
                                            std::string& error) {
    auto start = entryPoint<SiteStartFunction>("zuvo_start_site_http", error);
    if (!start) return nullptr;
    return std::unique_ptr<LoopbackHttp>(start(&options, &routes, &error));
}

}  // namespace zuvo
