/*
 * Dropping an unfinished request flags it cancelled, then wakes the transfer side; a moved-from
 * handle does neither.
 */
#include "platform/services/Web.h"

namespace zuvo {

WebRequest::~WebRequest() {
    if (!exchange_ || exchange_->done) return;
    exchange_->cancelled = true;
    if (exchange_->wake) exchange_->wake();
}

void WebRequest::await_suspend(Routine::Handle h) const {
    WaitUntil{[exchange = exchange_] { return exchange->done; }}.await_suspend(h);
}

}  // namespace zuvo
