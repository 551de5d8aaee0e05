// The love reading: a percentage of 30 to 99 drawn once, the twenty readings and the title
// composed from both names in each language, empty places for a missing name, nothing for an
// unknown language, and the stored result equal to the one shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/love/LoveSteps.h"

namespace zuvo::testing {
namespace {

// Opens the love screen in an AppRun and checks the reading component's fields against the text on
// screen and the keys in the store. Each case starts from a fresh run, puts the seed, language and
// names in place before the screen opens, then answers the questions and waits out the loading
// time to reach the reading. A value read early in that path is kept and compared at its end, so a
// second draw or composition on the way shows up as a difference. The drawing and composing tests
// work on the component directly.
TEST(AskText, PercentageIsAWholeNumberFrom30To99DrawnOnce) {
    AppRun s;
    // Both start outside the range, 100 above 99 and 0 below 30, so the first draw replaces them.
    int lowest = 100, highest = 0;
    // With 70 possible values, 400 seeds give each about five or six hits, enough to meet both
    // ends. The seeds are fixed, so the outcome does not vary from run to run.
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        s.seed(seed);
        s.open(screens::kLove);
        const int drawn = loveReading(s).yuzdeint;
        ASSERT_GE(drawn, AskText::kLowestPercent) << "seed " << seed;
        ASSERT_LE(drawn, AskText::kHighestPercent) << "seed " << seed;
        lowest = std::min(lowest, drawn);
        highest = std::max(highest, drawn);
    }
    // The loop only shows that draws stay inside the constants. These two show that both ends are
    // reached, and as plain numbers they also fail if a constant is changed.
    EXPECT_EQ(lowest, 30);
    EXPECT_EQ(highest, 99);
}

TEST(AskText, TheStoredPercentageIsTheOneDrawnAtCreation) {
    AppRun s;
    s.seed(11);
    enterAsk(s);
    // Read before the first answer, so that the text and the stored value below are both held
    // against the draw made at creation.
    const int drawn = loveReading(s).yuzdeint;
    answer(s, Ask::kAnswerCount);
    // The extra tenth of a second carries the wait past the end of loading instead of stopping on
    // its edge.
    s.wait(GameController::kLoadingSeconds + 0.1f);
    EXPECT_EQ(s.text("AskText.yuzde"), "%" + std::to_string(drawn));
    s.click("Ask.tamambuton");
    EXPECT_EQ(s.store().getFloat("yuzdeint1"), static_cast<float>(drawn));
}

TEST(AskText, RandomADrawsEveryOneOfTheTwentyReadings) {
    AppRun s;
    s.open(screens::kLove);
    AskText& r = loveReading(s);
    // One extra element lets reading n be counted at index n; index 0 stays unused.
    std::vector<int> seen(AskText::kReadingCount + 1, 0);
    for (int i = 0; i < 2000; ++i) {
        r.RandomA();
        // Asserted before the value is used as an index, since a message outside 1 to 20 would
        // write outside the vector or into the unused place.
        ASSERT_GE(r.message, 1);
        ASSERT_LE(r.message, AskText::kReadingCount);
        ++seen[static_cast<std::size_t>(r.message)];
    }
    // 2000 draws over twenty readings average 100 each, so a floor of 40 leaves wide room for
    // chance but catches a reading that is hardly ever drawn.
    for (int n = 1; n <= AskText::kReadingCount; ++n) EXPECT_GT(seen[n], 40) << "reading " << n;
}

TEST(AskText, ComposesTitleAndReadingsFromBothNames) {
    struct Case {
        int language;
        std::string user, partner, title, reading6Start;
    };
    const Case cases[] = {
        {0, "Ada", "Deniz", "Ada & Deniz Love Test",
         "Deniz & Ada looks really the perfect duo. Your harmony is great. Ada, Change and "
         "development is very important for Deniz. "},
        {1, "Ada", "Deniz", "Ada & Deniz Aşk Testi",
         "Deniz & Ada gerçekten mükemmel ikili görünüyor. Uyumunuz harika. Deniz için değişim "
         "ve gelişim çok önemli Ada. "},
        {0, "Ada", "", "Ada &  Love Test",
         " & Ada looks really the perfect duo. Your harmony is great. Ada, Change and "
         "development is very important for . "},
        {1, "", "Deniz", " & Deniz Aşk Testi",
         "Deniz &  gerçekten mükemmel ikili görünüyor. Uyumunuz harika. Deniz için değişim ve "
         "gelişim çok önemli . "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language) + ", '" + c.user + "' & '" +
                     c.partner + "'");
        AppRun s;
        s.store().setInt("_language_index", c.language);
        s.store().setText("name", c.user);
        if (c.partner.empty())
            s.open(screens::kLove);  // no name, no continue: the reading is composed already
        else
            enterAsk(s, c.partner);
        s.frames(1);  // the title follows the name a frame behind the store
        const AskText& r = loveReading(s);
        EXPECT_EQ(r.globalEng, c.partner);
        EXPECT_EQ(r.sostext, c.title);
        ASSERT_EQ(r.readings.size(), static_cast<std::size_t>(AskText::kReadingCount));
        // rfind with position 0 can match only at the very start, so 0 means the reading begins
        // with the text and npos that it does not.
        EXPECT_EQ(r.reading(6).rfind(c.reading6Start, 0), 0u) << r.reading(6);
        for (int n = 1; n <= AskText::kReadingCount; ++n) {
            const std::string& text = r.reading(n);
            EXPECT_EQ(text.find('{'), std::string::npos) << n;
            // Searching for an empty string succeeds in any text, so the check would prove nothing
            // for a missing name.
            if (!c.user.empty()) {
                EXPECT_NE(text.find(c.user), std::string::npos) << n;
            }
            if (!c.partner.empty()) {
                EXPECT_NE(text.find(c.partner), std::string::npos) << n;
            }
        }
    }
}

// A name typed with a placeholder in it stays as typed: the filling is one pass.
TEST(AskText, ANameThatLooksLikeAPlaceholderStaysAsTyped) {
    AppRun s;
    s.store().setText("name", "{partner}");
    enterAsk(s, "Deniz");
    s.frames(1);
    // Filling the user first and the partner in a second pass would turn the typed name into
    // "Deniz" and give "Deniz & Deniz looks".
    EXPECT_EQ(loveReading(s).reading(6).rfind("Deniz & {partner} looks", 0), 0u);
}

TEST(AskText, AnUnknownLanguageComposesNothingAndDrawsNothing) {
    AppRun s;
    s.store().setInt("_language_index", 2);
    s.store().setText("name", "Ada");
    enterAsk(s);
    // Taken before the draw and the answers, as the text that must still stand at the end when
    // there is no reading to replace it.
    const std::string laidOut = s.text("AskText.askText");
    loveReading(s).RandomA();
    answer(s, Ask::kAnswerCount);
    s.wait(GameController::kLoadingSeconds + 0.1f);
    const AskText& r = loveReading(s);
    EXPECT_TRUE(r.readings.empty());
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(r.sostext, "");
    EXPECT_EQ(s.text("AskText.askText"), laidOut);
}

// What the user reads before OK is what the main menu will show: with OK and with the back key.
TEST(AskText, TheReadingShownBeforeOkIsTheOneStored) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "OK");
        AppRun s;
        s.seed(23);
        s.store().setText("name", "Ada");
        s.store().setText("globalHyl", "true love");
        playToReading(s, "Deniz");
        s.frames(3);
        // Both texts are copied while the reading is still on screen, because leaving it opens the
        // main menu.
        const std::string shown = s.text("AskText.askText");
        const std::string percent = s.text("AskText.yuzde");
        ASSERT_FALSE(shown.empty());
        if (backKey)
            s.back();
        else
            s.click("Ask.tamambuton");
        EXPECT_EQ(s.screen(), screens::kMainMenu);
        EXPECT_EQ(s.store().getInt("tmm"), 1);
        EXPECT_EQ(s.store().getText("di1"), "true love");
        EXPECT_EQ(s.store().getText("dilsos1"), "Ada & Deniz Love Test");
        EXPECT_EQ(s.store().getText("dil1"), shown);
        // The store holds a float. Without the cast, to_string would write six decimals and never
        // equal the whole percentage shown.
        EXPECT_EQ("%" + std::to_string(static_cast<int>(s.store().getFloat("yuzdeint1"))), percent);
    }
}

}  // namespace
}  // namespace zuvo::testing
