#pragma once
// The web requests of the browser build: the browser's own fetch (emscripten_fetch), whose
// completions arrive between frames and reach the frame loop through the engine's posted
// events, as the desktop's transfers do. The page has no threads and a frame cannot wait for
// the network, so frames run on while a request is in flight, in scripted runs too. Limits
// and outcomes are the desktop's; the browser follows redirects itself, even of a POST.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Web.h"

namespace zuvo {

struct FetchCore;

class FetchWeb : public WebClient {
  public:
    FetchWeb();
    ~FetchWeb() override;
    FetchWeb(const FetchWeb&) = delete;
    FetchWeb& operator=(const FetchWeb&) = delete;

    void connect(const Settings& settings, EventPoster post) override;
    void disconnect() override;
    void beginFrame() override {}
    WebRequest get(const std::string& url) override;
    WebRequest post(const std::string& url, std::string body,
                    const std::string& contentType) override;

    // The page cannot hold a frame for a reply; kept so that the app's wiring is one.
    void holdFrames(bool) {}
    // Every address passes through this before it is fetched (and logged), on the frame loop.
    void resolveAddressesWith(std::function<ResolvedAddress(const std::string&)> resolve) {
        resolve_ = std::move(resolve);
    }
    [[nodiscard]] const WebLimits& limits() const;

  private:
    WebRequest send(std::shared_ptr<WebExchange> exchange);

    std::shared_ptr<FetchCore> core_;
    AddressResolver resolve_;
};

}  // namespace zuvo
