/*
 * Checks the enemy's side of the battle: its attacks, its close effect, its walk, its healing and
 * its respawn. The tests place the player at a chosen spot, advance the frames by hand, and read
 * the outcome from the scene and from BattleState, which both sides' health shares. Where a
 * distance must hold, the enemy is frozen first.
 */
#include <gtest/gtest.h>

#include "BattleRun.h"
#include "games/battle/Health.h"
#include "platform/world/Space.h"

namespace zuvo::testing {
namespace {

// The enemy stands at (25, 0, 30) facing -z (towards the player's side of the field).
TEST(BattleEnemy, AnAttackHitsOnlyWithinReachAndInFront) {
    // The distance is 30 minus the player's z: 23.6 is 6.4 away and hit, 23.4 is 6.6 away and
    // missed, so the reach ends between them. The cases behind and beside are only 4 away, so
    // there the direction alone prevents the hit.
    struct Case {
        const char* where;
        Vec2 player;  // x, z
        float damage;
    } cases[] = {
        {"in front, close", {25, 26}, 10},
        {"in front, just within reach", {25, 23.6f}, 10},
        {"in front, just out of reach", {25, 23.4f}, 0},
        {"behind", {25, 34}, 0},
        {"beside (at right angles)", {29, 30}, 0},
        {"on the same spot", {25, 30}, 0},
    };
    for (const Case& c : cases) {
        BattleRun run;
        run.enter(c.player);
        run.freezeEnemy();
        run.frames(1);  // the first attack comes in the first frame
        EXPECT_FLOAT_EQ(BattleState::Phealth, 100 - c.damage) << c.where;
    }
}

TEST(BattleEnemy, TenAttacksOneASecondTakeThePlayerToExactlyZeroAndGameOver) {
    BattleRun run;
    run.harness().dt = 0.1f;
    run.enter({25, 26});
    run.frames(1);
    // Nine attacks of 10 leave 10 of the 100 health. The wait ends between the ninth attack and
    // the tenth, which falls in the next second.
    run.wait(8.05f);  // attacks at 0, 1, ..., 8
    EXPECT_FLOAT_EQ(BattleState::Phealth, 10);
    EXPECT_FALSE(run.shown("Canvas/GameOver"));
    run.wait(1);
    EXPECT_FLOAT_EQ(BattleState::Phealth, 0);
    EXPECT_TRUE(run.shown("Canvas/GameOver"));
    EXPECT_TRUE(run.logged("Canım Tükendiiiii milader", LogLevel::Info));
    for (const char* hidden : {"Canvas/Play", "Enemy", "Player/Eyes/Gun"})
        EXPECT_FALSE(run.object(hidden).activeSelf()) << hidden;
    EXPECT_EQ(run.text("Canvas/GameOver/Panel/Sentence"),
              "“korku” beat you. You did not reach your dream, “yeni iş”.");
    run.click("Canvas/GameOver/Panel/Menu");
    EXPECT_EQ(run.screen(), screens::kMainMenu);
}

TEST(BattleEnemy, TheCloseEffectShowsBelowReachHidesBeyondAndKeepsItsStateBetween) {
    BattleRun run;
    run.enter({25, 20});  // 10 away
    run.freezeEnemy();
    run.frames(1);
    GameObject& effect = run.object("Enemy/Aura");
    struct Step {
        float distance;
        bool shown;
    };
    // The order matters, since 6.7 appears twice: reached from 6.4 the effect stays shown, reached
    // from 6.9 it stays hidden. Between the two limits the last state holds, so the effect doesn't
    // flicker at one edge.
    for (Step s : {Step{10, false}, Step{6.6f, false}, Step{6.4f, true}, Step{6.7f, true},
                   Step{6.9f, false}, Step{6.7f, false}}) {
        run.object("Player").transform.position = {25, 0, 30 - s.distance};
        run.frames(1);
        EXPECT_EQ(effect.activeSelf(), s.shown) << s.distance;
    }
}

TEST(BattleEnemy, ItTurnsToThePlayerAndWalksUntilSixUnitsAway) {
    BattleRun run;
    // The two start 15 apart, so the enemy has to walk 9 units to stop at 6.
    run.enter({10, 30});  // to the enemy's right (-x), while it faces -z
    run.wait(10);
    GameObject& enemy = run.enemy();
    Vec3 at = enemy.transform.position;
    float distance = std::hypot(at.x - 10, at.z - 30);
    EXPECT_NEAR(distance, 6, 0.1f);
    Vec3 forward = worldForward(enemy);
    EXPECT_NEAR(forward.x, -1, 0.02f);
    EXPECT_NEAR(at.y, 0, 1e-4f);
    EXPECT_EQ(run.component<EnemyAI>().maxdistance, 6);
}

TEST(BattleEnemy, WithoutHitsItsHealthRisesPastAHundredAndTheBarShowsFull) {
    BattleRun run;
    run.harness().dt = 0.5f;
    run.enter({25, 2});
    // Ten frames of half a second are 5 s, and 100 becomes 105: one health a second. The player
    // stands 28 away, out of reach.
    run.frames(10);
    EXPECT_FLOAT_EQ(BattleState::health, 105);
    EXPECT_FLOAT_EQ(run.component<HealthBarScript>().healthBar->fillAmount(), 1);
}

TEST(BattleEnemy, ItRespawnsInsideTheFieldAndLosesALife) {
    // The new place is random, so several seeds are tried.
    for (std::uint64_t seed : {1u, 2u, 3u, 40u, 99u}) {
        BattleRun run;
        run.seed(seed);
        run.enter({25, 2});
        run.frames(1);
        // Health below zero is a death; the next frame takes one of the two lives, refills the
        // health and moves the enemy.
        BattleState::health = -5;
        run.frames(1);
        HealthBarScript& bar = run.component<HealthBarScript>();
        Vec3 at = run.enemy().transform.position;
        EXPECT_GE(bar.tx, 0);
        EXPECT_LE(bar.tx, 49);
        EXPECT_GE(bar.ty, 0);
        EXPECT_LE(bar.ty, 49);
        EXPECT_EQ(bar.tx, std::floor(bar.tx));
        EXPECT_EQ(at.x, bar.tx);
        EXPECT_EQ(at.z, bar.ty);
        EXPECT_EQ(at.y, 0);
        EXPECT_EQ(BattleState::yasamhakki, 1);
        EXPECT_FLOAT_EQ(BattleState::health, 100);
        EXPECT_TRUE(run.logged("Kalan Yaşam Hakkı1", LogLevel::Info));
    }
}

}  // namespace
}  // namespace zuvo::testing
