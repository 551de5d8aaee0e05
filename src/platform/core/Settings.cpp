#include "platform/core/Settings.h"

#include "platform/core/Log.h"

namespace zuvo {

Settings::Settings(const std::string& defaultsJson) : values_(nlohmann::json::parse(defaultsJson)) {
    if (!values_.is_object()) throw std::runtime_error("default settings must be a JSON object");
}

void Settings::overlay(const std::string& text, const std::string& origin) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log().error(std::string("settings file ignored (") +
                    (doc.is_discarded() ? "not valid JSON" : "not a JSON object") + "): " + origin);
        return;
    }
    for (auto& [key, value] : doc.items()) {
        auto it = values_.find(key);
        if (it != values_.end() && it->type() != value.type() &&
            !(it->is_number() && value.is_number())) {
            log().error("setting ignored (wrong type): " + key + " in " + origin);
            continue;
        }
        values_[key] = value;
    }
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double Settings::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Settings::flag(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace zuvo
