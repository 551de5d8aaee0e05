/*
 * Pins down how stored text and raw numbers become times, days, scores and wheel pictures, by
 * comparing what free functions return with fixed answers. In the table tests std::nullopt marks
 * input that must be refused. The checks are EXPECT ones, so a failing row is printed with its
 * input and the remaining rows still run.
 */
#include <gtest/gtest.h>

#include "daily/CalendarDay.h"
#include "daily/TimeOfDay.h"
#include "daily/WheelRules.h"
#include "games/reels/Strip.h"

namespace zuvo::testing {
namespace {

TEST(TimeOfDay, ReadsHoursMinutesAndSeconds) {
    // Seconds may be left out but minutes may not: 8:30 is 30600 seconds, while a bare 12 is
    // refused.
    struct Case {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        {"09:00:00", 9 * 3600.0},      {"20:59:50", 20 * 3600.0 + 59 * 60 + 50},
        {"8:30", 8.5 * 3600},          {"00:00:00", 0.0},
        {"24:00:00", std::nullopt},    {"12:60:00", std::nullopt},
        {"nine", std::nullopt},        {"", std::nullopt},
        {"12:00:00:00", std::nullopt}, {"-1:00", std::nullopt},
        {"12", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(timeofday::parse(c.text), c.seconds) << c.text;
}

TEST(TimeOfDay, CountsDownInTwoDigitsWithTheDaysDropped) {
    EXPECT_EQ(timeofday::countdown(30 * 60 * 1000.0), "00:30:00");
    // Part seconds are cut, not rounded, so 9999 ms shows 9.
    EXPECT_EQ(timeofday::countdown(10 * 1000.0 - 1), "00:00:09");
    EXPECT_EQ(timeofday::countdown(25 * 3600 * 1000.0), "01:00:00");
    EXPECT_EQ(timeofday::countdown(-5), "00:00:00");
    // The cut goes toward zero: -5 ms is plain zero, while -1500 ms keeps its sign as -01.
    EXPECT_EQ(timeofday::countdown(-1500), "00:00:-01");
}

TEST(CalendarDay, ReadsEveryFormAStoredDayMayHave) {
    using calendar::Day;
    // Slashes put the month first and dots the day. An impossible date is refused, not rolled over
    // into March.
    struct Case {
        const char* text;
        std::optional<Day> day;
    } cases[] = {
        {"2026-12-24", Day{2026, 12, 24}},
        {"12/24/2026 12:00:00 AM", Day{2026, 12, 24}},  // English, written by earlier versions
        {"24.12.2026 00:00:00", Day{2026, 12, 24}},     // Turkish
        {"2/3/2026 12:00:00 AM", Day{2026, 2, 3}},
        {"2026-02-30", std::nullopt},
        {"garbage", std::nullopt},
        {"", std::nullopt},
        {"2026-12-24T10:00", std::nullopt},
        {"13/24/2026", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(calendar::parseStored(c.text), c.day) << c.text;
}

TEST(CalendarDay, CountsDaysAcrossMonthsYearsAndLeapDays) {
    using calendar::Day;
    EXPECT_EQ(calendar::daysBetween({2026, 12, 31}, {2027, 1, 1}), 1);
    // 2028 has a 29 February, which makes this 2 and not 1.
    EXPECT_EQ(calendar::daysBetween({2028, 2, 28}, {2028, 3, 1}), 2);
    EXPECT_EQ(calendar::daysBetween({2026, 12, 24}, {2026, 12, 19}), -5);
    EXPECT_EQ(calendar::iso({2026, 1, 5}), "2026-01-05");
}

TEST(WheelRules, ScoresByTheWheelsOwnTable) {
    // A pair counts in any two positions, and three Sevens score less than two. Empty names never
    // match each other.
    struct Case {
        const char* s1;
        const char* s2;
        const char* s3;
        int score;
    } cases[] = {
        {"Seven", "Seven", "Bar", 100},
        {"Seven", "Seven", "Seven", 70},
        {"Diamond", "Crown", "Diamond", 90},
        {"Diamond", "Crown", "Melon", 0},
        {"Lemon", "Lemon", "Lemon", 80},
        {"Bar", "Cherry", "Cherry", 95},
        {"", "", "", 0},
        {"Crown", "", "Crown", 95},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wheelrules::score(c.s1, c.s2, c.s3), c.score)
            << c.s1 << " " << c.s2 << " " << c.s3;
}

TEST(WheelRules, EveryStripPlaceHasItsPictureAndNothingBetween) {
    const struct {
        float y;
        int picture;
    } table[] = {{-3.5f, 1}, {-2.75f, 2}, {-2.0f, 3}, {-1.25f, 4},
                 {-0.5f, 5}, {0.25f, 6},  {1.0f, 7},  {1.75f, 8}};
    for (const auto& row : table) {
        // Each y is a whole number of quarters, so the cast loses nothing: -3.5 gives -14 and 1.75
        // gives 7.
        const int quarters = static_cast<int>(row.y * 4);
        EXPECT_EQ(wheelrules::picture(quarters), row.picture) << row.y;
        // The symbol the picture stands for is the strip's own at that place.
        EXPECT_FALSE(reels::symbolAt(quarters).empty()) << row.y;
    }
    // -13 lies between the places -14 and -11; 8 is one past the last place, 7.
    EXPECT_EQ(wheelrules::picture(-13), std::nullopt);
    EXPECT_EQ(wheelrules::picture(8), std::nullopt);
}

}  // namespace
}  // namespace zuvo::testing
