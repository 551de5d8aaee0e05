/*
 * Keeps each design event in memory, passes it to the sink when one is set, and appends it to the
 * file as one line of JSON. The file is reopened for every event, so writing resumes once the path
 * works again. Its size is measured once, then counted.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

namespace zuvo {

void LocalAnalytics::initialize() {
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app);
    if (!out && !failedOnce_) {
        failedOnce_ = true;
        log().error("analytics file cannot be written: " + path_);
    }
}

void LocalAnalytics::setMaxBytes(double bytes) {
    // NaN compares false with everything, so without the finite test it would reach the cast
    // below.
    if (!std::isfinite(bytes) || bytes < static_cast<double>(kLeastMaxBytes)) {
        log().error("analytics.maxBytes too small, using " + std::to_string(kLeastMaxBytes));
        maxBytes_ = kLeastMaxBytes;
        return;
    }
    maxBytes_ = static_cast<std::uintmax_t>(bytes);
}

void LocalAnalytics::rollOverFor(std::uintmax_t lineBytes) {
    std::error_code ec;
    if (!bytes_) {
        auto size = std::filesystem::file_size(path_, ec);
        bytes_ = ec ? 0 : size;
    }
    // An empty file stays, so a line longer than the limit is still written whole. Ten bytes under
    // the limit, a 10-byte line fits; an 11-byte one moves the file to ".1", replacing the
    // previous one.
    if (*bytes_ == 0 || *bytes_ + lineBytes <= maxBytes_) return;
    std::filesystem::rename(path_, path_ + ".1", ec);
    if (ec) {
        log().error("analytics file cannot step aside: " + path_ + ": " + ec.message());
        return;
    }
    bytes_ = 0;
}

void LocalAnalytics::designEvent(const std::string& name, std::optional<float> value) {
    sent_.push_back({name, value});
    if (sink_) sink_->add(sent_.back());
    if (path_.empty()) return;
    nlohmann::json line = {{"event", "design"}, {"name", name}};
    if (value) line["value"] = *value;
    // A name that is not valid UTF-8 would make the default dump throw; here the bad bytes are
    // replaced.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Runs before the open, which creates the new file after a rename, and fills bytes_ for the
    // addition below.
    rollOverFor(text.size());
    std::ofstream out(path_, std::ios::app);
    out << text;
    out.close();  // a full disk shows only when the buffer goes out
    if (!out.fail()) {
        *bytes_ += text.size();
        if (lost_ > 0)
            log().error("analytics file written again: " + std::to_string(lost_) +
                        " design events were lost: " + path_);
        lost_ = 0;
        return;
    }
    // The service is fire-and-forget: the first loss is reported, and the count when the file
    // takes events again or is let go.
    if (lost_++ == 0 && !failedOnce_) {
        failedOnce_ = true;
        log().error("analytics file cannot be written: " + path_ +
                    " (events are lost until it can)");
    }
}

LocalAnalytics::~LocalAnalytics() {
    if (lost_ > 0)
        log().error("analytics: " + std::to_string(lost_) + " design events lost: " + path_ +
                    " cannot be written");
}

}  // namespace zuvo
