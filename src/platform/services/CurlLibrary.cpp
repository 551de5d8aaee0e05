#include "platform/services/CurlLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <type_traits>

namespace zuvo {

namespace {

struct Loaded {
    std::unique_ptr<CurlApi> api;
    std::string error;
};

Loaded open(const std::string& library) {
    Loaded out;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        out.error = why ? why : "cannot open " + library;
        return out;
    }
    auto api = std::make_unique<CurlApi>();
    bool complete = true;
    auto bind = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
        if (!slot && complete) {
            complete = false;
            out.error = library + " has no " + name;
        }
    };
    bind(api->global_init, "curl_global_init");
    bind(api->easy_strerror, "curl_easy_strerror");
    bind(api->easy_init, "curl_easy_init");
    bind(api->easy_setopt, "curl_easy_setopt");
    bind(api->easy_getinfo, "curl_easy_getinfo");
    bind(api->easy_cleanup, "curl_easy_cleanup");
    bind(api->multi_init, "curl_multi_init");
    bind(api->multi_cleanup, "curl_multi_cleanup");
    bind(api->multi_add_handle, "curl_multi_add_handle");
    bind(api->multi_remove_handle, "curl_multi_remove_handle");
    bind(api->multi_perform, "curl_multi_perform");
    bind(api->multi_info_read, "curl_multi_info_read");
    bind(api->multi_poll, "curl_multi_poll");
    bind(api->multi_wakeup, "curl_multi_wakeup");
    bind(api->slist_append, "curl_slist_append");
    bind(api->slist_free_all, "curl_slist_free_all");
    if (!complete) {
        dlclose(handle);
        return out;
    }
    if (const CURLcode code = api->global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        out.error = library + " did not start: " + api->easy_strerror(code);
        return out;  // kept open: a failed start may have left its state behind
    }
    out.api = std::move(api);
    return out;
}

}  // namespace

CurlLoad loadCurl(const std::string& library) {
    static std::mutex mutex;
    static std::map<std::string, Loaded> loaded;
    std::lock_guard lock(mutex);
    auto it = loaded.find(library);
    if (it == loaded.end()) it = loaded.emplace(library, open(library)).first;
    return {it->second.api.get(), it->second.error};
}

}  // namespace zuvo
