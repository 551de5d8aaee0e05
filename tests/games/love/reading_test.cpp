// The love reading: a percentage of 30 to 99 drawn once, a typed name kept as typed, nothing
// drawn through the loading pause for an unknown language, and the stored result equal to the
// one shown.
#include <gtest/gtest.h>

#include "readings/ReadingTable.h"

namespace zuvo::testing {
namespace {

TEST(AskText, PercentageIsAWholeNumberFrom30To99DrawnOnce) {
    EXPECT_EQ(drawnAtOpening(row("AskText"), 400), (DrawnRange{30, 99}));
}

TEST(AskText, TheStoredPercentageIsTheOneDrawnAtCreation) {
    AppRun s;
    s.seed(11);
    enterAsk(s);
    const int drawn = loveReading(s).yuzdeint;
    answer(s, Ask::kAnswerCount);
    s.wait(AnalysedGame::kLoadingSeconds + 0.1f);
    EXPECT_EQ(s.text("AskText.yuzde"), "%" + std::to_string(drawn));
    s.click("Ask.tamambuton");
    EXPECT_EQ(s.store().getFloat("yuzdeint1"), static_cast<float>(drawn));
}

// A name typed with a placeholder in it stays as typed: the filling is one pass.
TEST(AskText, ANameThatLooksLikeAPlaceholderStaysAsTyped) {
    AppRun s;
    s.store().setText("name", "{partner}");
    enterAsk(s, "Deniz");
    s.frames(1);
    EXPECT_EQ(loveReading(s).reading(6).rfind("Deniz & {partner} looks", 0), 0u);
}

TEST(AskText, AnUnknownLanguageComposesNothingAndDrawsNothing) {
    AppRun s;
    s.store().setInt("_language_index", 2);
    s.store().setText("name", "Ada");
    enterAsk(s);
    const std::string laidOut = s.text("AskText.askText");
    loveReading(s).RandomA();
    answer(s, Ask::kAnswerCount);
    s.wait(AnalysedGame::kLoadingSeconds + 0.1f);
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
        EXPECT_EQ("%" + std::to_string(static_cast<int>(s.store().getFloat("yuzdeint1"))), percent);
    }
}

}  // namespace
}  // namespace zuvo::testing
