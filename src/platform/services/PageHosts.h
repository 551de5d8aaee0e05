#pragma once
// Servers inside the page: a browser page cannot open a port, so the browser build's built-in
// services (the time server) answer the app's own requests in process, at a loopback address
// that names no real server ("127.0.0.1:N" with N a port below 10, which browsers never
// fetch). The web client asks here before it fetches.
#include <functional>
#include <optional>
#include <string>

namespace zuvo {

struct PageAnswer {
    long status = 200;
    std::string body;
};
using PageHandler = std::function<PageAnswer(const std::string& path)>;

// Serves `handler` until `closePageHost`; the port its address names.
int openPageHost(PageHandler handler);
void closePageHost(int port);
// The answer of the page's server that `url` names, or nothing when it names none.
std::optional<PageAnswer> askPageHost(const std::string& url);

}  // namespace zuvo
