#pragma once
// Times of day and countdowns as the refill countdown reads and shows them.
#include <optional>
#include <string>

namespace zuvo::timeofday {

// "hh:mm:ss" or "hh:mm" (hours 0-23, minutes and seconds 0-59, digits only) as seconds after
// midnight; nothing for anything else.
[[nodiscard]] std::optional<double> parse(const std::string& text);

// The hours, minutes and seconds of a span of milliseconds, two digits each, days dropped:
// "00:30:00". Each part keeps its sign, as a span's parts do ("00:00:-01").
[[nodiscard]] std::string countdown(double milliseconds);

}  // namespace zuvo::timeofday
