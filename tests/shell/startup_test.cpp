// From the start of the app to the main menu: the splash, the entry guard, the intro and where
// a returning user goes.
#include <gtest/gtest.h>

#include "shell/Masal.h"
#include "shell/SplashFade.h"
#include "support/AppRun.h"

namespace zuvo::testing {
namespace {

TEST(Splash, FadesInAndOutOverTwoSecondsThenLoadsItsTarget) {
    AppRun run;
    // A nonzero ilkk marks the intro as done, so the entry guard leaves the menu in place and the
    // last check sees the splash's own target.
    run.store().setInt("ilkk", 1);
    run.start();
    EXPECT_EQ(run.screen(), "acilis");
    run.frames(1);
    Image& splash = *run.component<SplashFade>().splashImage;
    EXPECT_LT(splash.fadeAlpha(), 0.05f) << "the fade starts from nothing";
    // The waits sample a two-second fade: about 0.98 s is near the peak, about 1.93 s is nearly
    // faded out with the splash still up, and about 2.03 s is past the end, when the menu has
    // loaded.
    run.wait(0.98f);
    EXPECT_GT(splash.fadeAlpha(), 0.95f);
    run.wait(0.95f);
    EXPECT_LT(splash.fadeAlpha(), 0.1f);
    EXPECT_EQ(run.screen(), "acilis");
    run.wait(0.1f);
    EXPECT_EQ(run.screen(), "baslangıc");
}

// A user who finished the intro once must not be asked for the name again, nor have the
// continues set back to 1.
TEST(Splash, SendsAReturningUserToTheMainMenu) {
    AppRun run;
    run.store().setInt("ilkk", 1);
    run.store().setText("name", "Deniz");
    run.store().setInt("devamsayi", 3);
    run.store().setText("PlayDateOld", "2026-12-24");  // today's check-in is done
    run.start();
    run.wait(2.5f);
    EXPECT_EQ(run.screen(), "baslangıc");
    EXPECT_EQ(run.text("control.profilisim"), "Deniz");
    EXPECT_EQ(run.text("control.devamtext"), "x3");
    EXPECT_EQ(run.store().getInt("devamsayi"), 3);
}

TEST(EntryGuard, HandsANewUserToTheIntroBeforeTheMenuRuns) {
    AppRun run;
    // With ilkk left unset the store looks like a new user's, which is what makes the guard step
    // in.
    run.load("baslangıc");
    run.frames(1);
    EXPECT_EQ(run.screen(), "masal");
    // The menu writes these on every frame it runs; it ran none.
    EXPECT_EQ(run.store().find("globalHyl"), nullptr);
    EXPECT_EQ(run.store().find("name"), nullptr);
}

TEST(EntryGuard, LetsAnyCompletedIntroThrough) {
    // The guard accepts every value tried here, not just the 1 that the intro stores. Each value
    // gets its own run, so nothing stored carries over to the next.
    for (int ilkk : {1, 2, -1}) {
        AppRun run;
        run.store().setInt("ilkk", ilkk);
        run.open("baslangıc");
        run.frames(2);
        EXPECT_EQ(run.screen(), "baslangıc") << ilkk;
    }
}

TEST(Intro, AFirstStartReachesTheIntroAndThenTheMenuWithTheNameAndOneContinue) {
    AppRun run;
    run.start();
    // 2.1 s outlasts the two-second splash, which loads the menu; the extra frame gives the guard
    // its chance to hand over to the intro.
    run.wait(2.1f);
    run.frames(1);
    ASSERT_EQ(run.screen(), "masal");
    // The continue is granted on reaching the intro, before any name is typed.
    EXPECT_EQ(run.store().getInt("devamsayi"), 1);

    // A non-empty result from type means that the text was refused, so this expects a failure.
    EXPECT_NE(run.harness().type("masal.mainInputField", "Ali"), "")
        << "the name box waits for the story";

    run.wait(4.0f);
    run.type("masal.mainInputField", "Ali");
    run.click("masal.tmmbtn");
    run.frames(1);
    ASSERT_EQ(run.screen(), "baslangıc");
    EXPECT_EQ(run.text("control.profilisim"), "Ali");
    EXPECT_EQ(run.text("control.devamtext"), "x1");
    EXPECT_EQ(run.store().getInt("ilkk"), 1);
}

TEST(Intro, ShowsTheNameBoxAfterFourSecondsOfStory) {
    AppRun run;
    run.open("masal");
    auto& intro = run.component<masal>();
    EXPECT_TRUE(intro.animm->playing);
    // 3.9 s and then 4.05 s in total bracket the four-second mark, so both a box that comes early
    // and one that comes late fail.
    run.wait(3.9f);
    EXPECT_FALSE(run.shown("masal.bilgial"));
    EXPECT_TRUE(intro.animm->playing);
    run.wait(0.15f);
    EXPECT_TRUE(run.shown("masal.bilgial"));
    EXPECT_FALSE(intro.animm->playing);
}

TEST(Intro, TheOkButtonNeedsTwoCharactersAndStoresTheCompletedIntro) {
    AppRun run;
    run.store().setInt("devamsayi", 5);  // the intro grants exactly one, whatever was there
    run.open("masal");
    run.wait(4.1f);
    run.type("masal.mainInputField", "A");
    EXPECT_FALSE(run.shown("masal.tmmbtn"));
    // Typing adds to what the box holds, so "A" and then "y" make "Ay". The name is stored as it
    // is typed, before the button is pressed.
    run.type("masal.mainInputField", "y");
    EXPECT_TRUE(run.shown("masal.tmmbtn"));
    EXPECT_EQ(run.store().getText("name"), "Ay");
    EXPECT_EQ(run.store().getInt("devamsayi"), 1);

    run.click("masal.tmmbtn");
    EXPECT_EQ(run.store().getInt("ilkk"), 1);
    EXPECT_EQ(run.screen(), "baslangıc");
    EXPECT_EQ(run.store().getText("name"), "Ay");
    EXPECT_EQ(run.store().getInt("devamsayi"), 1);
}

TEST(Intro, ANameOfSpacesKeepsTheOkButtonHidden) {
    AppRun run;
    run.open("masal");
    run.wait(4.1f);
    // Six characters are typed but only "A" is left after trimming, one short of the two needed.
    // The next input makes "    A y ", which trims to "A y" and is long enough.
    run.type("masal.mainInputField", "    A ");
    EXPECT_FALSE(run.shown("masal.tmmbtn")) << "the spaces at the ends do not count";
    run.type("masal.mainInputField", "y ");
    EXPECT_TRUE(run.shown("masal.tmmbtn"));
}

TEST(Intro, ATapOnTheStoryMovesItOnAtOnce) {
    AppRun run;
    run.open("masal");
    // Half a second is far from the four-second mark, so only the tap can explain the name box
    // appearing.
    run.wait(0.5f);
    ASSERT_FALSE(run.shown("masal.bilgial"));
    run.click("Canvas/Story/Frame");
    run.frames(1);
    EXPECT_TRUE(run.shown("masal.bilgial"));
    EXPECT_FALSE(run.component<masal>().animm->playing);
    run.type("masal.mainInputField", "Ay");
    EXPECT_TRUE(run.shown("masal.tmmbtn"));
}

}  // namespace
}  // namespace zuvo::testing
