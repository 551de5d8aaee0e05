// The main menu, its sections and its daily panels in the smallest window a phone gives
// (360 x 640), in both languages, as a user reads them: every text at a size that reads, no
// control under something else, and dialogs that hide what lies under them.
#include <functional>
#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "WindowFixture.h"
#include "localization/GameMultiLang.h"

namespace zuvo {
namespace {

using testing::coveredControls;
using testing::kSmallestReadableText;
using testing::seeThroughShare;
using testing::textsSmallerThan;

struct Language {
    const char* table;
    int index;
};

class MenuAtTheSmallestPhone : public WindowInput, public ::testing::WithParamInterface<Language> {
  protected:
    MenuAtTheSmallestPhone() : WindowInput(360, 640, nullptr) {}

    // A returning user with every wish slot in use, the longest wish and name the fields take,
    // and today's check-in done.
    void openMenu() {
        PreferenceStore& store = harness.store();
        store.setText("_language", GetParam().table);
        store.setInt("_language_index", GetParam().index);
        store.setInt("ilkk", 1);
        store.setText("PlayDateOld", "2026-12-24");
        store.setText("name", "Zeynep Gülşen Karaağaçlı");
        store.setInt("devamsayi", 2);
        store.setInt("burcsayi", 4);
        store.setInt("tmm", 6);
        for (int n = 1; n <= 6; ++n) {
            store.setText("di" + std::to_string(n),
                          "Dilek kutusu otuz iki harf alır" + std::to_string(n));
            store.setFloat("yuzdeint" + std::to_string(n), 15.0f * n);
            store.setText("dilsos" + std::to_string(n), "Written in the stars");
            store.setText("dil" + std::to_string(n), "A long reading of the wish's fate.");
        }
        ASSERT_TRUE(harness.load("baslangıc"));
        harness.frames(3);
        // A video a step before played on: it ends here, as the user's close would end it.
        if (harness.closeAdvert().empty()) harness.frames(1);
    }
    void click(const std::string& target) {
        ASSERT_EQ(harness.click(target), "") << target;
        harness.frames(1);
    }

    // The frame on screen, checked; `where` names the state in a failure.
    void expectReadableAndUncovered(const std::string& where) {
        harness.frames(2);
        EXPECT_EQ(textsSmallerThan(*desktop, kSmallestReadableText), std::vector<std::string>{})
            << where;
        EXPECT_EQ(coveredControls(harness.engine()), std::vector<std::string>{}) << where;
    }
    // The dialog on screen hides what lies under it.
    void expectOpaqueDialog(const std::string& where) {
        const float share = seeThroughShare(harness.engine(), CanvasView::fit(width_, height_),
                                            [this] { return shot("dialog"); });
        EXPECT_GE(share, 0) << where << ": no dialog shows";
        EXPECT_LT(share, 0.01f) << where << ": the screen under it shows through";
    }
};

TEST_P(MenuAtTheSmallestPhone, TheMenuAndItsDailyRowRead) {
    openMenu();
    expectReadableAndUncovered("the main menu");
    // The refill chip's longest words: the wait for the window, the count inside it under its
    // caption, and the day's end.
    auto* time = object("Canvas/Giris/DailyRow/Refill/Time")->widgetAs<Label>();
    GameObject* caption = object("Canvas/Giris/DailyRow/Refill/Caption");
    const struct {
        const char* key;
        const char* countdown;
        bool caption;
    } texts[] = {
        {"refill_next", "23:59:59", false}, {"", "11:59:59", true}, {"refill_loading", "", false}};
    for (const auto& t : texts) {
        time->text = (t.key[0] ? GameMultiLang::GetTraduction(t.key) : "") + t.countdown;
        caption->setActive(t.caption);
        expectReadableAndUncovered(std::string("the refill chip with ") + time->text);
    }
}

// Each section of the menu as its button opens it, and what it shows after a press inside it.
TEST_P(MenuAtTheSmallestPhone, EverySectionReads) {
    const struct {
        const char* name;
        std::vector<const char*> clicks;
    } sections[] = {
        {"settings", {"Canvas/TopBar/Ayar"}},
        {"the wallet", {"Canvas/TopBar/WalletChip"}},
        {"the wallet's video notice", {"Canvas/TopBar/WalletChip", "Canvas/Blm/Wallet/Watch"}},
        {"the profile", {"Canvas/Giris/ProfileCard"}},
        {"the suggestions", {"Canvas/Giris/Ideas"}},
        {"a wish's detail", {"Canvas/Giris/Saved/Row1"}},
        {"the daily gift", {"Canvas/Giris/DailyRow/Gift"}},
        {"the horoscope", {"Canvas/Giris/DailyRow/Horoscope"}},
        {"the horoscope's notices",
         {"Canvas/Giris/DailyRow/Horoscope", "Canvas/Blm/Horoscope/Cover/Unlock/Diamonds",
          "Canvas/Blm/Horoscope/Cover/Unlock/Video"}},
        {"the wheel", {"Canvas/Giris/DailyRow/Wheel"}},
        {"the wheel's notices",
         {"Canvas/Giris/DailyRow/Wheel", "Canvas/Blm/Wheel/Entry/Diamonds",
          "Canvas/Blm/Wheel/Entry/Video"}},
        {"the angel cards", {"Canvas/Giris/DailyRow/Angels"}},
        {"the angel cards' notices",
         {"Canvas/Giris/DailyRow/Angels", "Canvas/Blm/Angels/Unlock/Diamonds",
          "Canvas/Blm/Angels/Unlock/Video"}},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(s.name);
        openMenu();
        for (const char* c : s.clicks) click(c);
        expectReadableAndUncovered(s.name);
    }
    // The daily extras once paid for: the horoscope's reading, the wheel before and after its
    // spin (unlocked for the day by the step before), the angels' deck and a drawn card.
    const struct {
        const char* name;
        std::vector<const char*> clicks;
        float wait = 0;
    } paid[] = {
        {"the horoscope's reading",
         {"Canvas/Giris/DailyRow/Horoscope", "Canvas/Blm/Horoscope/Cover/Unlock/Diamonds"}},
        {"the wheel to spin", {"Canvas/Giris/DailyRow/Wheel", "Canvas/Blm/Wheel/Entry/Diamonds"}},
        {"the wheel's score", {"Canvas/Giris/DailyRow/Wheel", "Canvas/Blm/Wheel/Play/Spin"}, 20},
        {"the angels' deck", {"Canvas/Giris/DailyRow/Angels", "Canvas/Blm/Angels/Unlock/Diamonds"}},
        {"an angel card",
         {"Canvas/Giris/DailyRow/Angels", "Canvas/Blm/Angels/Unlock/Diamonds",
          "Canvas/Blm/Angels/Deck/Draw"}},
    };
    for (const auto& s : paid) {
        SCOPED_TRACE(s.name);
        openMenu();
        harness.store().setInt("elmassayi", 30);
        harness.frames(1);
        for (const char* c : s.clicks) click(c);
        if (s.wait > 0) harness.wait(s.wait);
        expectReadableAndUncovered(s.name);
    }
    // The suggestions' second page.
    openMenu();
    click("Canvas/Giris/Ideas");
    object("Canvas/Blm/Suggestions/List1")->setActive(false);
    object("Canvas/Blm/Suggestions/List2")->setActive(true);
    expectReadableAndUncovered("the second page of suggestions");
}

// The way from a wish to a game: the question, the game list with its word on the full ring,
// and the out-of-continues panel after a payment without enough.
TEST_P(MenuAtTheSmallestPhone, TheWayToAGameReads) {
    openMenu();
    ASSERT_EQ(harness.type("Canvas/Giris/WishPanel/Wish", "Dilek kutusu otuz iki harf alır."), "");
    harness.frames(1);
    click("Canvas/Giris/OK");
    expectReadableAndUncovered("the wish's question");
    click("Canvas/Blm/Flow/Girisobj/Girispanel/Continue");
    ASSERT_TRUE(object("Canvas/Blm/Flow/Scrool")->activeInHierarchy());
    expectReadableAndUncovered("the game list");

    openMenu();
    harness.store().setInt("devamsayi", 0);
    ASSERT_EQ(harness.type("Canvas/Giris/WishPanel/Wish", "Dilek kutusu otuz iki harf alır."), "");
    harness.frames(2);
    click("Canvas/Giris/OK");
    click("Canvas/Blm/Flow/Girisobj/Girispanel/Continue");
    click("Canvas/Blm/Flow/Girisobj/Dbittitext/PayGold");
    expectReadableAndUncovered("out of continues, not enough gold");
}

// The settings' confirmation and the connectivity notice are dialogs: opaque over a dimmed
// screen.
TEST_P(MenuAtTheSmallestPhone, DialogsHideWhatLiesUnderThem) {
    openMenu();
    click("Canvas/TopBar/Ayar");
    click("Canvas/Blm/Settings/Reset");
    expectReadableAndUncovered("the erase confirmation");
    expectOpaqueDialog("the erase confirmation");

    openMenu();
    object("Canvas/Connection/Panel")->setActive(true);
    harness.frames(1);
    expectReadableAndUncovered("the connectivity notice");
    expectOpaqueDialog("the connectivity notice");
}

// The sky's moon lies behind the sections' panels (top right): a panel hides it whole, so that
// the panel there is of one colour.
TEST_P(MenuAtTheSmallestPhone, TheMoonStaysBehindTheSections) {
    openMenu();
    click("Canvas/TopBar/Ayar");
    testing::Png png = shot("settings");
    const Rect nearTheMoon{560, 130, 80, 70};  // inside the panel, clear of its heading
    const Rect px = CanvasView::fit(width_, height_).toWindow(nearTheMoon);
    const testing::Rgb panel = png.at(static_cast<int>(px.x), static_cast<int>(px.y + px.h - 1));
    auto moonlight = [&](const testing::Rgb& c) { return c.distance(panel) > 3; };
    EXPECT_EQ(png.count(px, moonlight), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuAtTheSmallestPhone,
                         ::testing::Values(Language{"en", 0}, Language{"tr", 1}),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
}  // namespace zuvo
