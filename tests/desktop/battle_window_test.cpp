// The battle in the smallest window a phone gives (360 x 640), in both languages, as a user
// reads it: its intro, its play screen and both end panels with every text at a size that
// reads and no control under something else.
#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "WindowFixture.h"
#include "games/battle/BattleState.h"
#include "shell/Control.h"

namespace zuvo {
namespace {

using testing::coveredControls;
using testing::kSmallestReadableText;
using testing::textsSmallerThan;

struct Language {
    const char* table;
    int index;
};

class BattleAtTheSmallestPhone : public WindowInput, public ::testing::WithParamInterface<Language> {
  protected:
    BattleAtTheSmallestPhone() : WindowInput(360, 640, nullptr) {}

    // The texts of the canvas; those that float in the world (the wish over its board, the
    // obstacle over the enemy) grow and shrink with their distance, as what they name does.
    std::vector<std::string> smallCanvasTexts() {
        std::vector<std::string> found;
        for (const std::string& small : textsSmallerThan(*desktop, kSmallestReadableText))
            if (small.starts_with("Canvas/")) found.push_back(small);
        return found;
    }
    void expectReadableAndUncovered(const std::string& where) {
        harness.frames(2);
        EXPECT_EQ(smallCanvasTexts(), std::vector<std::string>{}) << where;
        EXPECT_EQ(coveredControls(harness.engine()), std::vector<std::string>{}) << where;
    }
};

TEST_P(BattleAtTheSmallestPhone, ItsIntroPlayAndEndsRead) {
    PreferenceStore& store = harness.store();
    store.setText("_language", GetParam().table);
    store.setInt("_language_index", GetParam().index);
    store.setInt("savasyardim", 0);  // a first battle
    control::globalHyl = "a new job in a city by the sea";
    control::globalEng = "the fear of starting again";
    ASSERT_TRUE(harness.load("baslangıc"));  // loads the language table
    harness.frames(2);
    ASSERT_TRUE(harness.load("savas"));
    expectReadableAndUncovered("the intro");
    ASSERT_EQ(harness.click("Canvas/Intro/Start"), "");
    expectReadableAndUncovered("the play screen");
    ASSERT_EQ(harness.click("Canvas/Play/Top/PicturesButton"), "");
    expectReadableAndUncovered("the pictures");
    ASSERT_EQ(harness.click("Canvas/Yui/Panel/Close"), "");
    BattleState::Phealth = 0;
    expectReadableAndUncovered("the game-over panel");

    BattleState::reset();
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(1);
    BattleState::yasamhakki = 0;
    expectReadableAndUncovered("the win panel");
    BattleState::reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleAtTheSmallestPhone,
                         ::testing::Values(Language{"en", 0}, Language{"tr", 1}),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
}  // namespace zuvo
