/*
 * Keeps a process-wide table from port to handler and answers a matching loopback address by
 * calling its handler directly, without a socket.
 */
#include "platform/services/PageHosts.h"

#include <map>

namespace zuvo {

namespace {

constexpr int kFirstPort = 1;
constexpr int kLastPort = 9;

std::map<int, PageHandler>& hosts() {
    static std::map<int, PageHandler> table;
    return table;
}

}  // namespace

int openPageHost(PageHandler handler) {
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        if (hosts().count(port)) continue;
        hosts()[port] = std::move(handler);
        return port;
    }
    // All nine ports are taken; 0 is never a key, so closing it does nothing.
    return 0;
}

void closePageHost(int port) { hosts().erase(port); }

std::optional<PageAnswer> askPageHost(const std::string& url) {
    const std::string prefix = "http://127.0.0.1:";
    if (url.rfind(prefix, 0) != 0) return std::nullopt;
    std::size_t at = prefix.size(), end = at;
    while (end < url.size() && url[end] >= '0' && url[end] <= '9') ++end;
    // The port is a single digit, ending the address or followed by a slash: ":8/time?x=1" calls
    // port 8 with "/time", while ":80/" names no host.
    if (end == at || end - at > 1 || (end < url.size() && url[end] != '/')) return std::nullopt;
    auto it = hosts().find(url[at] - '0');
    if (it == hosts().end()) return std::nullopt;
    std::string path = end < url.size() ? url.substr(end) : "/";
    if (auto q = path.find_first_of("?#"); q != std::string::npos) path.resize(q);
    return it->second(path);
}

}  // namespace zuvo
