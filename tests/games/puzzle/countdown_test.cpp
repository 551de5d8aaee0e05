// The puzzle's countdown on its real screen: the shown number, the start on request, the lost
// panel and the restart, and the finish of a solved board into a wish slot.
#include <gtest/gtest.h>

#include "games/puzzle/PuzzleSteps.h"
#include "platform/services/Reachability.h"

namespace zuvo::testing {
namespace {

TEST(Countdown, ShowsTheNearestWholeNumberTiesToEven) {
    struct Case {
        float left;
        const char* shown;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both show 2 and 0.5 shows 0. Values that
    // round to zero from below show "0" without a minus sign.
    const Case cases[] = {{0.4f, "0"},   {1.5f, "2"},  {2.5f, "2"},   {0.5f, "0"},   {3.5f, "4"},
                          {59.6f, "60"}, {-0.4f, "0"}, {-1.5f, "-2"}, {-2.5f, "-2"}, {-2.6f, "-3"}};
    AppRun s;
    s.open(screens::kPuzzle);  // not started: the number stays where it is put
    for (const Case& c : cases) {
        countdown(s).zaman = c.left;
        s.frames(1);
        EXPECT_EQ(s.text("BulmacaController.zamantext"), c.shown) << c.left;
    }
}

TEST(Countdown, WaitsAtSixtyUntilStartedAndTheBoardIsSolvedAfterTheStart) {
    AppRun s;
    s.open(screens::kPuzzle);
    // Longer than the whole countdown, so a clock that ran behind the intro would be below zero by
    // now.
    s.wait(75);
    EXPECT_EQ(countdown(s).zaman, 60.0f);
    EXPECT_EQ(s.text("BulmacaController.zamantext"), "60");
    // The intro covers the board until it is started.
    EXPECT_NE(s.harness().click("Game/Card01").find("covered by 'Canvas/Intro/Frame'"),
              std::string::npos);
    s.click("Canvas/Intro/Start");
    solveBoard(s);
    EXPECT_EQ(s.text("Score"), "Score: 8");
    EXPECT_FALSE(s.shown("Lost"));
    EXPECT_TRUE(s.shown("Canvas/Solved"));
}

TEST(Countdown, TheStartSpendsTheContinueAndRunsTheClock) {
    AppRun s;
    s.store().setInt("devamsayi", 1);
    enterPuzzle(s);
    EXPECT_EQ(s.store().getInt("devamsayi"), 0);
    EXPECT_EQ(countdown(s).zmnaktif, 1);
    s.wait(10);
    // 60 less the 10 seconds; the rounding of the shown number absorbs a frame more or less.
    EXPECT_EQ(s.text("BulmacaController.zamantext"), "50");
}

// The connectivity notice covers the board: the countdown waits while it shows, and runs
// again once the retry takes it away.
TEST(Countdown, StandsStillWhileTheConnectivityNoticeCoversTheBoard) {
    AppRun s;
    enterPuzzle(s);
    s.wait(5);
    s.loseConnection();
    ASSERT_TRUE(s.shown("Canvas/Connection/Panel"));
    const float left = countdown(s).zaman;
    // More than the time left, so a clock that kept running would have lost the game.
    s.wait(90);
    // Compared exactly: not a single frame may be taken off while the notice shows.
    EXPECT_EQ(countdown(s).zaman, left);
    EXPECT_FALSE(s.shown("Lost"));

    // Set before the click, since the retry takes the notice away only once a connection is found.
    // A local network is enough.
    s.services().reachability.set = Reach::LocalNetwork;
    s.click("Canvas/Connection/Panel/Box/Retry");
    s.wait(left + 0.1f);
    EXPECT_TRUE(s.shown("Lost"));
}

TEST(Lost, ShowsAtZeroAndStaysWhileTheNumberGoesNegative) {
    AppRun s;
    enterPuzzle(s);
    // Leaves about half a second, which the loop below then takes frame by frame to the exact one
    // that crosses zero.
    s.wait(59.5f);
    EXPECT_FALSE(s.shown("Lost"));
    EXPECT_TRUE(s.shown("Game"));
    while (countdown(s).zaman > 0) s.frames(1);
    EXPECT_TRUE(s.shown("Lost")) << "in the frame the time reached " << countdown(s).zaman;
    EXPECT_FALSE(s.shown("Game"));
    s.wait(3);
    // Losing does not stop the clock: three seconds later it is about 3 below zero, and the panels
    // must not switch back.
    EXPECT_LT(countdown(s).zaman, -2.9f);
    EXPECT_EQ(s.text("BulmacaController.zamantext"), "-3");
    EXPECT_TRUE(s.shown("Lost"));
    EXPECT_FALSE(s.shown("Game"));
}

TEST(Lost, RestartDealsAFreshBoardWithAFreshCountdown) {
    AppRun s;
    s.store().setInt("devamsayi", 2);
    enterPuzzle(s);
    // Gives the board a score, so that the "Score: 0" after the restart means something.
    matchPair(s, 0);
    s.wait(61);
    // Kept only to compare addresses after the restart; the old scene must not be read through it
    // by then.
    const Scene* before = s.engine().scene();
    s.click("Lost/Restart");
    EXPECT_NE(s.engine().scene(), before) << "the screen was loaded again";
    EXPECT_EQ(s.screen(), screens::kPuzzle);
    s.frames(1);
    EXPECT_EQ(countdown(s).zaman, 60.0f);
    EXPECT_EQ(countdown(s).zmnaktif, 0);
    EXPECT_EQ(s.text("Score"), "Score: 0");
    EXPECT_FALSE(s.shown("Lost"));
    EXPECT_TRUE(s.shown("Canvas/Intro"));
    // Of the 2 continues the first start took one. The restart leads back to the intro and takes
    // none until the game is started again.
    EXPECT_EQ(s.store().getInt("devamsayi"), 1) << "only the first visit's start spent one";
}

TEST(Lost, BackLeavesForTheMainMenuWithoutAResult) {
    AppRun s;
    enterPuzzle(s);
    s.wait(61);
    s.click("Lost/Exit");
    EXPECT_EQ(s.screen(), screens::kMainMenu);
    EXPECT_EQ(s.store().getInt("tmm"), 0);
}

TEST(Finish, ASolvedBoardEndsInTheNextSlotWithTheEventEveryTime) {
    AppRun s;
    s.store().setText("name", "Ada");
    s.store().setInt("devamsayi", 3);
    for (int visit = 1; visit <= 2; ++visit) {
        // A different wish for each visit shows which one landed in which slot.
        s.store().setText("globalHyl", "wish " + std::to_string(visit));
        enterPuzzle(s);
        solveBoard(s);
        s.frames(1);
        reachPuzzleReading(s);
        // Read before OK is clicked, because the click leaves the screen that holds the reading.
        const int percent = puzzleReading(s).yuzdeint;
        const std::string reading = s.text("BulmacaText.askText");
        s.click("BulmacaController.tamambuton");
        EXPECT_EQ(s.screen(), screens::kMainMenu);
        const std::string n = std::to_string(visit);
        EXPECT_EQ(s.store().getInt("tmm"), visit);
        EXPECT_EQ(s.store().getText("di" + n), "wish " + n);
        EXPECT_EQ(s.store().getText("dilsos" + n), "Ada & “wish " + n + "” - You Solved The Secrets");
        EXPECT_EQ(s.store().getFloat("yuzdeint" + n), static_cast<float>(percent));
        EXPECT_EQ(s.store().getText("dil" + n), reading);
        auto event = s.lastEvent("COZUM - COMPLETE");
        ASSERT_TRUE(event && event->value);
        // Each start spends one of the 3: the first visit reports 2 and the second 1.
        EXPECT_EQ(*event->value, 3.0f - visit) << "the continues left";
    }
    int completes = 0;
    // Counts over the whole run, so an event sent twice for one finish would show here; lastEvent
    // alone would hide it.
    for (const auto& e : s.events()) completes += e.name == "COZUM - COMPLETE";
    EXPECT_EQ(completes, 2);
}

}  // namespace
}  // namespace zuvo::testing
