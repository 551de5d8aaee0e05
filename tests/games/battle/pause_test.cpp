#include <gtest/gtest.h>

#include <functional>

#include "BattleRun.h"
#include "app/Components.h"
#include "app/ProcessState.h"
#include "games/battle/BattleClock.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"

namespace zuvo::testing {
namespace {

// What the battle looks like to a clock: the time played, where the enemy stands, both sides'
// health and the bullets.
struct Moment {
    float played;
    Vec3 enemy;
    float enemyHealth, playerHealth;
    int bullets;
};

Moment now(BattleRun& run) {
    return {run.player().saniye, run.enemy().transform.position, BattleState::health,
            BattleState::Phealth, run.player().armoCount};
}

// Whatever covers the battlefield stops the battle's clock: the time played, the enemy's walk,
// its attacks and healing, and the player's kit (Fire held fires nothing). When it goes, the
// battle goes on. The player stands within the enemy's reach, in front of it, just beyond the
// a few units off, so three seconds of play would cost the player 30 health.
TEST(BattleClock, StandsStillWhileSomethingCoversTheBattlefield) {
    struct Case {
        const char* what;
        bool introSeen;
        std::function<void(BattleRun&)> cover, uncover;
    };
    const Case cases[] = {
        {"the intro of a first battle", false, [](BattleRun&) {},
         [](BattleRun& run) { run.click("Canvas/Intro/Start"); }},
        {"the pictures panel", true,
         [](BattleRun& run) { run.click("Canvas/Play/Top/PicturesButton"); },
         [](BattleRun& run) { run.click("Canvas/Yui/Panel/Close"); }},
        {"the connectivity panel", true,
         [](BattleRun& run) { run.object("Canvas/Connection/Panel").setActive(true); },
         [](BattleRun& run) { run.object("Canvas/Connection/Panel").setActive(false); }},
        {"the share sheet", true,
         [](BattleRun& run) {
             run.harness().engine().shareSheet().open({"text", "", "", {}}, [](std::string) {});
         },
         [](BattleRun& run) { run.act(run.harness().shareSheet(std::nullopt)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleRun run;
        run.enter({25, 23.7f}, c.introSeen);
        run.frames(1);
        c.cover(run);
        run.frames(1);
        ASSERT_TRUE(run.component<BattleClock>().stopped());
        Moment before = now(run);
        run.act(run.harness().hold("Fire"));
        run.wait(3);
        Moment covered = now(run);
        EXPECT_FLOAT_EQ(covered.played, before.played);
        EXPECT_FLOAT_EQ(covered.enemy.z, before.enemy.z);
        EXPECT_FLOAT_EQ(covered.enemyHealth, before.enemyHealth);
        EXPECT_FLOAT_EQ(covered.playerHealth, before.playerHealth);
        EXPECT_EQ(covered.bullets, before.bullets);
        EXPECT_FALSE(run.player().inFire);
        run.act(run.harness().release("Fire"));

        c.uncover(run);
        EXPECT_FALSE(run.component<BattleClock>().stopped());
        run.wait(3);
        Moment played = now(run);
        EXPECT_NEAR(played.played, before.played + 3, 0.05f);
        EXPECT_LT(played.enemy.z, before.enemy.z) << "the enemy walks at the player again";
        EXPECT_LE(played.playerHealth, before.playerHealth - 20);
    }
}

// A chooser that answers when the test says so, as the desktop's does: its window can stay
// open after the pictures panel was closed.
class HeldGallery : public Gallery {
  public:
    void pick(const PictureRequest&, std::function<void(std::string)> done) override {
        pending = std::move(done);
    }
    std::function<void(std::string)> pending;
};

TEST(BattleClock, StandsStillWhileAPictureChooserIsOpen) {
    resetProcessState();
    BattleState::reset();
    control::globalHyl = "yeni iş";
    control::globalEng = "korku";
    LocalServices local(ZUVO_SOURCE_DIR);
    HeldGallery chooser;
    Services services = local.services();
    services.gallery = &chooser;
    ComponentRegistry registry;
    registerComponents(registry);
    Harness harness(registry, local, services);
    harness.store().set(pref::savasyardim, 1);
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(1);
    ASSERT_EQ(harness.click("Canvas/Play/Top/PicturesButton"), "");
    ASSERT_EQ(harness.click("Canvas/Yui/Panel/WishPicture"), "");
    ASSERT_EQ(harness.click("Canvas/Yui/Panel/Close"), "");
    auto* player = harness.engine().findComponent<FPSPlayerControl>();
    float played = player->saniye;
    harness.frames(120);
    EXPECT_FLOAT_EQ(player->saniye, played) << "the chooser is still open";

    ASSERT_TRUE(chooser.pending);
    chooser.pending({});  // the user cancels
    harness.frames(60);
    EXPECT_NEAR(player->saniye, played + 1, 0.05f);
    resetProcessState();
}

}  // namespace
}  // namespace zuvo::testing
