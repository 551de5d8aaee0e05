/*
 * Parses the list without exceptions and copies its texts, in file order, into a vector.
 */
#include "platform/scene/ScreenList.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zuvo {

std::vector<std::string> readScreenList(const Resources& resources) {
    auto text = resources.read("scenes/screens.json");
    if (!text) {
        log().error("scenes/screens.json: not found");
        return {};
    }
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("screens") || !doc["screens"].is_array()) {
        log().error("scenes/screens.json: expected {\"screens\": [...]}");
        return {};
    }
    std::vector<std::string> out;
    // Entries that are not texts are skipped without a log line, so later ones move up: [1, "a"]
    // puts "a" at position 0.
    for (auto& s : doc["screens"])
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

}  // namespace zuvo
