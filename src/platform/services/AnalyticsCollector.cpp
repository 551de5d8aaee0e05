/*
 * Reads the collector's settings and posts queued events in batches, one request at a time. Events
 * enter through add; tick then drives everything: it takes in a finished answer, cuts the batches
 * that are due, and posts the oldest one if no request is running and the retry time has come. The
 * queue is told that a batch was taken only after a 2xx answer. All waiting times are measured on
 * the clock passed to tick.
 */
#include "platform/services/AnalyticsCollector.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/Platform.h"

namespace zuvo {

namespace {

bool hostCharacter(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_';
}

bool validPort(const std::string& port) {
    // The limit of five digits keeps std::stoi from overflowing; 99999 still gets through to the
    // range check.
    if (port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const int n = std::stoi(port);
    return n >= 1 && n <= 65535;
}

// Tests for finite and in range before the cast, which is undefined for values that do not fit. A
// fraction is cut off: 2.9 becomes 2.
std::size_t setting(const Settings& settings, const char* key, double fallback, double least,
                    double most) {
    double v = settings.number(key, fallback);
    if (!std::isfinite(v) || v < least || v > most) {
        log().error(std::string(key) + " out of range, using " +
                    std::to_string(static_cast<long long>(fallback)));
        v = fallback;
    }
    return static_cast<std::size_t>(v);
}

}  // namespace

bool isCollectorAddress(const std::string& url) {
    if (!isWebAddress(url)) return false;
    const std::size_t start = url.find("://") + 3;
    std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
    // The last '@' ends the user part; if that part stayed, a colon in it would be mistaken for
    // the start of the port.
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority, port;
    // Bracketed hosts are handled first because they contain colons themselves. Only a port may
    // follow the bracket, and the host is checked by its characters, not its structure.
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos || close == 1) return false;
        host = authority.substr(1, close - 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && (rest[0] != ':' || !validPort(rest.substr(1)))) return false;
        return std::all_of(host.begin(), host.end(), [](unsigned char c) {
            return std::isxdigit(c) || c == ':' || c == '.';
        });
    }
    // A second colon falls into the port and fails the digit test, so "host:80:90" is refused.
    if (auto colon = authority.find(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!validPort(port)) return false;
    }
    return !host.empty() && std::all_of(host.begin(), host.end(), hostCharacter);
}

std::optional<CollectorOptions> collectorOptions(const Settings& settings) {
    CollectorOptions o;
    o.url = settings.text(analyticsSettings::kCollectorUrl);
    if (o.url.empty()) return std::nullopt;
    // The address is not logged: it may carry the collector's credentials.
    if (!isCollectorAddress(o.url)) {
        log().error(std::string(analyticsSettings::kCollectorUrl) +
                    " is not an http or https address that can be read; the collector is off");
        return std::nullopt;
    }
    o.batchEvents = setting(settings, analyticsSettings::kBatchEvents,
                            static_cast<double>(o.batchEvents), 1, 1000);
    o.batchSeconds = static_cast<double>(
        setting(settings, analyticsSettings::kBatchSeconds, o.batchSeconds, 0, 86400));
    return o;
}

AnalyticsCollector::AnalyticsCollector(CollectorOptions options, std::string queueFolder, Post post)
    : options_(std::move(options)), queue_(std::move(queueFolder)), post_(std::move(post)) {
    // What an earlier run left waiting is due at once.
    if (queue_.waiting() > 0) waitingSince_ = -std::numeric_limits<double>::infinity();
}

void AnalyticsCollector::add(const DesignEvent& event) {
    queue_.add(event);
    // Set only when empty, so the wait counts from the earliest event. The time is that of the
    // last tick.
    if (!waitingSince_) waitingSince_ = now_;
}

// The answer is heard first so that a finished request frees its place and the next batch can
// leave in the same tick.
void AnalyticsCollector::tick(double now) {
    now_ = now;
    hearAnswer(now);
    cutDueBatches(now);
    if (inFlight_ || now < nextAttempt_) return;
    if (const QueuedBatch* batch = queue_.oldest())
        inFlight_.emplace(post_(options_.url, batch->body));
}

void AnalyticsCollector::hearAnswer(double now) {
    if (!inFlight_ || !inFlight_->done()) return;
    const WebResponse& r = inFlight_->response();
    if (!r.networkError && r.status >= 200 && r.status < 300) {
        queue_.taken();
        retrySeconds_ = 0;
        nextAttempt_ = now;
        if (failing_) log().line("analytics collector reached again");
        failing_ = false;
    } else {
        // From 0 the clamp gives kFirstRetrySeconds; each further failure doubles the wait up to
        // kLastRetrySeconds, and a success sets it back to 0.
        retrySeconds_ = std::clamp(retrySeconds_ * 2, kFirstRetrySeconds, kLastRetrySeconds);
        nextAttempt_ = now + retrySeconds_;
        // Said once a spell: the queue keeps everything until the collector answers.
        if (!failing_)
            log().error("analytics collector: a batch was not taken (" +
                        (r.networkError ? r.error : "HTTP " + std::to_string(r.status)) + "); " +
                        std::to_string(queue_.batches()) + " batch(es) kept to be sent again");
        failing_ = true;
    }
    // Comes last because r is read from this request; clearing it lets tick post again.
    inFlight_.reset();
}

// Relies on batchEvents being at least 1, as collectorOptions ensures: with 0 the loop's condition
// would always hold. Events left over after full batches keep the earlier waitingSince_, so they
// may be cut before their own full wait is over.
void AnalyticsCollector::cutDueBatches(double now) {
    while (queue_.waiting() >= options_.batchEvents) queue_.cut(options_.batchEvents);
    if (queue_.waiting() == 0) {
        waitingSince_.reset();
        return;
    }
    // A start of minus infinity makes the difference infinite, so an earlier run's events pass for
    // every batchSeconds.
    if (waitingSince_ && now - *waitingSince_ >= options_.batchSeconds) {
        queue_.cut(options_.batchEvents);
        waitingSince_.reset();
    }
}

}  // namespace zuvo
