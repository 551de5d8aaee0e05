#pragma once
// Web requests as components see them: a request starts at once, runs in the background
// and completes on the frame loop (with the posted events), and a routine awaits it:
//
//     WebRequest reply = engine().web().get(url);
//     co_await reply;
//     if (reply.networkError()) ...  else use reply.text();
//
// A network error is a transfer that failed (refused, reset, timed out, too large, a bad or
// non-web address); an HTTP status of any kind is a completed transfer. A request whose
// handle goes away before it completes (its routine ended with its component) is cancelled,
// and nothing of it ever reaches the frame loop.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/services/Adverts.h"

namespace zuvo {

class Settings;

namespace webSettings {
inline constexpr const char* kConnectSeconds = "web.connectSeconds";
inline constexpr const char* kTimeoutSeconds = "web.timeoutSeconds";
inline constexpr const char* kMaxBodyBytes = "web.maxBodyBytes";
}  // namespace webSettings

struct WebResponse {
    bool networkError = false;
    std::string error;  // why the transfer failed
    long status = 0;    // the HTTP status of a completed transfer
    std::string body;
};

// Where an address is fetched. An address with a `refusal` is not fetched at all: its request
// fails at once as a network error, unsent and unlogged, since whoever refuses it has said why
// once (a server that could not start, asked every few seconds, would fill the log).
struct ResolvedAddress {
    std::string url;
    std::string refusal;
};

// What a request and its transfer share. `done` and `response` are written on the frame
// loop's thread only; the transfer reads `cancelled`.
struct WebUpload {
    std::string body;
    std::string contentType;
};

struct WebExchange {
    std::string url;
    std::optional<WebUpload> upload;  // a POST of this body; a GET without one
    bool done = false;
    WebResponse response;
    std::atomic<bool> cancelled{false};
    std::function<void()> wake;  // tells the transfer side that `cancelled` changed
};

struct WebLimits {
    double connectSeconds = 5;
    double timeoutSeconds = 10;
    long long maxBodyBytes = 1 << 20;
};
// The limits the settings give, each held within its range.
WebLimits readWebLimits(const Settings& settings);

class WebRequest {
  public:
    explicit WebRequest(std::shared_ptr<WebExchange> exchange) : exchange_(std::move(exchange)) {}
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&&) = delete;
    ~WebRequest();

    [[nodiscard]] bool done() const { return exchange_->done; }
    [[nodiscard]] bool networkError() const { return exchange_->response.networkError; }
    [[nodiscard]] const std::string& text() const { return exchange_->response.body; }
    [[nodiscard]] const WebResponse& response() const { return exchange_->response; }

    // Awaiting a request resumes the routine on the frame of its completion.
    [[nodiscard]] bool await_ready() const noexcept { return exchange_->done; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<WebExchange> exchange_;
};

// What a client makes of a request before it sends it: the address resolved (when a resolver
// is set; a refusal fails the request unlogged), and anything but http and https refused.
// The failed request, or nothing when the request may go.
using AddressResolver = std::function<ResolvedAddress(const std::string&)>;
std::optional<WebRequest> refuseBeforeSending(const std::shared_ptr<WebExchange>& exchange,
                                              const AddressResolver& resolve);
// Fails a request on the spot as a network error, logged as "Web request failed: URL: WHY".
WebRequest failRequest(const std::shared_ptr<WebExchange>& exchange, const std::string& why,
                       bool logged = true);

class WebClient {
  public:
    virtual ~WebClient() = default;
    // The engine connects at its creation, with its settings (read then) and its posted
    // events, and disconnects at its end; nothing is posted after that.
    virtual void connect(const Settings& settings, EventPoster post) = 0;
    virtual void disconnect() = 0;
    // Called once a frame before the posted events are handled. A client that holds the
    // frames waits here for every request in flight (each up to its own timeout), so that a
    // run in simulated time sees the replies in the frames a user would.
    virtual void beginFrame() = 0;
    virtual WebRequest get(const std::string& url) = 0;
    // A POST of `body`, awaited as a GET is. Redirects are not followed: a 3xx is the answer,
    // since a client that followed one would send the body's data nowhere and call it done.
    virtual WebRequest post(const std::string& url, std::string body,
                            const std::string& contentType) = 0;
};

}  // namespace zuvo
