#pragma once
// A web site served from a folder, beside fixed routes, on any address the machine has: what
// `zuvo serve` runs for the browser build. HTTPS when given a certificate and its key. It lives
// in the time server's library (LoopbackHttp.h) and is opened with it.
#include <memory>
#include <string>

#include "timeserver/LoopbackHttp.h"

namespace zuvo {

struct SiteOptions {
    std::string folder;  // what is served; "/" is its index.html
    std::string address = "127.0.0.1";
    int port = 8080;              // 0: a free one
    std::string certificateFile;  // both set: HTTPS; both empty: plain HTTP
    std::string keyFile;
};

// Serving until destroyed; nothing, and why in `error`, when the library cannot be opened, the
// certificate or key cannot be used, or the address cannot be taken. The routes answer before
// the folder's files.
std::unique_ptr<LoopbackHttp> startSiteHttp(const SiteOptions& options, LoopbackRoutes routes,
                                            std::string& error);

}  // namespace zuvo
