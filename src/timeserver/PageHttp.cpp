// The browser build's loopback server: the routes answer inside the page (PageHosts.h), since
// a page cannot open a port.
#include "platform/services/PageHosts.h"
#include "timeserver/LoopbackHttp.h"

namespace zuvo {

namespace {

class PageHttp : public LoopbackHttp {
  public:
    explicit PageHttp(int port) : port_(port) {}
    ~PageHttp() override { closePageHost(port_); }
    [[nodiscard]] int port() const override { return port_; }

  private:
    int port_;
};

}  // namespace

std::unique_ptr<LoopbackHttp> startLoopbackHttp(int, LoopbackRoutes routes, std::string& error) {
    const int port = openPageHost([routes = std::move(routes)](const std::string& path) {
        for (const auto& [route, answer] : routes)
            if (route == path) return PageAnswer{200, answer().body};
        return PageAnswer{404, "not found"};
    });
    if (port == 0) {
        error = "the page serves no more servers";
        return nullptr;
    }
    return std::make_unique<PageHttp>(port);
}

}  // namespace zuvo
