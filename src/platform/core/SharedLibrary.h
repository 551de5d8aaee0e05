#pragma once
// A library opened with dlopen when it is first needed rather than linked, so that a run that
// never needs it maps neither it nor what it brings. The caller's table holds the functions
// it calls, typed as its headers declare them.
#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

namespace zuvo {

template <class Api>
struct LibraryLoad {
    const Api* api = nullptr;  // nothing when the library or one of its functions is missing
    std::string error;         // then why, in the loader's words
};

// Opens `library` once per process (never closed) and fills a table with `bindAll(bind)`,
// where `bind(slot, "symbol")` looks one function up (in the library or what it depends on);
// `start(table)` then gives an error, or empty. Every later call hands out the same table, or
// the same failure. Safe from any thread.
template <class Api, class BindAll, class Start>
LibraryLoad<Api> loadLibraryOnce(const std::string& library, BindAll bindAll, Start start) {
    struct Loaded {
        std::unique_ptr<Api> api;
        std::string error;
    };
    auto open = [&] {
        Loaded out;
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            out.error = why ? why : "cannot open " + library;
            return out;
        }
        auto api = std::make_unique<Api>();
        bool complete = true;
        auto bind = [&](auto& slot, const char* name) {
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
            if (!slot && complete) {
                complete = false;
                out.error = library + " has no " + name;
            }
        };
        bindAll(*api, bind);
        if (!complete) {
            dlclose(handle);
            return out;
        }
        out.error = start(*api);
        if (out.error.empty()) out.api = std::move(api);
        return out;  // a failed start stays open: it may have left its state behind
    };
    static std::mutex mutex;
    static std::map<std::string, Loaded> loaded;
    std::lock_guard lock(mutex);
    auto it = loaded.find(library);
    if (it == loaded.end()) it = loaded.emplace(library, open()).first;
    return {it->second.api.get(), it->second.error};
}

}  // namespace zuvo
