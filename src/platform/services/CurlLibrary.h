#pragma once
// libcurl opened with dlopen at the first web request rather than linked: a run that makes no
// request never maps it, nor the thirty-odd libraries it brings (TLS, HTTP/2, LDAP, Kerberos,
// IDN ...). Only the header is used at build time; the table holds the functions we call.
#include <curl/curl.h>

#include <string>

namespace zuvo {

inline constexpr const char* kCurlLibraryName = "libcurl.so.4";

struct CurlApi {
    CURLcode (*global_init)(long flags) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    void (*easy_cleanup)(CURL* easy) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left) = nullptr;
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned count, int timeoutMs,
                            int* ready) = nullptr;
    CURLMcode (*multi_wakeup)(CURLM* multi) = nullptr;
    curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
    void (*slist_free_all)(curl_slist* list) = nullptr;
};

struct CurlLoad {
    const CurlApi* api = nullptr;  // nothing when the library or one of its functions is missing
    std::string error;             // then why, in the loader's words
};

// Opens the library of that name once per process (initialised, never closed) and hands out
// the same table, or the same failure, every later time. Safe from any thread.
[[nodiscard]] CurlLoad loadCurl(const std::string& library = kCurlLibraryName);

}  // namespace zuvo
