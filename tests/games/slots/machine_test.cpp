// The slot machine on its real screen: the pull counter and the clicks it refuses, the prize
// check of three stopped reels, the end countdown and the hand-over of the prize total.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/slots/SlotSteps.h"

namespace zuvo::testing {
namespace {

int pullSounds(AppRun& s) {
    const auto& played = s.services().audio.played;
    return static_cast<int>(std::count(played.begin(), played.end(), "pull"));
}

TEST(Machine, OpensReadyWithThreePullsAndNothingWon) {
    AppRun s;
    s.open("sans");
    EXPECT_EQ(s.text("GameControl.kalansans"), "x3");
    EXPECT_EQ(s.text("GameControl.prizeText"), "Prize: 0");
    EXPECT_TRUE(s.shown("GameControl.prizeText"));
    EXPECT_EQ(s.text("GameControl.toplamsans"), "Total : 0");
    EXPECT_FALSE(s.shown("GameControl.Devam"));
    EXPECT_FALSE(s.shown("GameControl.tamambuton"));
}

// The intro panel lies over the lever until it is closed: a click on the lever is refused with
// the name of what covers it, as the window's press lands on the panel (tests/desktop).
TEST(Machine, TheLeverUnderTheIntroCannotBePulled) {
    AppRun s;
    s.open("sans");
    ASSERT_TRUE(s.shown("Canvas/Intro"));
    EXPECT_EQ(s.harness().click("GameControl"),
              "not clickable: 'Machine' is covered by 'Canvas/Intro/Zuvo'");
    EXPECT_EQ(s.text("GameControl.kalansans"), "x3");
    EXPECT_EQ(pullSounds(s), 0);
    s.click("Canvas/Intro/Start");
    s.click("GameControl");
    EXPECT_EQ(s.text("GameControl.kalansans"), "x2");
}

// The analysis lies over the machine whole: nothing of the machine shows through it.
TEST(Machine, TheAnalysisPanelHidesTheMachine) {
    AppRun s;
    enterSans(s);
    EXPECT_EQ(s.object("Canvas/Analysis").widgetAs<Image>()->color.a, 1.0f);
}

TEST(Machine, CountsDownThePullsAndRefusesClicksWhileBusyOrSpent) {
    AppRun s;
    enterSans(s);
    pull(s);
    EXPECT_EQ(s.text("GameControl.kalansans"), "x2");
    EXPECT_EQ(pullSounds(s), 1);

    pull(s);  // the lever is still going down: the reels have not started yet
    EXPECT_EQ(s.text("GameControl.kalansans"), "x2");
    s.wait(0.4f);
    EXPECT_FALSE(reel(s, 1).rowStopped);
    pull(s);  // the reels spin
    EXPECT_EQ(s.text("GameControl.kalansans"), "x2");
    EXPECT_FALSE(s.shown("GameControl.prizeText"));
    EXPECT_EQ(pullSounds(s), 1);

    waitForStop(s);
    EXPECT_TRUE(s.shown("GameControl.prizeText"));
    pull(s);
    EXPECT_EQ(s.text("GameControl.kalansans"), "x1");
    waitForStop(s);
    pull(s);
    EXPECT_EQ(s.text("GameControl.kalansans"), "x0");
    waitForStop(s);
    pull(s);  // spent
    EXPECT_EQ(s.text("GameControl.kalansans"), "x0");
    EXPECT_TRUE(reel(s, 1).rowStopped);
    EXPECT_EQ(pullSounds(s), 3);
}

TEST(Machine, ShowsTheContinueControl11SecondsAfterTheThirdPull) {
    AppRun s;
    enterSans(s);
    for (int i = 0; i < 2; ++i) {
        pull(s);
        waitForStop(s);
    }
    pull(s);  // the countdown starts in this click's frame
    s.wait(10.9f);
    EXPECT_FALSE(s.shown("GameControl.Devam"));
    EXPECT_TRUE(s.shown("GameControl.Cevirr"));
    EXPECT_TRUE(reel(s, 1).rowStopped && reel(s, 2).rowStopped && reel(s, 3).rowStopped)
        << "the last spin ends within the countdown";
    s.wait(0.1f);
    EXPECT_TRUE(s.shown("GameControl.Devam"));
    EXPECT_FALSE(s.shown("GameControl.Cevirr"));
}

// Scores three stopped reels as the per-frame update does after a spin.
int score(AppRun& s, const char* s1, const char* s2, const char* s3) {
    reel(s, 1).stoppedSlot = s1;
    reel(s, 2).stoppedSlot = s2;
    reel(s, 3).stoppedSlot = s3;
    machine(s).resultsChecked = false;
    s.frames(1);
    return machine(s).prizeValue;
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
    AppRun s;
    enterSans(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s1) + " " + c.s2 + " " + c.s3);
        const int before = machine(s).prizeValues;
        machine(s).prizeValue = 0;
        EXPECT_EQ(score(s, c.s1, c.s2, c.s3), c.prize);
        EXPECT_EQ(machine(s).prizeValues, before + c.prize);
        EXPECT_EQ(s.text("GameControl.prizeText"), "Prize: " + std::to_string(c.prize));
        EXPECT_EQ(s.text("GameControl.toplamsans"), "Total : " + std::to_string(before + c.prize));
    }
}

TEST(Machine, ANonWinningStopLeavesTheLastPrizeAndTheTotal) {
    AppRun s;
    enterSans(s);
    score(s, "Seven", "Seven", "Bar");
    EXPECT_EQ(score(s, "Lemon", "Cherry", "Seven"), 1000);
    EXPECT_EQ(machine(s).prizeValues, 1000);
}

TEST(Machine, AddsThreePullsAndHandsTheTotalToTheReading) {
    AppRun s;
    enterSans(s);
    score(s, "Diamond", "Seven", "Diamond");
    score(s, "Lemon", "Cherry", "Seven");
    score(s, "Cherry", "Cherry", "Cherry");
    EXPECT_EQ(s.text("GameControl.toplamsans"), "Total : 3100");
    EXPECT_EQ(s.store().getInt("prizeValues"), 0) << "stored only on continue";
    machine(s).devamke();
    EXPECT_EQ(s.store().getInt("prizeValues"), 3100);
}

TEST(Machine, EnteringSpendsOneContinueWithoutALowerBound) {
    AppRun s;
    s.store().setInt("devamsayi", 0);  // entered on a paid continue
    enterSans(s);
    EXPECT_EQ(s.store().getInt("devamsayi"), -1);
}

}  // namespace
}  // namespace zuvo::testing
