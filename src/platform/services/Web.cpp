#include "platform/services/Web.h"

#include <algorithm>

#include "platform/core/Settings.h"

namespace zuvo {

WebLimits readWebLimits(const Settings& settings) {
    WebLimits l;
    l.connectSeconds =
        std::clamp(settings.number(webSettings::kConnectSeconds, l.connectSeconds), 0.1, 300.0);
    l.timeoutSeconds =
        std::clamp(settings.number(webSettings::kTimeoutSeconds, l.timeoutSeconds), 0.1, 600.0);
    l.maxBodyBytes = static_cast<long long>(
        std::clamp(settings.number(webSettings::kMaxBodyBytes, static_cast<double>(l.maxBodyBytes)),
                   1.0, 1e9));
    return l;
}

WebRequest::~WebRequest() {
    if (!exchange_ || exchange_->done) return;
    exchange_->cancelled = true;
    if (exchange_->wake) exchange_->wake();
}

void WebRequest::await_suspend(Routine::Handle h) const {
    WaitUntil{[exchange = exchange_] { return exchange->done; }}.await_suspend(h);
}

}  // namespace zuvo
