#include <gtest/gtest.h>

#include "BattleRun.h"
#include "platform/input/TouchControls.h"

namespace zuvo::testing {
namespace {

// The first battle opens on its intro; closing it is remembered, so the next battle (of this
// run or a later one) starts at once, and the play screen's help button brings it back.
TEST(BattleIntro, ShowsAtTheFirstBattleUntilClosedAndThenOnlyOnRequest) {
    BattleRun run;
    run.enter({25, 8}, false);
    run.frames(1);
    EXPECT_TRUE(run.shown("Canvas/Intro"));
    EXPECT_EQ(run.store().get(pref::savasyardim), 0);
    // A press on the field under it lands on the intro.
    EXPECT_NE(run.harness().click("Canvas/Play/Top/PicturesButton"), "");

    run.click("Canvas/Intro/Start");
    EXPECT_FALSE(run.shown("Canvas/Intro"));
    EXPECT_EQ(run.store().get(pref::savasyardim), 1);

    run.load(screens::kBattle);
    run.frames(1);
    EXPECT_FALSE(run.shown("Canvas/Intro")) << "seen once, it stays closed";
    run.click("Canvas/Play/Top/Help");
    EXPECT_TRUE(run.shown("Canvas/Intro"));
    run.click("Canvas/Intro/Start");
    EXPECT_FALSE(run.shown("Canvas/Intro"));
}

// The intro's Swipe switch and the play screen's show the same mode, whichever sets it.
TEST(BattleIntro, ItsSwipeSwitchAndThePlayScreensAgree) {
    BattleRun run;
    run.enter({25, 8}, false);
    run.frames(1);
    auto on = [&](const char* path) { return run.object(path).widgetAs<Toggle>()->isOn(); };
    run.toggle("Canvas/Intro/Swipe", true);
    EXPECT_TRUE(run.harness().engine().controls().swipeIn("FreeLookTouchPad"));
    EXPECT_TRUE(on("Canvas/Play/Top/Swipe"));
    run.click("Canvas/Intro/Start");
    run.toggle("Canvas/Play/Top/Swipe", false);
    EXPECT_FALSE(run.harness().engine().controls().swipeIn("FreeLookTouchPad"));
    EXPECT_FALSE(on("Canvas/Intro/Swipe"));
}

// Both languages say what the battle is about and name the keys.
TEST(BattleIntro, SpeaksTheUsersLanguage) {
    struct Case {
        int language;
        const char* heading;
        const char* start;
    };
    for (Case c : {Case{0, "Battle", "Fight!"}, Case{1, "Savaş", "Savaş!"}}) {
        SCOPED_TRACE(c.language);
        BattleRun run;
        run.store().set(pref::languageIndex, c.language);
        run.store().set(pref::language, std::string(c.language == 0 ? "en" : "tr"));
        run.openMenu();
        run.enter({25, 8}, false);
        run.frames(1);
        EXPECT_EQ(run.text("Canvas/Intro/Heading"), c.heading);
        EXPECT_EQ(run.text("Canvas/Intro/Start"), c.start);
        const std::string keys = run.text("Canvas/Intro/Keys");
        for (const char* key : {"W A S D", " R ", " B "})
            EXPECT_NE(keys.find(key), std::string::npos) << key << " in " << keys;
    }
}

}  // namespace
}  // namespace zuvo::testing
