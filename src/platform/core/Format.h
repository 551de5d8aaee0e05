#pragma once
// Number and time-of-day helpers whose exact output the app's texts depend on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

// The default text form of a float: the shortest text that reads back as the same float, with
// no trailing zeros ("57", "9.5", "0.1"); very large or small values use "E+XX" notation.
std::string formatNumber(float value);

// Rounds to the nearest integer; a value exactly halfway goes to the even neighbour.
std::int32_t roundHalfEven(float value);

// A time of day or a span below one day, as seconds.
struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    [[nodiscard]] int totalSeconds() const { return hours * 3600 + minutes * 60 + seconds; }
};

// Accepts exactly "hh:mm:ss" or "hh:mm" with one or two digits per part, hours 0-23 and minutes
// and seconds 0-59. Anything else (spaces, signs, days, fractions) is rejected.
std::optional<TimeOfDay> parseTimeOfDay(std::string_view text);

// "{0:D2}:{1:D2}:{2:D2}": each part with at least two digits.
std::string formatTimeOfDay(int hours, int minutes, int seconds);

}  // namespace zuvo
