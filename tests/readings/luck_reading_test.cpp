// The luck reading: the percentage bands of the prize total at their edges, the readings and
// titles of each language, and what an unknown language leaves alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/slots/SlotSteps.h"

namespace zuvo::testing {
namespace {

// Works on the luck screen's reading component, with the store as its input: prize total,
// language, name and wish are written there, and the component's percentage, message, readings and
// title are read back. The percentage and message tests call the draw methods many times on one
// open screen. The composing tests fill the store before opening the screen, since the readings
// are checked straight after it opens.
TEST(RandomYuzde, DrawsFromTheBandOfThePrizeTotal) {
    struct Band {
        int total, low, high;
    };
    // Totals come in pairs around each step: 199 must still draw from 40 to 59, while 200 already
    // draws from 60 to 79. 15000 shows that the last band goes on well above its start.
    const Band bands[] = {{0, 25, 39},    {100, 40, 59},  {199, 40, 59},  {200, 60, 79},
                          {499, 60, 79},  {500, 80, 89},  {999, 80, 89},  {1000, 90, 94},
                          {2999, 90, 94}, {3000, 95, 99}, {15000, 95, 99}};
    AppRun s;
    s.open("sans");
    for (auto [total, low, high] : bands) {
        SCOPED_TRACE("prize total " + std::to_string(total));
        s.store().setInt("prizeValues", total);
        int lowest = 100, highest = -1;
        // The widest bands hold twenty values, so 400 draws give each about twenty hits and both
        // ends of the band can be expected to appear.
        for (int draw = 0; draw < 400; ++draw) {
            luckReading(s).RandomYuzde();
            lowest = std::min(lowest, luckReading(s).yuzdeint);
            highest = std::max(highest, luckReading(s).yuzdeint);
        }
        EXPECT_EQ(lowest, low);
        EXPECT_EQ(highest, high);
        // The total is changed in the store only, so this shows that the component took up the new
        // value and did not alter it while drawing.
        EXPECT_EQ(luckReading(s).prizeValues, total);
    }
}

TEST(RandomYuzde, ANegativeTotalKeepsThePercentage) {
    AppRun s;
    s.open("sans");
    s.store().setInt("prizeValues", 500);
    luckReading(s).RandomYuzde();
    // A total of 500 draws from 80 to 89. This result must survive the next call, where -100 lies
    // below the lowest band.
    const int before = luckReading(s).yuzdeint;
    s.store().setInt("prizeValues", -100);
    luckReading(s).RandomYuzde();
    EXPECT_EQ(luckReading(s).yuzdeint, before);
}

TEST(RandomA, DrawsEveryOneOfThe21Readings) {
    AppRun s;
    s.open("sans");
    std::vector<int> seen(SansText::kReadingCount + 1, 0);
    for (int draw = 0; draw < 2000; ++draw) {
        luckReading(s).RandomA();
        ASSERT_GE(luckReading(s).message, 1);
        ASSERT_LE(luckReading(s).message, SansText::kReadingCount);
        ++seen[static_cast<std::size_t>(luckReading(s).message)];
    }
    // 2000 draws over 21 readings average about 95 each, so more than 50 is a loose floor that
    // still catches a neglected reading.
    for (int n = 1; n <= SansText::kReadingCount; ++n) EXPECT_GT(seen[n], 50) << "reading " << n;
}

TEST(LuckReading, ComposesTheReadingsAndTitleOfTheLanguage) {
    struct Case {
        int language;
        std::string name, title, reading13Start, reading13End;
    };
    // A missing name leaves the punctuation around it, as in the title that begins with a comma.
    // The wish is user text, so "a new job" stays English inside the Turkish lines.
    const Case cases[] = {
        {0, "Ada", "Ada, you saw your chance for a new job",
         "I want you to read this before looking at your wish score Ada",
         ". See you. Zuvo is always with you."},
        {1, "Ada", "Ada, a new job için şansını gördü",
         "Dilek puanına bakmadan önce bu yazdığımı okumanı istiyorum Ada",
         ". Görüşmek üzere. Zuvo hep seninle."},
        {0, "", ", you saw your chance for a new job",
         "I want you to read this before looking at your wish score ",
         ". See you. Zuvo is always with you."},
        {1, "", ", a new job için şansını gördü",
         "Dilek puanına bakmadan önce bu yazdığımı okumanı istiyorum ",
         ". Görüşmek üzere. Zuvo hep seninle."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language) + ", name '" + c.name + "'");
        AppRun s;
        s.store().setInt("_language_index", c.language);
        s.store().setText("name", c.name);
        s.store().setText("globalHyl", "a new job");
        s.open("sans");
        // Asserted, not just expected, because the calls to reading(n) below rely on all 21 being
        // there.
        ASSERT_EQ(luckReading(s).readings.size(), 21u);
        EXPECT_EQ(luckReading(s).sostext, c.title);
        const std::string& r13 = luckReading(s).reading(13);
        EXPECT_EQ(r13.rfind(c.reading13Start, 0), 0u) << r13;
        EXPECT_TRUE(r13.ends_with(c.reading13End)) << r13;
        // Neither the expected start nor the expected end contains the wish, so this covers the
        // part of the reading between them.
        EXPECT_NE(r13.find("a new job"), std::string::npos);
        for (int n = 1; n <= 21; ++n)
            EXPECT_EQ(luckReading(s).reading(n).find('{'), std::string::npos) << n;
    }
}

TEST(LuckReading, AnUnknownLanguageComposesNothingAndDrawsNothing) {
    AppRun s;
    s.store().setInt("_language_index", 2);
    s.open("sans");
    // The text before any draw is the reference: with no readings to choose from, RandomA must
    // leave both the message at 0 and this text alone.
    const std::string laidOut = s.text("SansText.askText");
    luckReading(s).RandomA();
    // Gives the screen a frame in which it could still change the text before the comparison.
    s.frames(1);
    EXPECT_TRUE(luckReading(s).readings.empty());
    EXPECT_EQ(luckReading(s).message, 0);
    EXPECT_EQ(luckReading(s).sostext, "");
    EXPECT_EQ(s.text("SansText.askText"), laidOut);
}

}  // namespace
}  // namespace zuvo::testing
