#pragma once
// `zuvo serve`: the browser build's folder and the time service's answers from one address,
// until a signal ends it.
#include "timeserver/SiteHttp.h"

namespace zuvo {

// Where `zuvo serve` looks when not told: what scripts/build-web makes, from the tree's top.
inline constexpr const char* kDefaultSiteFolder = "build-web/web";

// Whether `address` is one only this machine reaches.
[[nodiscard]] bool isLoopbackAddress(const std::string& address);

// Serves until SIGINT / SIGTERM / SIGHUP: 0 then, 1 when the folder holds no build or the
// address, certificate or key cannot be used, 2 for a certificate without its key (or the
// other way round). The first line of output names the address (with the port taken when 0
// was asked for).
int runServe(const SiteOptions& options);

}  // namespace zuvo
