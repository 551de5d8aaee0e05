/*
 * Fills the table of libcurl functions by name and starts the library, leaving the opening and the
 * once-only rule to loadLibraryOnce(). Callers get either a table or the reason there is none.
 */
#include "platform/services/CurlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace zuvo {

CurlLoad loadCurl(const std::string& library) {
    // Each text must be the exact exported symbol of the field beside it: the lookup is by name,
    // so the compiler cannot catch a mismatch.
    auto bindAll = [](CurlApi& api, auto& bind) {
        bind(api.global_init, "curl_global_init");
        bind(api.easy_strerror, "curl_easy_strerror");
        bind(api.easy_init, "curl_easy_init");
        bind(api.easy_setopt, "curl_easy_setopt");
        bind(api.easy_getinfo, "curl_easy_getinfo");
        bind(api.easy_cleanup, "curl_easy_cleanup");
        bind(api.multi_init, "curl_multi_init");
        bind(api.multi_cleanup, "curl_multi_cleanup");
        bind(api.multi_add_handle, "curl_multi_add_handle");
        bind(api.multi_remove_handle, "curl_multi_remove_handle");
        bind(api.multi_perform, "curl_multi_perform");
        bind(api.multi_info_read, "curl_multi_info_read");
        bind(api.multi_poll, "curl_multi_poll");
        bind(api.multi_wakeup, "curl_multi_wakeup");
        bind(api.slist_append, "curl_slist_append");
        bind(api.slist_free_all, "curl_slist_free_all");
    };
    // An empty string means success. This runs on a filled table, since it already calls through
    // it.
    auto start = [&](const CurlApi& api) {
        const CURLcode code = api.global_init(CURL_GLOBAL_DEFAULT);
        return code == CURLE_OK ? std::string{}
                                : library + " did not start: " + api.easy_strerror(code);
    };
    auto load = loadLibraryOnce<CurlApi>(library, bindAll, start);
    return {load.api, load.error};
}

}  // namespace zuvo
