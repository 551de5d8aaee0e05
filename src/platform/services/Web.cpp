/*
 * Holds the parts of a web request that do not depend on how it is transferred: limits, refusal,
 * failure, cancelling and awaiting. They meet in the shared WebExchange. Its done flag ends the
 * wait and tells the handle's destructor that nothing is left to cancel.
 */
#include "platform/services/Web.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/Platform.h"

namespace zuvo {

WebLimits readWebLimits(const Settings& settings) {
    WebLimits l;
    l.connectSeconds =
        std::clamp(settings.number(webSettings::kConnectSeconds, l.connectSeconds), 0.1, 300.0);
    l.timeoutSeconds =
        std::clamp(settings.number(webSettings::kTimeoutSeconds, l.timeoutSeconds), 0.1, 600.0);
    // Clamped while still a double, so that the number converted lies between 1 and 1e9.
    l.maxBodyBytes = static_cast<long long>(
        std::clamp(settings.number(webSettings::kMaxBodyBytes, static_cast<double>(l.maxBodyBytes)),
                   1.0, 1e9));
    return l;
}

WebRequest::~WebRequest() {
    // A moved-from handle has no exchange and must cancel nothing.
    if (!exchange_ || exchange_->done) return;
    // Set before the wake, so that the transfer side finds it when it looks.
    exchange_->cancelled = true;
    if (exchange_->wake) exchange_->wake();
}

WebRequest failRequest(const std::shared_ptr<WebExchange>& exchange, const std::string& why,
                       bool logged) {
    if (logged) log().error("Web request failed: " + exchange->url + ": " + why);
    exchange->response.networkError = true;
    exchange->response.error = why;
    exchange->done = true;
    return WebRequest(exchange);
}

std::optional<WebRequest> refuseBeforeSending(const std::shared_ptr<WebExchange>& exchange,
                                              const AddressResolver& resolve) {
    if (resolve) {
        ResolvedAddress resolved = resolve(exchange->url);
        exchange->url = std::move(resolved.url);
        if (!resolved.refusal.empty()) return failRequest(exchange, resolved.refusal, false);
    }
    // Checked after resolving, since the resolver may have replaced the address.
    if (!isWebAddress(exchange->url))
        return failRequest(exchange, "only http and https addresses are fetched");
    return std::nullopt;
}

void WebRequest::await_suspend(Routine::Handle h) const {
    // The condition holds its own share of the exchange.
    WaitUntil{[exchange = exchange_] { return exchange->done; }}.await_suspend(h);
}

}  // namespace zuvo
