/*
 * Plays the battle scene through a BattleRun and checks what a shot does to the enemy and the
 * ground, and how a picked image file becomes the texture of a surface. The shot tests need their
 * steps in order: enter at a known spot, freeze the enemy, run a frame, then hold Fire, so that
 * the aim is the same on every run. The gallery test queues a file before it clicks a prompt,
 * because the click takes the next queued answer, and a click with nothing queued counts as
 * cancelled.
 */
#include <gtest/gtest.h>

#include "BattleRun.h"
#include "games/battle/GalleryImage.h"
#include "platform/media/Picture.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

// Inactive roots and copies already asked to go are left out, so the count holds what is still in
// play.
int impactsAlive(BattleRun& run) {
    int n = 0;
    run.engine().forEachRoot([&](GameObject& root) {
        if (root.name == "Impact" && root.activeSelf() && !root.destroyRequested()) ++n;
    });
    return n;
}

TEST(BattleShots, AShotOnTheEnemyCostsItTenOnceAndOneIntoTheGroundNothing) {
    BattleRun run;
    run.enter({25, 24});  // 6 in front of the enemy, facing it
    run.freezeEnemy();
    run.frames(1);
    float before = BattleState::health;
    run.act(run.harness().hold("Fire"));
    EXPECT_EQ(impactsAlive(run), 1);
    run.act(run.harness().release("Fire"));
    run.frames(5);
    // The frames since the shot heal about 0.12, which the 0.2 allows for; a second hit would be
    // off by ten.
    EXPECT_NEAR(BattleState::health, before - 10, 0.2f);  // healing goes on: 1 a second
    run.frames(60);
    EXPECT_EQ(impactsAlive(run), 0);  // each copy removes itself when its effect is over

    // Looking down at the ground in front: an impact, and no cost.
    run.object("Player/Eyes").transform.rotation.x = 60;
    // Read again, since healing went on through the 60 frames above.
    before = BattleState::health;
    run.act(run.harness().hold("Fire"));
    EXPECT_EQ(impactsAlive(run), 1);
    run.act(run.harness().release("Fire"));
    run.frames(5);
    // Seven frames at one a second: the five here and one for each act.
    EXPECT_NEAR(BattleState::health, before + 7.0f / 60, 1e-3f);  // healing only
}

TEST(BattleShots, ImpactsSitOffTheSurfaceAlongItsNormal) {
    BattleRun run;
    run.enter({25, 24});
    run.freezeEnemy();
    run.frames(1);
    run.object("Player/Eyes").transform.rotation.x = 90;  // straight down
    run.act(run.harness().hold("Fire"));
    GameObject* impact = nullptr;
    run.engine().forEachRoot([&](GameObject& root) {
        if (root.name == "Impact" && root.activeSelf()) impact = &root;
    });
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform.position.y, 0.2f, 1e-3f);
    // The eyes are pitched by 90 degrees, and the impact takes none of that.
    EXPECT_EQ(impact->transform.rotation, (Vec3{0, 0, 0}));
}

TEST(BattlePictures, APickedPictureIsCopiedScaledAndPutOnItsSurface) {
    TempDir dir;
    // Wider than the limit of 1024, so the copy must shrink: 1600 x 0.64 = 1024 and 800 x 0.64 =
    // 512.
    Picture big{1600, 800, std::vector<unsigned char>(1600 * 800 * 4, 200)};
    ASSERT_TRUE(writePng(big, dir.file("holiday.png")));
    dir.write("notes.png", "not a picture");

    BattleRun run;
    run.services().gallery.folder = dir.file("copies");
    run.enter();
    run.frames(1);
    run.click("Canvas/Play/Top/PicturesButton");
    EXPECT_FALSE(run.object("Player/Eyes/Gun").activeSelf());  // hidden while the panel shows

    run.services().gallery.answers.push_back(dir.file("holiday.png"));
    run.click("Canvas/Yui/Panel/WishPicture");
    ASSERT_EQ(run.services().gallery.asked.size(), 1u);
    EXPECT_EQ(run.services().gallery.asked[0].maxSize, 1024);
    std::string copy = dir.file("copies") + "/hayal.png";
    // The surface names the copy, not the picked file.
    EXPECT_EQ(run.object("WishBoard/Board").mesh->texture, "file://" + copy);
    auto copied = readPicture(copy);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->width, 1024);
    EXPECT_EQ(copied->height, 512);

    // Not a picture, or cancelled: the shield keeps its look.
    run.services().gallery.answers.push_back(dir.file("notes.png"));
    run.click("Canvas/Yui/Panel/ObstaclePicture");
    run.click("Canvas/Yui/Panel/ObstaclePicture");  // nothing queued: the user cancelled
    EXPECT_EQ(run.object("Enemy/Shield").mesh->texture, "");
    EXPECT_TRUE(run.logged("picture not used: " + dir.file("notes.png") + " (not a picture)",
                           LogLevel::Error));
    EXPECT_TRUE(run.logged("Failed to load texture url:file://" + dir.file("notes.png"),
                           LogLevel::Error));

    run.click("Canvas/Yui/Panel/Close");
    EXPECT_TRUE(run.object("Player/Eyes/Gun").activeSelf());
}

TEST(BattlePictures, ACopyThatCannotBeLoadedLeavesTheSurfaceAndSaysSo) {
    BattleRun run;
    run.enter();
    run.frames(1);
    auto* prompt = run.object("Canvas/Yui/Panel/WishPicture").getComponent<GalleryImage>();
    // Called directly, without the gallery, so that just the loading of the texture can fail.
    prompt->show("/nonexistent/hayal.png");
    EXPECT_EQ(run.object("WishBoard/Board").mesh->texture, "");
    EXPECT_TRUE(
        run.logged("Failed to load texture url:file:///nonexistent/hayal.png", LogLevel::Error));
}

}  // namespace
}  // namespace zuvo::testing
