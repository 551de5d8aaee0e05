#pragma once
// The analytics collector: every design event also goes, in batches, by HTTP POST (JSON) to
// a collector named in the settings. Events wait in a queue on disk (AnalyticsQueue) while
// the collector cannot be reached or fails, and are sent when it answers again; a batch leaves
// the queue only after a 2xx answer. One batch is in flight at a time, on the web client's
// worker; the frame loop only starts it and reads its outcome, so a frame never waits on it.
//
// The body of a POST:
//   {"batch": "<32 hex digits>", "events": [{"seq": 1, "name": "BURCLAR", "value": 7,
//                                            "time": "2026-12-24T11:00:00Z"}, ...]}
// A batch keeps its id however often it is sent, so that a collector whose answer was lost
// can drop the repeat; `seq` numbers the events of the install in the order they were sent.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsQueue.h"
#include "platform/services/Web.h"

namespace zuvo {

class Settings;

namespace analyticsSettings {
inline constexpr const char* kCollectorUrl = "analytics.collectorUrl";
inline constexpr const char* kBatchEvents = "analytics.batchEvents";
inline constexpr const char* kBatchSeconds = "analytics.batchSeconds";
}  // namespace analyticsSettings

struct CollectorOptions {
    std::string url;
    std::size_t batchEvents = 20;  // a batch is cut when this many events wait
    double batchSeconds = 30;      // or when the oldest waiting event is this old
};

// The collector of the settings; nothing when none is set, or (with a log line) when its
// address is not an http or https address that can be read.
std::optional<CollectorOptions> collectorOptions(const Settings& settings);

// An http or https address with a host (and a port of 1 to 65535 when one is given).
bool isCollectorAddress(const std::string& url);

class AnalyticsCollector : public AnalyticsSink {
  public:
    // How a batch leaves: a POST of its JSON text, whose outcome completes on the frame loop.
    using Post = std::function<WebRequest(const std::string& url, const std::string& json)>;

    static constexpr double kFirstRetrySeconds = 2;
    static constexpr double kLastRetrySeconds = 30;

    AnalyticsCollector(CollectorOptions options, std::string queueFolder, Post post);

    void add(const DesignEvent& event) override;
    // Once a frame, with the wall clock's seconds: hears the answer of the batch in flight,
    // cuts the batches that are due and sends the oldest when no answer is awaited.
    void tick(double now);

    [[nodiscard]] const AnalyticsQueue& queue() const { return queue_; }
    [[nodiscard]] bool sending() const { return inFlight_.has_value(); }

  private:
    void hearAnswer(double now);
    void cutDueBatches(double now);

    CollectorOptions options_;
    AnalyticsQueue queue_;
    Post post_;
    std::optional<WebRequest> inFlight_;
    double now_ = 0;
    double nextAttempt_ = 0;
    double retrySeconds_ = 0;
    std::optional<double> waitingSince_;  // when the oldest event not yet in a batch came
    bool failing_ = false;
};

}  // namespace zuvo
