#include <gtest/gtest.h>

#include "BattleRun.h"
#include "names/StoreKeys.h"

namespace zuvo::testing {
namespace {

// The screen's own labels follow the language the menu loaded (the battle reads the run's table
// and writes no choice of its own); the controls are still found by their names, and the
// sentences the game composes and the picture chooser's title follow it too.
TEST(BattleLanguage, LabelsFollowTheChoiceAndControlsKeepTheirNames) {
    struct Case {
        int index;
        const char* table;
        const char* fire;
        const char* time;
        const char* gameOver;
        const char* prompt;
        const char* chooser;  // the picture chooser's title
    };
    const Case cases[] = {
        {0, "en", "Fire", "Time", "Game Over", "Will you choose a picture of “yeni iş”?",
         "Select Image"},
        {1, "tr", "Ateş", "Süre", "Oyun Bitti", "“yeni iş”in resmini seçer misin?", "Resim seç"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        BattleRun run;
        run.store().set(pref::languageIndex, c.index);
        run.store().set(pref::language, std::string(c.table));
        run.openMenu();
        control::globalHyl = "yeni iş";  // the menu's field, as the user left it
        run.enter();
        run.frames(1);
        EXPECT_EQ(run.text("Canvas/Play/Fire"), c.fire);
        EXPECT_EQ(run.text("Canvas/Play/Top/Time/Title"), c.time);
        EXPECT_EQ(run.text("Canvas/GameOver/Panel/Title"), c.gameOver);
        EXPECT_EQ(run.text("Canvas/Yui/Panel/WishPicture/Prompt"), c.prompt);
        run.act(run.harness().hold("Fire"));
        run.act(run.harness().release("Fire"));
        EXPECT_EQ(run.player().armoCount, 29);
        run.click("Canvas/Play/Top/PicturesButton");
        run.click("Canvas/Yui/Panel/WishPicture");
        ASSERT_EQ(run.services().gallery.asked.size(), 1u);
        EXPECT_EQ(run.services().gallery.asked[0].title, c.chooser);
    }
}

}  // namespace
}  // namespace zuvo::testing
