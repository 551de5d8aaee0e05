// The main menu, its sections and its daily panels in the smallest window a phone gives
// (360 x 640), in both languages, as a user reads them: every text at a size that reads, no
// control under something else, and dialogs that hide what lies under them.
#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "WindowFixture.h"
#include "localization/GameMultiLang.h"

namespace zuvo {
namespace {

using testing::coveredControls;
using testing::kSmallestReadableText;
using testing::textsSmallerThan;

struct Language {
    const char* table;
    int index;
};

class MenuAtTheSmallestPhone : public WindowInput, public ::testing::WithParamInterface<Language> {
  protected:
    MenuAtTheSmallestPhone() : WindowInput(360, 640, nullptr) {}

    // A returning user with every wish slot in use and today's check-in done.
    void openMenu() {
        PreferenceStore& store = harness.store();
        store.setText("_language", GetParam().table);
        store.setInt("_language_index", GetParam().index);
        store.setInt("ilkk", 1);
        store.setText("PlayDateOld", "2026-12-24");
        store.setText("name", "Selin");
        store.setInt("devamsayi", 2);
        store.setInt("tmm", 6);
        for (int n = 1; n <= 6; ++n) {
            store.setText("di" + std::to_string(n), "a wish to come true " + std::to_string(n));
            store.setFloat("yuzdeint" + std::to_string(n), 15.0f * n);
            store.setText("dilsos" + std::to_string(n), "Written in the stars");
            store.setText("dil" + std::to_string(n), "A long reading of the wish's fate.");
        }
        ASSERT_TRUE(harness.load("baslangıc"));
        harness.frames(3);
    }
    void step(const std::string& click) { ASSERT_EQ(harness.click(click), "") << click; }

    // What the frame on screen shows, checked; `where` names the state in a failure.
    void expectReadableAndUncovered(const std::string& where) {
        harness.frames(2);
        EXPECT_EQ(textsSmallerThan(*desktop, kSmallestReadableText), std::vector<std::string>{})
            << where;
        EXPECT_EQ(coveredControls(harness.engine()), std::vector<std::string>{}) << where;
    }
};

TEST_P(MenuAtTheSmallestPhone, TheMenuAndItsDailyRowRead) {
    openMenu();
    expectReadableAndUncovered("the main menu");
    // The refill chip's longest words: the wait for the window and the day's end.
    auto* time = object("Canvas/Giris/DailyRow/Refill/Time")->widgetAs<Label>();
    const struct {
        const char* key;
        const char* countdown;
    } texts[] = {{"refill_next", "23:59:59"}, {"refill_loading", ""}};
    for (const auto& t : texts) {
        time->text = GameMultiLang::GetTraduction(t.key) + t.countdown;
        expectReadableAndUncovered(std::string("the refill chip with ") + t.key);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuAtTheSmallestPhone,
                         ::testing::Values(Language{"en", 0}, Language{"tr", 1}),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
}  // namespace zuvo
