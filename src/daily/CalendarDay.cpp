/*
 * Turns text into calendar days and counts the days between two of them. Both ways of reading end
 * in the same existence check, so a parsed day is a real one in the years 1 to 9999. Counting maps
 * each day to a running number and subtracts, so month lengths and leap years need no handling
 * there.
 */
#include "daily/CalendarDay.h"

#include <cstdio>

namespace zuvo::calendar {

namespace {

bool exists(const Day& d) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be in range before it indexes kDays below.
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.day <= kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long civilDays(const Day& d) {
    // January and February count as the end of the year before, which puts the leap day last.
    // 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 -
    // 719468 is 0.
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<long long>(era) * 146097 + doe - 719468;
}

// A date of the form `format` (three numbers and the separators), then nothing or a space and
// anything (the time of day of the older forms).
std::optional<Day> scan(const std::string& text, const char* format, bool dayFirst) {
    int a = 0, b = 0, year = 0, used = 0;
    if (std::sscanf(text.c_str(), format, &a, &b, &year, &used) != 3) return std::nullopt;
    // %n leaves the number of characters read in `used`. "3/7/2024 9:05:00 AM" gives 8 and text[8]
    // is the space; "3/7/20245" also stops at 8, but on a digit, and is refused.
    if (static_cast<std::size_t>(used) != text.size() && text[used] != ' ') return std::nullopt;
    Day d{year, dayFirst ? b : a, dayFirst ? a : b};
    if (!exists(d)) return std::nullopt;
    return d;
}

}  // namespace

std::optional<Day> parseIso(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    Day d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    if (!exists(d)) return std::nullopt;
    return d;
}

std::optional<Day> parseStored(const std::string& text) {
    if (auto d = parseIso(text)) return d;
    if (text.find('/') != std::string::npos) return scan(text, "%2d/%2d/%4d%n", false);
    if (text.find('.') != std::string::npos) return scan(text, "%2d.%2d.%4d%n", true);
    return std::nullopt;
}

std::string iso(const Day& d) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.year, d.month, d.day);
    return b;
}

long long daysBetween(const Day& from, const Day& to) {
    return civilDays(to) - civilDays(from);
}

}  // namespace zuvo::calendar
