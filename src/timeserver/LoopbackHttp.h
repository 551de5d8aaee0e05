#pragma once
// A small HTTP server on 127.0.0.1 that answers GETs of fixed paths. Its cpp-httplib (and the
// TLS, zlib and brotli libraries that come with it) lives in a library of its own,
// libzuvo-timeserver.so, opened at the first start: a run that never serves maps none of it.
// The library is looked for beside the executable (the build tree), then in ../lib/zuvo from
// it (an install), then by the dynamic loader's own search (the tests' run path).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zuvo {

inline constexpr const char* kLoopbackHttpLibrary = "libzuvo-timeserver.so";

struct LoopbackAnswer {
    std::string body;
    std::string contentType;
};
// Path and answer; other paths are answered 404. Answers are made on the server's thread.
using LoopbackRoutes = std::vector<std::pair<std::string, std::function<LoopbackAnswer()>>>;

class LoopbackHttp {
  public:
    virtual ~LoopbackHttp() = default;  // stops serving and waits for the server's thread
    [[nodiscard]] virtual int port() const = 0;
};

// Serving on `port` (0: a free one) until destroyed; nothing, and why in `error`, when the
// library cannot be opened or the port cannot be taken. The library's one entry point is
// `extern "C" zuvo_start_loopback_http(port, &routes, &error)`: the same compiler builds both
// sides.
std::unique_ptr<LoopbackHttp> startLoopbackHttp(int port, LoopbackRoutes routes,
                                                std::string& error);

}  // namespace zuvo
