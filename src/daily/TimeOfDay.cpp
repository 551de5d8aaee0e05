/*
 * Turns clock text into seconds after midnight, and a span of milliseconds into clock text.
 * parse() splits at the colons and has part() check each piece, so one bad piece rejects the whole
 * text.
 */
#include "daily/TimeOfDay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zuvo::timeofday {

namespace {

// Reads one or two digits as a number up to `most`. The digit test comes before atoi, which would
// accept "+5" and read "7x" as 7.
std::optional<int> part(const std::string& text, int most) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int v = std::atoi(text.c_str());
    if (v > most) return std::nullopt;
    return v;
}

// The minus is written apart from the padding, so -1 becomes "-01"; "%02lld" counts the sign in
// its width and would give "-1".
std::string twoDigits(long long v) {
    char b[24];
    if (v < 0)
        std::snprintf(b, sizeof b, "-%02lld", -v);
    else
        std::snprintf(b, sizeof b, "%02lld", v);
    return b;
}

}  // namespace

std::optional<double> parse(const std::string& text) {
    const auto first = text.find(':');
    if (first == std::string::npos) return std::nullopt;
    const auto second = text.find(':', first + 1);
    const auto h = part(text.substr(0, first), 23);
    const auto m = part(text.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                           : second - first - 1),
                        59);
    // No second colon means zero seconds, but "10:30:" has an empty last piece and is refused.
    const auto s =
        second == std::string::npos ? std::optional<int>(0) : part(text.substr(second + 1), 59);
    if (!h || !m || !s) return std::nullopt;
    // "01:30:05" gives 3600 + 1800 + 5 = 5405.
    return *h * 3600.0 + *m * 60.0 + *s;
}

std::string countdown(double milliseconds) {
    // A span's parts truncate toward zero: -1.5 s is 0 hours, 0 minutes and -1 second.
    const long long wholeSeconds = static_cast<long long>(std::trunc(milliseconds / 1000.0));
    // 90000 seconds are 25 hours, shown as 01 once the day is dropped.
    const long long hours = wholeSeconds / 3600 % 24;
    const long long minutes = wholeSeconds / 60 % 60;
    const long long seconds = wholeSeconds % 60;
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

}  // namespace zuvo::timeofday
