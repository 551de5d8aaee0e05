// The slot machine on its real screen: the pull counter and the clicks it refuses, the prize
// check of three stopped reels, the end countdown and the hand-over of the prize total.
#include <gtest/gtest.h>

#include <algorithm>

#include "readings/SansScreen.h"

namespace zuvo::testing {
namespace {

int pullSounds(SansScreen& s) {
    const auto& played = s.services.audio.played;
    return static_cast<int>(std::count(played.begin(), played.end(), "pull"));
}

TEST(Machine, OpensReadyWithThreePullsAndNothingWon) {
    SansScreen s;
    s.open();
    EXPECT_EQ(s.text("GameControl.kalansans"), "x3");
    EXPECT_EQ(s.text("GameControl.prizeText"), "Prize: 0");
    EXPECT_TRUE(s.shown("GameControl.prizeText"));
    EXPECT_EQ(s.text("GameControl.toplamsans"), "Total : 0");
    EXPECT_FALSE(s.shown("GameControl.Devam"));
    EXPECT_FALSE(s.shown("GameControl.tamambuton"));
}

TEST(Machine, CountsDownThePullsAndRefusesClicksWhileBusyOrSpent) {
    SansScreen s;
    s.enter();
    s.pull();
    EXPECT_EQ(s.text("GameControl.kalansans"), "x2");
    EXPECT_EQ(pullSounds(s), 1);

    s.pull();  // the lever is still going down: the reels have not started yet
    EXPECT_EQ(s.text("GameControl.kalansans"), "x2");
    s.harness.wait(0.4f);
    EXPECT_FALSE(s.row(1).rowStopped);
    s.pull();  // the reels spin
    EXPECT_EQ(s.text("GameControl.kalansans"), "x2");
    EXPECT_FALSE(s.shown("GameControl.prizeText"));
    EXPECT_EQ(pullSounds(s), 1);

    s.waitForStop();
    EXPECT_TRUE(s.shown("GameControl.prizeText"));
    s.pull();
    EXPECT_EQ(s.text("GameControl.kalansans"), "x1");
    s.waitForStop();
    s.pull();
    EXPECT_EQ(s.text("GameControl.kalansans"), "x0");
    s.waitForStop();
    s.pull();  // spent
    EXPECT_EQ(s.text("GameControl.kalansans"), "x0");
    EXPECT_TRUE(s.row(1).rowStopped);
    EXPECT_EQ(pullSounds(s), 3);
}

TEST(Machine, ShowsTheContinueControl11SecondsAfterTheThirdPull) {
    SansScreen s;
    s.enter();
    for (int i = 0; i < 2; ++i) {
        s.pull();
        s.waitForStop();
    }
    s.pull();  // the countdown starts in this click's frame
    s.harness.wait(10.9f);
    EXPECT_FALSE(s.shown("GameControl.Devam"));
    EXPECT_TRUE(s.shown("GameControl.Cevirr"));
    EXPECT_TRUE(s.row(1).rowStopped && s.row(2).rowStopped && s.row(3).rowStopped)
        << "the last spin ends within the countdown";
    s.harness.wait(0.1f);
    EXPECT_TRUE(s.shown("GameControl.Devam"));
    EXPECT_FALSE(s.shown("GameControl.Cevirr"));
}

// Scores three stopped reels as the per-frame update does after a spin.
int score(SansScreen& s, const char* s1, const char* s2, const char* s3) {
    s.row(1).stoppedSlot = s1;
    s.row(2).stoppedSlot = s2;
    s.row(3).stoppedSlot = s3;
    s.machine().resultsChecked = false;
    s.harness.frames(1);
    return s.machine().prizeValue;
}

TEST(Machine, PaysThePrizeTableInItsRuleOrder) {
    struct Case {
        const char *s1, *s2, *s3;
        int prize;
    };
    const Case cases[] = {
        {"Lemon", "Lemon", "Lemon", 5000},
        {"Cherry", "Cherry", "Cherry", 3000},
        {"Seven", "Seven", "Seven", 1500},
        {"Bar", "Bar", "Bar", 800},
        {"Melon", "Melon", "Melon", 600},
        {"Crown", "Crown", "Crown", 400},
        {"Diamond", "Diamond", "Diamond", 200},
        {"Lemon", "Lemon", "Cherry", 4000},   // reels 1 and 2
        {"Cherry", "Seven", "Cherry", 2000},  // reels 1 and 3
        {"Bar", "Seven", "Seven", 1000},      // reels 2 and 3
        {"Bar", "Bar", "Melon", 700},
        {"Melon", "Crown", "Melon", 500},
        {"Diamond", "Crown", "Crown", 300},
        {"Diamond", "Seven", "Diamond", 100},
        {"Crown", "Diamond", "Diamond", 100},
        {"Lemon", "Cherry", "Seven", 0},  // three different symbols
        {"", "", "Lemon", 0},             // two reels off the grid are equal but no symbol
        {"", "", "", 0},
    };
    SansScreen s;
    s.enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s1) + " " + c.s2 + " " + c.s3);
        const int before = s.machine().prizeValues;
        s.machine().prizeValue = 0;
        EXPECT_EQ(score(s, c.s1, c.s2, c.s3), c.prize);
        EXPECT_EQ(s.machine().prizeValues, before + c.prize);
        EXPECT_EQ(s.text("GameControl.prizeText"), "Prize: " + std::to_string(c.prize));
        EXPECT_EQ(s.text("GameControl.toplamsans"), "Total : " + std::to_string(before + c.prize));
    }
}

TEST(Machine, ANonWinningStopLeavesTheLastPrizeAndTheTotal) {
    SansScreen s;
    s.enter();
    score(s, "Seven", "Seven", "Bar");
    EXPECT_EQ(score(s, "Lemon", "Cherry", "Seven"), 1000);
    EXPECT_EQ(s.machine().prizeValues, 1000);
}

TEST(Machine, AddsThreePullsAndHandsTheTotalToTheReading) {
    SansScreen s;
    s.enter();
    score(s, "Diamond", "Seven", "Diamond");
    score(s, "Lemon", "Cherry", "Seven");
    score(s, "Cherry", "Cherry", "Cherry");
    EXPECT_EQ(s.text("GameControl.toplamsans"), "Total : 3100");
    EXPECT_EQ(s.store().getInt("prizeValues"), 0) << "stored only on continue";
    s.machine().devamke();
    EXPECT_EQ(s.store().getInt("prizeValues"), 3100);
}

TEST(Machine, EnteringSpendsOneContinueWithoutALowerBound) {
    SansScreen s;
    s.store().setInt("devamsayi", 0);  // entered on a paid continue
    s.enter();
    EXPECT_EQ(s.store().getInt("devamsayi"), -1);
}

}  // namespace
}  // namespace zuvo::testing
