/*
 * Keeps one JSON object of settings: the constructor parses the defaults, overlays then replace
 * values key by key, and typed getters read the result. The last overlay to name a key wins, so
 * the order of the calls sets the priority. A getter returns its fallback, without logging, when
 * the key is absent or holds another type.
 */
#include "platform/core/Settings.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace zuvo {

Settings::Settings(const std::string& defaultsJson) : values_(nlohmann::json::parse(defaultsJson)) {
    if (!values_.is_object()) throw std::runtime_error("default settings must be a JSON object");
}

namespace {

// Edit distance over bytes, kept in a single row: before pass i, row[j] is the cost of turning the
// first i - 1 bytes of a into the first j of b. For example, "prot" and "port" are 2 apart, as a
// swap counts as two replacements.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs it as its diagonal.
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "(did you mean KEY?)" for a known key close enough to be what was meant, else nothing.
std::string nearest(const std::string& key, const nlohmann::json& known) {
    std::string best;
    // One above the largest distance allowed, since the test below is strict: a 12-letter key
    // accepts up to 4 edits, a 3-letter key up to 2.
    std::size_t bestDistance = std::max<std::size_t>(2, key.size() / 3) + 1;
    for (const auto& [name, value] : known.items()) {
        if (std::size_t d = editDistance(key, name); d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    return best.empty() ? std::string{} : " (did you mean " + best + "?)";
}

}  // namespace

void Settings::overlay(const std::string& text, const std::string& origin, bool defaults) {
    // Parsed apart from values_, so a failed parse leaves the current settings untouched.
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own words say where the text went wrong, less its error number.
        std::string why = e.what();
        if (auto close = why.find("] "); why.starts_with("[json.exception") && close != why.npos)
            why = why.substr(close + 2);
        log().error("settings file ignored (not valid JSON: " + why + "): " + origin);
        return;
    }
    if (!doc.is_object()) {
        log().error("settings file ignored (not a JSON object): " + origin);
        return;
    }
    for (auto& [key, value] : doc.items()) {
        auto it = values_.find(key);
        // This must run before the key is stored below, or the key would be its own nearest match.
        if (it == values_.end() && !defaults)
            log().error("setting unknown: " + key + " in " + origin + nearest(key, values_));
        // The library gives whole and fractional numbers different types, so without the second
        // test a 2 could not replace a 1.5.
        if (it != values_.end() && it->type() != value.type() &&
            !(it->is_number() && value.is_number())) {
            log().error("setting ignored (wrong type): " + key + " in " + origin);
            continue;
        }
        // A nested object replaces the earlier one whole; its inner keys are not merged.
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
