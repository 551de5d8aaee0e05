/*
 * Converts floats and times of day to text, parses times of day and rounds floats. formatNumber
 * takes its digits from std::to_chars and places the decimal point itself, while parseTimeOfDay
 * splits at the colons and leaves the checks to part. The functions share no state.
 */
#include "platform/core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/StdCompat.h"

namespace zuvo {

std::string formatNumber(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to zero, so only the sign bit tells them apart.
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    // Shortest round-trip digits, then laid out the way the platform prints floats.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, end);
    auto ePos = sci.find('e');
    // For 1200 the text is "1.2e+03": the digits become "12" and the exponent 3.
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    std::string mantissa = sci.substr(0, ePos);
    bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;

    std::string out = negative ? "-" : "";
    // 1e15 gives "1E+15", while 0.00001, with exponent -5, is still written out.
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + e;
    }
    // 0.05 has exponent -2, so one zero goes between the point and the 5.
    if (exponent < 0) return out + "0." + std::string(-exponent - 1, '0') + digits;
    // Whole numbers get their dropped zeros back: "12" with exponent 3 gains two and reads "1200".
    if (static_cast<int>(digits.size()) <= exponent + 1)
        return out + digits + std::string(exponent + 1 - digits.size(), '0');
    return out + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

// The rounded value must fit in 32 bits, since the final cast is undefined otherwise, NaN
// included.
std::int32_t roundHalfEven(float value) {
    double v = value;  // exact: every float is a double
    double lower = std::floor(v);
    double diff = v - lower;
    double result = lower;
    // 2.5 stays at 2 and 3.5 goes to 4. For -2.5 the floor is -3 and fmod gives -1, hence the test
    // against zero rather than one; the result is -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) result = lower + 1.0;
    return static_cast<std::int32_t>(result);
}

namespace {
std::optional<int> part(std::string_view text, int max) {
    // The two-character limit also keeps the sum below from overflowing.
    if (text.empty() || text.size() > 2) return std::nullopt;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > max) return std::nullopt;
    return v;
}
}  // namespace

std::optional<TimeOfDay> parseTimeOfDay(std::string_view text) {
    auto first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    auto second = text.find(':', first + 1);
    auto h = part(text.substr(0, first), 23);
    auto m = part(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                          : second - first - 1),
                  59);
    std::optional<int> s = 0;
    // Without a second colon the seconds stay 0. A third colon lands in this part and gets the
    // text rejected.
    if (second != std::string_view::npos) s = part(text.substr(second + 1), 59);
    if (!h || !m || !s) return std::nullopt;
    return TimeOfDay{*h, *m, *s};
}

std::string formatTimeOfDay(int hours, int minutes, int seconds) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, seconds);
    return buf;
}

}  // namespace zuvo
