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

void LocalAnalytics::designEvent(const std::string& name, std::optional<float> value) {
    sent_.push_back({name, value});
    if (path_.empty()) return;
    nlohmann::json line = {{"event", "design"}, {"name", name}};
    if (value) line["value"] = *value;
    std::ofstream out(path_, std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // The service is fire-and-forget: a file that cannot be written is reported once.
    if (!out && !failedOnce_) {
        failedOnce_ = true;
        log().error("analytics file cannot be written: " + path_);
    }
}

}  // namespace zuvo
