/*
 * Checks the exact results of small conversions: floats to text, floats to integers, and clock
 * text to seconds and back. Each test walks a table of inputs and expected results with EXPECT
 * checks that carry the input as their message, so one failing row names itself and the rows after
 * it still run.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"

namespace zuvo {
namespace {

TEST(Format, NumbersShowAsTheShortestTextThatReadsBack) {
    // A third needs eight digits before the text reads back as the same float. 0.0001 is still
    // written out, while 1e-6 and 1e20 switch to an exponent of at least two digits.
    const std::pair<float, const char*> cases[] = {
        {57.0f, "57"},         {9.5f, "9.5"},         {0.0f, "0"},
        {100.0f, "100"},       {0.1f, "0.1"},         {-3.25f, "-3.25"},
        {50.0f * 0.5f, "25"},  {19.0f * 0.5f, "9.5"}, {1.0f / 3.0f, "0.33333334"},
        {123456.0f, "123456"}, {0.0001f, "0.0001"},   {1e-6f, "1E-06"},
        {1e20f, "1E+20"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(formatNumber(value), text) << value;
}

TEST(Format, RoundingSendsHalvesToTheEvenNeighbour) {
    // Only exact halves are ties: 16.5 goes to 16 and 49.5 to 50. 2.4999998f lies just below a tie
    // and must go down, and 66 * 0.95f is about 62.7, so it gives 63.
    const std::pair<float, int> cases[] = {
        {0.5f, 0},       {1.5f, 2},        {2.5f, 2},        {15.75f, 16},
        {16.5f, 16},     {49.5f, 50},      {-0.5f, 0},       {-1.5f, -2},
        {2.4999998f, 2}, {66 * 0.95f, 63}, {60 * 0.95f, 57}, {99 * 0.25f, 25},
    };
    for (auto [value, rounded] : cases) EXPECT_EQ(roundHalfEven(value), rounded) << value;
}

TEST(Format, TimeOfDayAcceptsOnlyHoursMinutesAndSeconds) {
    struct Case {
        const char* text;
        bool ok;
        int seconds;
    };
    const Case cases[] = {
        {"12:34:56", true, 45296}, {"00:00", true, 0},       {"7:05", true, 25500},
        {"23:59:59", true, 86399}, {"24:00:00", false, 0},   {"12:60", false, 0},
        {"12:30:60", false, 0},    {"12", false, 0},         {"", false, 0},
        {" 12:30", false, 0},      {"12:30 ", false, 0},     {"1.12:30", false, 0},
        {"-1:30", false, 0},       {"12:30:15.5", false, 0}, {"12:30:15:01", false, 0},
        {"123:00", false, 0},      {"12::30", false, 0},     {"ab:cd", false, 0},
    };
    for (const auto& c : cases) {
        auto t = parseTimeOfDay(c.text);
        EXPECT_EQ(t.has_value(), c.ok) << c.text;
        // EXPECT_EQ does not stop the test, so an empty result must not be dereferenced here.
        if (t && c.ok) {
            EXPECT_EQ(t->totalSeconds(), c.seconds) << c.text;
        }
    }
    EXPECT_EQ(formatTimeOfDay(3, 7, 9), "03:07:09");
    EXPECT_EQ(formatTimeOfDay(23, 59, 0), "23:59:00");
    // Hours are not wrapped at 24 when formatting, although the parser refuses "24:00:00".
    EXPECT_EQ(formatTimeOfDay(100, 0, 5), "100:00:05");
}

}  // namespace
}  // namespace zuvo
