#include <gtest/gtest.h>

#include "BattleRun.h"

namespace zuvo::testing {
namespace {

// Kills the enemy once in the next frame.
void kill(BattleRun& run) {
    BattleState::health = -1;
    run.frames(1);
}

TEST(BattleLives, ALostBattleHandsItsLivesOnAndAWinRearmsThemToFive) {
    BattleRun run;  // the battle state as at process start
    EXPECT_EQ(BattleState::yasamhakki, 2);
    run.enter({25, 2});
    run.frames(1);
    EXPECT_NEAR(BattleState::health, 100, 0.02f);  // and healing
    kill(run);
    EXPECT_EQ(BattleState::yasamhakki, 1);
    BattleState::Phealth = 0;
    run.frames(1);
    EXPECT_TRUE(run.shown("Canvas/GameOver"));

    // The next battle of the run starts with the one life left, and full health for both.
    run.enter({25, 2});
    run.frames(1);
    EXPECT_EQ(BattleState::yasamhakki, 1);
    EXPECT_FLOAT_EQ(BattleState::Phealth, 100);
    EXPECT_FALSE(run.shown("Canvas/GameOver"));
    kill(run);
    // The last life taken: the win is seen in that frame, before the lives are re-armed.
    EXPECT_TRUE(run.shown("Canvas/Win"));
    EXPECT_TRUE(run.logged("Kalan Yaşam Hakkı0", LogLevel::Info));
    EXPECT_TRUE(run.logged("Kazandım Looooo", LogLevel::Info));
    EXPECT_EQ(BattleState::yasamhakki, 5);
    for (const char* hidden : {"Canvas/Play", "Enemy", "Player/Eyes/Gun"})
        EXPECT_FALSE(run.object(hidden).activeSelf()) << hidden;
    EXPECT_EQ(run.text("Canvas/Win/Panel/Sentence"),
              "You beat “korku”. You reached your dream, “yeni iş”. CONGRATULATIONS!");
    run.frames(5);
    EXPECT_TRUE(run.shown("Canvas/Win"));

    run.enter({25, 2});
    run.frames(1);
    EXPECT_EQ(BattleState::yasamhakki, 5);
}

}  // namespace
}  // namespace zuvo::testing
