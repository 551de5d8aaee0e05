#pragma once
// Calendar days as the daily check-in stores and compares them. The stored day is written in
// one fixed form, "YYYY-MM-DD", whatever the system's language; a day written by an earlier
// version in the general date-and-time form of its language is still read.
#include <optional>
#include <string>

namespace zuvo::calendar {

struct Day {
    int year = 0, month = 0, day = 0;
    bool operator==(const Day&) const = default;
};

// Exactly "YYYY-MM-DD" of a day that exists.
[[nodiscard]] std::optional<Day> parseIso(const std::string& text);
// What "PlayDateOld" may hold: the ISO form, or the older "M/d/yyyy h:mm:ss AM" (English) and
// "dd.MM.yyyy HH:mm:ss" (Turkish) forms, their time of day ignored.
[[nodiscard]] std::optional<Day> parseStored(const std::string& text);
[[nodiscard]] std::string iso(const Day& d);
// Whole days from `from` to `to`; negative when `to` comes first.
[[nodiscard]] long long daysBetween(const Day& from, const Day& to);

}  // namespace zuvo::calendar
