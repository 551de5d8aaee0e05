#include "platform/content/Template.h"

#include <algorithm>
#include <array>

namespace zuvo {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimSpaces(std::string_view v) {
    while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
    while (!v.empty() && isSpace(v.back())) v.remove_suffix(1);
    return v;
}

// A mark that ends a question, an exclamation or a sentence that trails off: it carries what
// the user meant, so it stays.
bool endsWithOwnMark(std::string_view v) {
    return v.ends_with('!') || v.ends_with('?') || v.ends_with("..") || v.ends_with("…");
}

bool isPause(char c) {
    return c == '.' || c == ',' || c == ';' || c == ':';
}


// Bytes of closing quotes and brackets at `at`, which sit between a value and the mark after it.
std::size_t closersAt(std::string_view text, std::size_t at) {
    static constexpr std::array<std::string_view, 5> kClosers{"\xE2\x80\x9D", "\xE2\x80\x99", "\"",
                                                              ")", "\xC2\xBB"};
    std::size_t n = 0;
    for (bool found = true; found;) {
        found = false;
        for (auto closer : kClosers) {
            if (text.substr(at + n).starts_with(closer)) {
                n += closer.size();
                found = true;
            }
        }
    }
    return n;
}

// A mark of the template that a typed "!", "?" or ellipsis already stands for.
bool givesWayToOwnMark(std::string_view text, std::size_t at) {
    if (at >= text.size() || text.substr(at).starts_with("..")) return false;
    return text[at] == '.' || text[at] == ',' || text[at] == '!' || text[at] == '?';
}

}  // namespace

std::string_view fittedValue(std::string_view v, bool textFollows) {
    v = trimSpaces(v);
    if (!textFollows || endsWithOwnMark(v)) return v;
    while (!v.empty() && isPause(v.back())) v.remove_suffix(1);
    return trimSpaces(v);
}

std::string fillTemplate(std::string_view text, const TemplateValues& values) {
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        std::string_view key = text.substr(open + 1, close - open - 1);
        i = close + 1;
        const auto value = std::find_if(values.begin(), values.end(),
                                        [&](const auto& kv) { return kv.first == key; });
        if (value == values.end()) {
            out.append(text.substr(open, i - open));
            continue;
        }
        const std::string_view v = fittedValue(value->second, i < text.size());
        out.append(v);
        if (!endsWithOwnMark(v)) continue;
        const std::size_t closers = closersAt(text, i);
        if (givesWayToOwnMark(text, i + closers)) {
            out.append(text.substr(i, closers));
            i += closers + 1;
        }
    }
    out.append(text.substr(i));
    return out;
}

}  // namespace zuvo
