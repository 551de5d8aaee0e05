#include "platform/core/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace zuvo {

Settings::Settings(const std::string& defaultsJson) : values_(nlohmann::json::parse(defaultsJson)) {
    if (!values_.is_object()) throw std::runtime_error("default settings must be a JSON object");
    for (const auto& item : values_.items()) known_.push_back(item.key());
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
std::string nearest(const std::string& key, const std::vector<std::string>& known) {
    std::string best;
    std::size_t bestDistance = std::max<std::size_t>(2, key.size() / 3) + 1;
    for (const auto& name : known) {
        // The distance is at least the difference in length: keys far longer or shorter than
        // any known one cost nothing.
        const std::size_t lengthGap =
            key.size() > name.size() ? key.size() - name.size() : name.size() - key.size();
        if (lengthGap >= bestDistance) continue;
        if (std::size_t d = editDistance(key, name); d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    return best.empty() ? std::string{} : " (did you mean " + best + "?)";
}

// What the parser would stop at or choke on, found in one pass over the text before it runs:
// numbers too large for a double (the parser would throw for the whole file) become `null`,
// padded to the same length so that the parser's places stay true, which makes their keys
// ones of the wrong type; nesting past kMaxDepth (which the parser and every copy of the value
// would follow to the end of the stack) is an error with its line and column.
struct Scan {
    std::string text;
    bool numbersTooLarge = false;
    std::string tooDeep;  // "line L, column C", or empty
};

Scan scan(const std::string& input, int maxDepth) {
    Scan result;
    result.text = input;
    std::string& text = result.text;
    int depth = 0;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) {
                result.tooDeep = "line " + std::to_string(line) + ", column " +
                                 std::to_string(i - lineStart + 1);
                return result;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < text.size() && std::strchr("0123456789.eE+-", text[end]) != nullptr) ++end;
            const std::string token = text.substr(i, end - i);
            errno = 0;
            const double value = std::strtod(token.c_str(), nullptr);
            if (errno == ERANGE && std::isinf(value) && token.size() >= 4) {
                text.replace(i, token.size(), "null" + std::string(token.size() - 4, ' '));
                result.numbersTooLarge = true;
            }
            i = end - 1;
        }
    }
    return result;
}

}  // namespace

void Settings::overlay(const std::string& input, const std::string& origin, bool defaults) {
    if (input.size() > kMaxFileBytes) {
        log().error("settings file ignored (larger than " + std::to_string(kMaxFileBytes) +
                    " bytes): " + origin);
        return;
    }
    const Scan scanned = scan(input, kMaxDepth);
    if (!scanned.tooDeep.empty()) {
        log().error("settings file ignored (not valid JSON: parse error at " + scanned.tooDeep +
                    ": nesting deeper than " + std::to_string(kMaxDepth) + " levels): " + origin);
        return;
    }
    const std::string& text = scanned.text;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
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
    std::size_t unknown = 0;
    for (auto& [key, value] : doc.items()) {
        auto it = values_.find(key);
        if (it == values_.end() && defaults) known_.push_back(key);
        if (it == values_.end() && !defaults && ++unknown <= kNamedUnknownKeys)
            log().error("setting unknown: " + key + " in " + origin + nearest(key, known_));
        if (it != values_.end() && it->type() != value.type() &&
            !(it->is_number() && value.is_number())) {
            const bool tooLarge = value.is_null() && scanned.numbersTooLarge;
            log().error(std::string("setting ignored (wrong type") +
                        (tooLarge ? ": a number too large to hold" : "") + "): " + key + " in " +
                        origin);
            continue;
        }
        values_[key] = std::move(value);
    }
    if (unknown > kNamedUnknownKeys)
        log().error("setting unknown: " + std::to_string(unknown - kNamedUnknownKeys) +
                    " more keys in " + origin);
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
