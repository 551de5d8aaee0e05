/*
 * Brings a battle to a win and to a loss, in English and in Turkish, and checks the end panel's
 * words and its way back to the main menu. A case stores its language before the menu opens,
 * forces the result through BattleState, and compares a store snapshot from before the end with
 * one taken back in the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleRun.h"
#include "names/Screens.h"
#include "names/StoreKeys.h"

namespace zuvo::testing {
namespace {

// Either end of the battle says, in the user's language, that the battle keeps no reading,
// and its one main button goes back to the main menu, which then holds no new wish slot.
TEST(BattleEnd, SaysThatNoReadingIsKeptAndLeadsBackToTheMenu) {
    struct Case {
        const char* table;
        int index;
        bool won;
        const char* panel;
        const char* says;  // a phrase of the note
    };
    const Case cases[] = {
        {"en", 0, true, "Canvas/Win", "not a reading"},
        {"en", 0, false, "Canvas/GameOver", "keeps no reading"},
        {"tr", 1, true, "Canvas/Win", "yorum değil"},
        {"tr", 1, false, "Canvas/GameOver", "yorum saklamaz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + (c.won ? " won" : " lost"));
        BattleRun run;
        run.store().set(pref::languageIndex, c.index);
        run.store().set(pref::language, std::string(c.table));
        run.openMenu();
        control::globalHyl = "yeni iş";
        run.enter();
        run.frames(1);
        auto slots = run.store().snapshot();
        // No lives left for the enemy is a win, no health left for the player a loss; the next
        // frame shows the panel.
        if (c.won)
            BattleState::yasamhakki = 0;
        else
            BattleState::Phealth = 0;
        run.frames(1);
        ASSERT_TRUE(run.shown(c.panel));
        EXPECT_NE(run.text(std::string(c.panel) + "/Panel/Note").find(c.says), std::string::npos)
            << run.text(std::string(c.panel) + "/Panel/Note");
        EXPECT_NE(run.text(std::string(c.panel) + "/Panel/Sentence").find("yeni iş"),
                  std::string::npos);
        run.click(std::string(c.panel) + "/Panel/Menu");
        run.frames(1);
        EXPECT_EQ(run.harness().engine().activeScreenName(), screens::kMainMenu);
        auto after = run.store().snapshot();
        // 19 keys in all: "tmm" and three families numbered 1 to 6, from "di1" to "dil6".
        std::vector<std::string> keys{"tmm"};
        for (int n = 1; n <= 6; ++n)
            for (const char* family : {"di", "yuzdeint", "dil"})
                keys.push_back(family + std::to_string(n));
        for (const std::string& key : keys) {
            // Equal counts come first, because at() throws on a missing key; a key absent from
            // both snapshots passes.
            ASSERT_EQ(slots.count(key), after.count(key)) << key;
            if (slots.count(key)) {
                EXPECT_TRUE(slots.at(key) == after.at(key)) << key;
            }
        }
    }
}

}  // namespace
}  // namespace zuvo::testing
