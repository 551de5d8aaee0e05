// The puzzle reading: a percentage of 30 to 99 drawn and shown when the screen opens, the
// percentage still drawn for an unknown language, and the stored result equal to the one shown.
#include <gtest/gtest.h>

#include "readings/ReadingTable.h"

namespace zuvo::testing {
namespace {

TEST(BulmacaText, PercentageIsFrom30To99AndShownFromCreation) {
    const auto shownFromCreation = [](AppRun& s, int drawn) {
        EXPECT_EQ(s.text("BulmacaText.yuzde"), "%" + std::to_string(drawn));
    };
    EXPECT_EQ(drawnAtOpening(row("BulmacaText"), 600, shownFromCreation), (DrawnRange{30, 99}));
}

TEST(BulmacaText, AnUnknownLanguageComposesNothingButStillDrawsThePercentage) {
    AppRun s;
    s.store().setInt("_language_index", 2);
    s.store().setText("name", "Ada");
    enterPuzzle(s);
    const std::string laidOut = s.text("BulmacaText.askText");
    solveBoard(s);
    s.frames(1);
    reachPuzzleReading(s);
    const BulmacaText& r = puzzleReading(s);
    EXPECT_TRUE(r.readings.empty());
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(r.sostext, "");
    EXPECT_EQ(s.text("BulmacaText.askText"), laidOut);
    EXPECT_EQ(s.text("BulmacaText.yuzde"), "%" + std::to_string(r.yuzdeint));
    EXPECT_GE(r.yuzdeint, 30);
}

// What the user reads before OK is what the main menu will show, with OK and with the back key;
// the percentage is the one drawn when the screen opened.
TEST(BulmacaText, TheResultShownIsTheOneStored) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "OK");
        AppRun s;
        s.seed(23);
        s.store().setText("name", "Ada");
        s.store().setText("globalHyl", "a new job");
        s.open(screens::kPuzzle);
        const int drawn = puzzleReading(s).yuzdeint;
        s.click("Canvas/Intro/Start");
        solveBoard(s);
        s.frames(1);
        reachPuzzleReading(s);
        s.frames(3);
        const std::string shown = s.text("BulmacaText.askText");
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(s.text("BulmacaText.yuzde"), "%" + std::to_string(drawn));
        if (backKey) {
            s.back();
        } else {
            s.click("BulmacaController.tamambuton");
        }
        EXPECT_EQ(s.screen(), screens::kMainMenu);
        EXPECT_EQ(s.store().getText("dil1"), shown);
        EXPECT_EQ(s.store().getFloat("yuzdeint1"), static_cast<float>(drawn));
        EXPECT_EQ(s.store().getText("dilsos1"), "Ada & “a new job” - You Solved The Secrets");
    }
}

}  // namespace
}  // namespace zuvo::testing
