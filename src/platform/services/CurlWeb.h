#pragma once
// The web requests of every run: libcurl transfers on one worker thread, their completions
// handed to the frame loop through the engine's posted events. The window lets the frames run
// on while a request is in flight; headless runs hold each frame until the replies are in, so
// that a script's simulated time never outruns a request. The worker and libcurl itself start
// at the first request; without libcurl every request fails as a network error.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Web.h"

namespace zuvo {

class CurlWeb : public WebClient {
  public:
    CurlWeb();
    // `library` is the file name libcurl is opened by, at the first request.
    explicit CurlWeb(std::string library);
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    void connect(const Settings& settings, EventPoster post) override;
    void disconnect() override;
    void beginFrame() override;
    WebRequest get(const std::string& url) override;
    WebRequest post(const std::string& url, std::string body,
                    const std::string& contentType) override;

    void holdFrames(bool hold) { hold_ = hold; }
    // Every address passes through this before it is fetched (and logged), on the frame loop.
    void resolveAddressesWith(std::function<ResolvedAddress(const std::string&)> resolve) {
        resolve_ = std::move(resolve);
    }
    [[nodiscard]] const WebLimits& limits() const;

  private:
    WebRequest send(std::shared_ptr<WebExchange> exchange);

    struct Core;
    std::shared_ptr<Core> core_;
    AddressResolver resolve_;
    bool hold_ = true;
};

}  // namespace zuvo
