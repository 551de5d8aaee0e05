// The main menu on its real screen: the wish and its OK button, the continue count, the way to
// the game list against a continue or a payment, the slots with their bars, the profile card
// and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Utf8.h"
#include "shell/BarColor.h"
#include "shell/Control.h"
#include "support/AppRun.h"
#include "support/TableText.h"

namespace zuvo::testing {
namespace {

// Opening the menu is left to each test instead of SetUp, because the tests store balances, names
// and wishes first and the menu reads some of them only when it is created.
class MainMenu : public ::testing::Test {
  protected:
    void open() { run.openMenu(); }
    AppRun run;
};

TEST_F(MainMenu, AContinueOpensTheGameListAndLeavesTheCountAlone) {
    run.store().setInt("devamsayi", 1);
    // The diamond balance is unrelated to the continue; it is stored because the "Click Continue"
    // event reports it as its value.
    run.store().setInt("elmassayi", 7);
    open();
    run.type("control.mainInputField", "new job");
    run.call("control.ScroolView");
    EXPECT_TRUE(run.object("control.Scrool").activeSelf());
    EXPECT_FALSE(run.object("control.girisobj").activeSelf());
    EXPECT_FALSE(run.object("control.altmenuobj").activeSelf());
    EXPECT_FALSE(run.object("control.dbittitext").activeSelf());
    auto wish = run.lastEvent("Wish : new job");
    ASSERT_TRUE(wish);
    // The wish event carries its text in the name and has no value at all, which is different from
    // a value of 0.
    EXPECT_FALSE(wish->value);
    auto cont = run.lastEvent("Click Continue");
    ASSERT_TRUE(cont && cont->value);
    EXPECT_EQ(*cont->value, 7);
    EXPECT_TRUE(run.logged("GA_CNT", LogLevel::Info));
    // One more frame gives the count a chance to change, so the checks after it show that opening
    // the list does not spend the continue.
    run.frames(1);
    EXPECT_EQ(run.store().getInt("devamsayi"), 1);
    EXPECT_EQ(run.text("control.devamtext"), "x1");
}

// No devamsayi is stored, so the count reads as 0 and the press leads to the offer to pay. The
// event still reports the diamond balance, here 3.
TEST_F(MainMenu, NoContinueShowsTheOutOfContinuesState) {
    run.store().setInt("elmassayi", 3);
    open();
    run.call("control.ScroolView");
    EXPECT_TRUE(run.object("control.dbittitext").activeSelf());
    EXPECT_FALSE(run.object("control.girispanel").activeSelf());
    EXPECT_FALSE(run.object("control.Scrool").activeSelf());
    auto e = run.lastEvent("Click Continue - Not Enought DT");
    ASSERT_TRUE(e && e->value);
    EXPECT_EQ(*e->value, 3);
    EXPECT_FALSE(run.lastEvent("Click Continue"));
}

// One press of a payment button: the operation, the stored balance it draws on and whether that is
// enough. The event's value is the balance after the press, so 250 gold reports 150, while a
// refused 99 reports 99.
struct Payment {
    const char* op;
    const char* key;
    int balance;
    bool pays;
    const char* event;
    int eventValue;
};

// MainMenu already derives from the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second base.
class Payments : public MainMenu, public ::testing::WithParamInterface<Payment> {};

TEST_P(Payments, OpenTheGameListOnlyWithEnoughBalance) {
    const Payment& p = GetParam();
    run.store().setInt(p.key, p.balance);
    open();
    run.call(std::string("control.") + p.op);
    // The price is worked out from the balance: 100 when at least 100 is there, otherwise 10. That
    // holds for the rows in use, 250 - 100 = 150 gold and 10 - 10 = 0 diamonds. A paying diamond
    // row of 100 or more would be charged the gold price here.
    EXPECT_EQ(run.store().getInt(p.key),
              p.pays ? p.balance - (p.balance >= 100 ? 100 : 10) : p.balance);
    EXPECT_EQ(run.object("control.Scrool").activeSelf(), p.pays);
    EXPECT_EQ(run.object("control.panel").activeSelf(), p.pays);
    // The wish section stays open after a refused payment, so the user can still choose the other
    // currency.
    EXPECT_EQ(run.object("control.girisobj").activeSelf(), !p.pays);
    auto e = run.lastEvent(p.event);
    ASSERT_TRUE(e && e->value) << p.event;
    EXPECT_EQ(*e->value, p.eventValue);
    EXPECT_EQ(run.store().getInt("devamsayi"), p.pays ? 1 : 0) << "a payment buys one continue";
}

// Each currency is tried one below its price and exactly at it, which pins the comparison as "at
// least". The gold row of 250 shows that the price is taken off and not the whole balance.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, Payments,
    ::testing::Values(
        Payment{"DevamAltin", "altinsayi", 99, false, "Click Continue Gold - Not Enought Gold", 99},
        Payment{"DevamAltin", "altinsayi", 100, true, "Click Continue Gold", 0},
        Payment{"DevamAltin", "altinsayi", 250, true, "Click Continue Gold", 150},
        Payment{"DevamElmas", "elmassayi", 9, false, "Click Continue DT - Not Enought DT", 9},
        Payment{"DevamElmas", "elmassayi", 10, true, "Click Continue DT", 0}),
    [](const auto& info) {
        // The balance is part of the name because several rows share an operation, and names
        // within a suite must differ: DevamAltin99, DevamAltin100.
        return std::string(info.param.op) + std::to_string(info.param.balance);
    });

// A payment without enough says which balance is short on the panel, and the panel's button
// opens the wallet.
TEST_F(MainMenu, APaymentWithoutEnoughSaysSoWithTheWayToTheWallet) {
    // Both balances are one short of their price, so neither payment can succeed and the two notes
    // can be compared in turn.
    run.store().setInt("altinsayi", 99);
    run.store().setInt("elmassayi", 9);
    open();
    run.type("control.mainInputField", "a new home");
    run.click("control.tmmbtn");
    run.click("Canvas/Blm/Flow/Girisobj/Girispanel/Continue");
    ASSERT_TRUE(run.shown("control.dbittitext"));
    EXPECT_FALSE(run.shown("control.toWallet")) << "nothing is short before a payment";

    const char* panel = "Canvas/Blm/Flow/Girisobj/Dbittitext/";
    run.click(std::string(panel) + "PayGold");
    EXPECT_TRUE(run.shown("control.noGold"));
    EXPECT_FALSE(run.shown("control.noDiamonds"));
    EXPECT_EQ(run.text("control.noGold"), "Not enough gold.");
    // The second refusal has to hide the first one's note as well as show its own.
    run.click(std::string(panel) + "PayDiamonds");
    EXPECT_FALSE(run.shown("control.noGold")) << "only the last payment's shortfall shows";
    EXPECT_TRUE(run.shown("control.noDiamonds"));
    ASSERT_TRUE(run.shown("control.toWallet"));

    run.click("control.toWallet");
    EXPECT_TRUE(run.shown("Canvas/Blm/Wallet"));
    EXPECT_FALSE(run.shown("control.dbittitext"));
    // Neither the refused payments nor the way to the wallet may touch the balances.
    EXPECT_EQ(run.store().getInt("altinsayi"), 99);
    EXPECT_EQ(run.store().getInt("elmassayi"), 9);
}

// The game list closed after a payment keeps the continue paid for.
TEST_F(MainMenu, APaidContinueOutlastsAClosedGameList) {
    // Exactly one payment's worth. The balance is 0 afterwards, so the list can open a second time
    // only through the stored continue.
    run.store().setInt("altinsayi", 100);
    open();
    run.type("control.mainInputField", "a new home");
    const char* continueButton = "Canvas/Blm/Flow/Girisobj/Girispanel/Continue";
    run.click("control.tmmbtn");
    run.click(continueButton);
    ASSERT_TRUE(run.shown("control.dbittitext"));
    run.call("control.DevamAltin");
    ASSERT_TRUE(run.shown("control.Scrool"));
    run.back();  // the list closes without a game
    ASSERT_FALSE(run.shown("control.Scrool"));
    // The wish is still in its field after the list closes, so OK can be pressed again without
    // typing.
    run.click("control.tmmbtn");
    run.click(continueButton);
    EXPECT_TRUE(run.shown("control.Scrool"));
    EXPECT_FALSE(run.shown("control.dbittitext"));
    EXPECT_EQ(run.store().getInt("altinsayi"), 0);
    EXPECT_EQ(run.store().getInt("devamsayi"), 1);
}

TEST_F(MainMenu, TheOkAndClearButtonsNeedTwoCharacters) {
    open();
    // One letter but two bytes in UTF-8: a limit that counted bytes would show the OK button here.
    run.type("control.mainInputField", "ş");
    EXPECT_FALSE(run.shown("control.tmmbtn"));
    EXPECT_FALSE(run.component<control>().dileksil->enabled);
    EXPECT_TRUE(run.shown("control.kayitlidilek"));

    // Typing adds to what the field holds, so the wish is now "şü".
    run.type("control.mainInputField", "ü");  // two letters, four bytes
    EXPECT_TRUE(run.shown("control.tmmbtn"));
    EXPECT_TRUE(run.component<control>().dileksil->enabled);
    // The OK button reacts to the typing itself, but the saved wishes are hidden only by the next
    // frame.
    run.frames(1);
    EXPECT_FALSE(run.shown("control.kayitlidilek")) << "the saved wishes give way to the OK button";
    EXPECT_EQ(run.store().getText("globalHyl"), "şü");
    // The wish is kept twice, in the store and in a static member; the two must agree.
    EXPECT_EQ(control::globalHyl, "şü");

    run.type("control.mainInputField2", "fear");
    EXPECT_EQ(control::globalEng, "fear");
    run.click("control.dileksil");
    EXPECT_EQ(run.text("control.mainInputField"), "");
    // Clearing empties the field at once, while the OK button goes with the frame that follows.
    run.frames(1);
    EXPECT_FALSE(run.shown("control.tmmbtn"));
}

TEST_F(MainMenu, AWishOfSpacesIsNoWish) {
    open();
    // Six characters, well over the two needed, so the length of the raw text cannot be what
    // decides.
    run.type("control.mainInputField", "      ");
    EXPECT_FALSE(run.shown("control.tmmbtn"));
    EXPECT_FALSE(run.component<control>().dileksil->enabled);
    // The field now holds six spaces, an "a" and a space. Only one letter counts, and the "b"
    // added below brings the second.
    run.type("control.mainInputField", "a ");
    EXPECT_FALSE(run.shown("control.tmmbtn")) << "one letter between spaces";
    run.type("control.mainInputField", "b");
    EXPECT_TRUE(run.shown("control.tmmbtn"));
}

TEST_F(MainMenu, TheWishFieldsAreLimitedByTheConfiguredText) {
    open();
    auto& menu = run.component<control>();
    // The limit is the length of the configured text in characters. Its bytes would give a larger
    // number as soon as the text held a letter outside ASCII.
    int limit = static_cast<int>(utf8::length(menu.playerName));
    // A wish needs two characters before OK shows, so a limit this low would make the fields
    // useless and the comparisons below meaningless.
    ASSERT_GT(limit, 2);
    EXPECT_EQ(menu.mainInputField->characterLimit(), limit);
    EXPECT_EQ(menu.mainInputField2->characterLimit(), limit);
}

TEST_F(MainMenu, ANegativeContinueCountShowsAndStoresZero) {
    // A count below zero must be corrected in the store as well as on the label, or a continue
    // bought later would only bring it back to 0.
    run.store().setInt("devamsayi", -1);
    open();
    EXPECT_EQ(run.text("control.devamtext"), "x0");
    EXPECT_EQ(run.store().getInt("devamsayi"), 0);
}

// One stored percentage with the look it gives: the width is half the percentage, so 57 gives
// 28.5, and the text has its percent sign in front.
struct BarCase {
    std::optional<float> percentage;  // nothing stored
    float width;
    Color colour;
    const char* text;
};

class Bars : public MainMenu, public ::testing::WithParamInterface<BarCase> {};

TEST_P(Bars, FollowTheStoredPercentage) {
    const BarCase& b = GetParam();
    // With nothing stored the bar must look as it does at 0: no width, the lowest colour and "%0".
    if (b.percentage) run.store().setFloat("yuzdeint3", *b.percentage);
    open();
    auto& menu = run.component<control>();
    EXPECT_EQ(run.text("control.yuzdetext3"), b.text);
    // The arrays start at 0 and the stored keys at 1, so slot 3 is index 2.
    EXPECT_FLOAT_EQ(menu.puanfloat[2], b.width);
    // The bar in the list and the one in the detail view share their size; only the first takes
    // its colour from the percentage.
    for (Image* bar : {menu.puan[2], menu.puandetay[2]}) {
        EXPECT_FLOAT_EQ(bar->owner->rect->size.x, b.width);
        EXPECT_FLOAT_EQ(bar->owner->rect->size.y, 20);
    }
    EXPECT_EQ(menu.puan[2]->color, b.colour);
    EXPECT_EQ(menu.puandetay[2]->color, Color::rgb8(255, 217, 122))
        << "the detail bar keeps its colour";
}

const Color kRed = Color::rgb8(255, 30, 50), kOrange = Color::rgb8(255, 125, 30),
            kAmber = Color::rgb8(255, 199, 30), kYellow = Color::rgb8(255, 255, 30),
            kGreen = Color::rgb8(130, 255, 30);

// Most rows sit on or beside a change of colour: 19 is still red and 20 is orange, while 60 and 80
// are the first yellow and green. The last row shows that a fraction survives in both the width
// and the text.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, Bars,
    ::testing::Values(BarCase{std::nullopt, 0, kRed, "%0"}, BarCase{19, 9.5f, kRed, "%19"},
                      BarCase{20, 10, kOrange, "%20"}, BarCase{57, 28.5f, kAmber, "%57"},
                      BarCase{60, 30, kYellow, "%60"}, BarCase{80, 40, kGreen, "%80"},
                      BarCase{100, 50, kGreen, "%100"}, BarCase{12.5f, 6.25f, kRed, "%12.5"}));

// barColor takes the bar's width, which is half the percentage: 30 here is the 60 % of the table
// above. Values just under a step keep the lower colour, so 29.99 is amber and 30 is yellow.
TEST(BarColour, ThresholdsAreInclusiveFromBelow) {
    EXPECT_EQ(barColor(9.99f), Color::rgb8(255, 30, 50));
    EXPECT_EQ(barColor(29.99f), Color::rgb8(255, 199, 30));
    EXPECT_EQ(barColor(30), Color::rgb8(255, 255, 30));
    EXPECT_EQ(barColor(39.99f), Color::rgb8(255, 255, 30));
}

TEST_F(MainMenu, ThePlaceholderShowsUntilAWishIsStored) {
    open();
    EXPECT_TRUE(run.shown("control.prdilekyok"));
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(run.shown("control.prdilek" + std::to_string(n)));

    // The four keys of slot 1: the wish, the short line beside it, the full reading and the
    // percentage. The number at the end of each key ties them together.
    run.store().setText("di1", "peace");
    run.store().setText("dilsos1", "Bright stars");
    run.store().setText("dil1", "Dear Ali, the stars smile on your peace wish.");
    run.store().setFloat("yuzdeint1", 64);
    open();  // slot texts are read when the menu is created
    // The rows show or hide by the labels filled in the frame before, so the new wish needs this
    // second frame.
    run.frames(1);
    EXPECT_FALSE(run.shown("control.prdilekyok"));
    EXPECT_TRUE(run.shown("control.prdilek1"));
    EXPECT_FALSE(run.shown("control.prdilek2"));
    EXPECT_EQ(run.text("control.di1"), "peace");
    EXPECT_EQ(run.text("control.dilsos1"), "Bright stars");
    EXPECT_EQ(run.text("control.yuzdetext1"), "%64");
}

// The newest reading's row is marked; the game list says, once every slot is in use, whose
// reading the next one replaces (the ring's next slot).
TEST(WishRing, TheNewestRowIsMarkedAndAFullRingNamesTheOldest) {
    // The newest row is the counter itself, and the next slot to be written is counter % 6 + 1: a
    // counter of 2 gives slot 3, and 6 wraps round to slot 1. With 3 or 5 wishes a place is still
    // free, so no reading would be lost and the note stays hidden.
    const struct {
        int filled, counter;
        int newest;          // 0: no row marked
        const char* oldest;  // null: the game list says nothing
    } cases[] = {
        {0, 0, 0, nullptr},  {3, 3, 3, nullptr},  {5, 5, 5, nullptr}, {6, 6, 6, "wish 1"},
        {6, 2, 2, "wish 3"}, {6, 0, 0, "wish 1"},  // a counter that no finish wrote: the ring
                                                   // starts again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.filled) + " filled, counter " + std::to_string(c.counter));
        // A new run for each case, so that wishes stored for one are not still there for the next.
        AppRun run;
        for (int n = 1; n <= c.filled; ++n)
            run.store().setText("di" + std::to_string(n), "wish " + std::to_string(n));
        run.store().setInt("tmm", c.counter);
        // The note is on the game list, and without a continue the path below would stop at the
        // payment panel.
        run.store().setInt("devamsayi", 1);
        run.openMenu();
        run.frames(1);
        // All six rows are checked, so a mark left on a second row fails as well as a missing one.
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(
                run.object("Canvas/Giris/Saved/Row" + std::to_string(n) + "/Newest").activeSelf(),
                n == c.newest)
                << n;
        run.type("control.mainInputField", "new job");
        run.frames(1);
        run.click("control.tmmbtn");
        run.click("Canvas/Blm/Flow/Girisobj/Girispanel/Continue");
        ASSERT_TRUE(run.shown("control.Scrool"));
        EXPECT_EQ(run.shown("control.oldestNote"), c.oldest != nullptr);
        if (c.oldest) {
            EXPECT_EQ(run.text("control.oldestNote"),
                      std::string("All six places are full: this reading will take the place of "
                                  "the oldest one, \u201C") +
                          c.oldest + "\u201D.");
        }
    }
}

TEST_F(MainMenu, ARowOpensTheDetailViewOfItsSlot) {
    run.store().setText("di2", "a new home");
    // Slot 1 is filled too, so that a row which always opened the first detail would be caught.
    run.store().setText("di1", "peace");
    run.store().setText(
        "dil2",
        "Dear Ali, a warm door opens for your a new home wish, and behind it waits a garden.");
    run.store().setFloat("yuzdeint2", 90);
    open();
    run.frames(1);  // the rows follow the wish labels of the frame before
    run.click("Canvas/Giris/Saved/Row2");
    EXPECT_TRUE(run.shown("control.blm"));
    EXPECT_TRUE(run.shown("Canvas/Blm/Detail2"));
    EXPECT_FALSE(run.shown("Canvas/Blm/Detail1"));
    EXPECT_FALSE(run.shown("control.giris"));
    // The detail shows the stored reading whole, without shortening it.
    EXPECT_EQ(run.text("control.sos2"), run.store().getText("dil2"));
    EXPECT_EQ(run.text("Canvas/Blm/Detail2/Wish"), "a new home");
    EXPECT_EQ(run.text("Canvas/Blm/Detail2/Percent"), "%90");
    EXPECT_TRUE(run.shown("control.puandetay2"));

    run.back();
    EXPECT_FALSE(run.shown("control.blm"));
    EXPECT_TRUE(run.shown("control.giris"));
    EXPECT_TRUE(run.shown("control.ayar"));
    // The same key quits the app when no section is open, so closing one must use the press up.
    EXPECT_FALSE(run.engine().quitRequested());
}

// Every way into the menu's sections shows its section alone, whatever showed before: here a
// daily page left by the back key, which would otherwise come back under the next section.
TEST(MenuSections, EachButtonShowsItsSectionAlone) {
    // Some entries name a child of a button, such as the coin on the wallet chip: a press on the
    // child must work like a press on the button around it.
    const struct {
        const char* button;
        const char* section;
        bool wish = false;  // OK shows once a wish is written
    } cases[] = {
        {"Canvas/TopBar/WalletChip", "Wallet"},
        {"Canvas/TopBar/WalletChip/Coin", "Wallet"},
        {"Canvas/TopBar/WalletChip/Diamond", "Wallet"},
        {"Canvas/TopBar/Ayar", "Settings"},
        {"Canvas/Giris/ProfileCard", "Profile"},
        {"Canvas/Giris/ProfileCard/Male", "Profile"},
        {"Canvas/Giris/Ideas", "Suggestions"},
        {"Canvas/Giris/OK", "Flow", true},
        {"Canvas/Giris/Saved/Row1", "Detail1"},
        {"Canvas/Giris/Saved/Row1/BarArea", "Detail1"},
        {"Canvas/Giris/DailyRow/Gift", "DailyGift"},
        {"Canvas/Giris/DailyRow/Horoscope", "Horoscope"},
        {"Canvas/Giris/DailyRow/Wheel", "Wheel"},
        {"Canvas/Giris/DailyRow/Angels", "Angels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        AppRun run;
        run.store().setText("di1", "peace");
        run.openMenu();
        run.frames(1);  // the rows follow the wish labels of the frame before
        // Opens and leaves a daily page first, so that a section which only hides its usual
        // neighbours would show together with this page.
        run.click("Canvas/Giris/DailyRow/Horoscope");
        run.back();
        if (c.wish) {
            // OK is hidden until the field holds two letters, so this entry needs a wish before
            // its click.
            run.type("Canvas/Giris/WishPanel/Wish", "new job");
            run.frames(1);
        }
        run.click(c.button);
        std::vector<std::string> shown;
        // Collects every active child of the section parent. Comparing the whole list catches a
        // missing section and an extra one alike.
        for (const auto& section : run.object("Canvas/Blm").children())
            if (section->activeInHierarchy()) shown.push_back(section->name);
        EXPECT_EQ(shown, std::vector<std::string>{c.section});
    }
}

TEST_F(MainMenu, TheBackKeyQuitsWhileNoSectionIsOpen) {
    open();
    run.back();
    // The engine only records the request to quit, so the run goes on and the log can still be
    // read.
    EXPECT_TRUE(run.engine().quitRequested());
    EXPECT_TRUE(run.logged("Oyundan Çıktın", LogLevel::Info));
}

TEST_F(MainMenu, TheProfileCardShowsTheStoredProfile) {
    // The sign is stored as a number, and 6 stands for the table key "aslan". A gender of 1 hides
    // cinse and shows cinsk.
    run.store().setText("name", "Ayşe");
    run.store().setInt("burcsayi", 6);
    run.store().setInt("cinssayi", 1);
    open();
    EXPECT_EQ(run.text("control.profilisim"), "Ayşe");
    EXPECT_EQ(run.text("control.isimmanual"), "Ayşe");
    // The question is put together from the table's text, the name and a question mark, so the
    // text has to bring its own space if one is wanted.
    EXPECT_EQ(run.text("control.dileginne"), tableText("en", "dilekne") + "Ayşe?");
    for (const char* label : {"control.burclar", "control.burclarg", "control.burclark"})
        EXPECT_EQ(run.text(label), tableText("en", "aslan")) << label;
    EXPECT_FALSE(run.shown("control.cinse"));
    EXPECT_TRUE(run.shown("control.cinsk"));
    // Opening the menu reports the stored sign number, not its name, so the event does not depend
    // on the language.
    auto e = run.lastEvent("BURCLAR");
    ASSERT_TRUE(e && e->value);
    EXPECT_EQ(*e->value, 6);
}

TEST_F(MainMenu, TheProfileCardFollowsAnEditAtOnce) {
    open();
    run.click("Canvas/Giris/ProfileCard");
    run.type("control.isimmanual", "Can");
    // The chooser's value is the sign number: 11 is the key "oglak". The menu is not opened again,
    // so the labels must follow within the next frame.
    run.select("Canvas/Blm/Profile/SignChooser", 11);
    run.frames(1);
    EXPECT_EQ(run.text("control.profilisim"), "Can");
    EXPECT_EQ(run.text("control.dileginne"), tableText("en", "dilekne") + "Can?");
    for (const char* label : {"control.burclar", "control.burclarg", "control.burclark"})
        EXPECT_EQ(run.text(label), tableText("en", "oglak")) << label;
}

// Spaces at the ends of a name, typed or stored, are no part of it where the menu shows it;
// the field keeps them, so that a name can still be typed word by word.
TEST_F(MainMenu, TheNameShowsWithoutTheSpacesAtItsEnds) {
    run.store().setText("name", "  Ayşe Nur ");
    open();
    // The instruction line checked below appears in the wish section's texts, so a wish is written
    // before it is read.
    run.type("control.mainInputField", "peace");
    run.frames(2);
    EXPECT_EQ(run.text("control.profilisim"), "Ayşe Nur");
    EXPECT_EQ(run.text("control.dileginne"), tableText("en", "dilekne") + "Ayşe Nur?");
    const std::string instruction = run.text("control.hylblmtextBilgi");
    EXPECT_TRUE(instruction.ends_with(", Ayşe Nur.")) << instruction;
    // Trimming happens only on the way to the labels. If the field were trimmed too, the space
    // after a first name would vanish before the second could be typed.
    EXPECT_EQ(run.text("control.isimmanual"), "  Ayşe Nur ");
}

TEST_F(MainMenu, UnknownSignAndGenderLeaveTheCardAsLaidOut) {
    // Both numbers are one past the last that the card knows: 12 leaves the sign label empty and 2
    // leaves the gender pictures unchanged.
    run.store().setInt("burcsayi", 12);
    run.store().setInt("cinssayi", 2);
    open();
    EXPECT_EQ(run.text("control.burclar"), "");
    EXPECT_TRUE(run.shown("control.cinse"));
    EXPECT_FALSE(run.shown("control.cinsk"));
}

TEST_F(MainMenu, TheNameFieldIsStoredEveryFrame) {
    run.store().setInt("devamsayi", 4);
    open();
    run.click("Canvas/Giris/ProfileCard");
    run.type("control.isimmanual", "Can");
    EXPECT_EQ(run.store().getText("name"), "Can");
    // Storing the name must not write over the other values, such as the continue count.
    EXPECT_EQ(run.store().getInt("devamsayi"), 4);
}

TEST_F(MainMenu, TheNameFieldTakesAsManyCharactersAsTheIntrosNameField) {
    open();
    run.click("Canvas/Giris/ProfileCard");
    // 1 << 20 is 1,048,576 characters in one go; 24 of them may reach the store, so the limit has
    // to hold for a long paste as well as for single keys.
    run.type("control.isimmanual", std::string(1 << 20, 'n'));
    EXPECT_EQ(run.store().getText("name"), std::string(24, 'n'));
}

TEST_F(MainMenu, TheInstructionLinesFollowTheLanguageNumber) {
    run.store().setText("name", "Ali");
    // Only the number is stored, not the table's name, so these two lines are shown to depend on
    // the number alone.
    run.store().setInt("_language_index", 1);
    open();
    run.type("control.mainInputField", "barış");
    run.frames(1);
    EXPECT_EQ(run.text("control.hylblmtext"), "“barış” dileğin için ne gerekli?");
    EXPECT_EQ(run.text("control.hylblmtextBilgi"),
              "Yukarıda gösterdiğim portallardan “barış” dileğin için en uygun olan birisini "
              "seçmelisin, Ali.");
}

TEST_F(MainMenu, TheOkButtonOpensTheWishSectionAfreshEachTime) {
    run.store().setInt("devamsayi", 1);
    open();
    run.type("control.mainInputField", "love");
    run.click("control.tmmbtn");
    EXPECT_TRUE(run.shown("control.girisobj"));
    // Moves the section on from its first page to the game list, the state that the next press of
    // OK must not bring back.
    run.click("Canvas/Blm/Flow/Girisobj/Girispanel/Continue");
    EXPECT_TRUE(run.shown("control.Scrool"));
    run.back();
    run.click("control.tmmbtn");
    EXPECT_TRUE(run.shown("control.girisobj"));
    EXPECT_FALSE(run.shown("control.Scrool"));
}

// The settings' "are you sure" belongs to the press that asked it, not to the next visit.
TEST_F(MainMenu, TheEraseQuestionIsGoneWhenTheSettingsOpenAgain) {
    open();
    // Both ways of leaving the question run on the same menu, so each round has to end with the
    // settings closed for the next to open them.
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "closed by the back key" : "answered No");
        run.click("control.ayar");
        run.click("Canvas/Blm/Settings/Reset");
        ASSERT_TRUE(run.shown("Canvas/Blm/Settings/Confirm"));
        if (byBackKey) {
            run.back();
        } else {
            // No closes just the question, and the settings behind it need their own close.
            run.click("Canvas/Blm/Settings/Confirm/No");
            run.click("Canvas/Blm/Settings/Close");
        }
        run.click("control.ayar");
        EXPECT_TRUE(run.shown("Canvas/Blm/Settings"));
        EXPECT_FALSE(run.shown("Canvas/Blm/Settings/Confirm"));
        run.click("Canvas/Blm/Settings/Close");
    }
}

// The question is a dialog: it dims the whole screen and nothing under it takes a press
// until it is answered.
TEST_F(MainMenu, TheEraseQuestionCoversTheScreenUntilAnswered) {
    open();
    run.click("control.ayar");
    run.click("Canvas/Blm/Settings/Reset");
    // The harness returns why a click could not happen and an empty text when it did, so any text
    // here means the press was refused.
    for (const char* under : {"Canvas/Blm/Settings/Close", "Canvas/Blm/Settings/Reset",
                              "Canvas/Blm/Settings/Language", "Canvas/TopBar/WalletChip"})
        EXPECT_NE(run.harness().click(under), "") << under << " is under the dialog";
    // Nor can the settings' list and slider under it be worked.
    EXPECT_EQ(run.harness().select("Canvas/Blm/Settings/Language", 1),
              "not selectable: 'Canvas/Blm/Settings/Language' is covered by "
              "'Canvas/Blm/Settings/Confirm/Shade'");
    // The reason names the object on top at that place: the dialog's frame lies over the slider,
    // while its shade covers the language list.
    EXPECT_EQ(run.harness().slide("Canvas/Blm/Settings/Sound/Volume", 0.5f),
              "not slidable: 'Canvas/Blm/Settings/Sound/Volume' is covered by "
              "'Canvas/Blm/Settings/Confirm/Frame'");
    // The refusals must also have changed nothing: the list is still at its first entry and the
    // volume at 1.
    EXPECT_EQ(run.object("Canvas/Blm/Settings/Language").widgetAs<Dropdown>()->value(), 0);
    EXPECT_FLOAT_EQ(run.object("Canvas/Blm/Settings/Sound/Volume").widgetAs<Slider>()->value(), 1);
    EXPECT_TRUE(run.shown("Canvas/Blm/Settings/Confirm"));
    run.click("Canvas/Blm/Settings/Confirm/No");
    EXPECT_FALSE(run.shown("Canvas/Blm/Settings/Confirm"));
    run.click("Canvas/Blm/Settings/Close");
    EXPECT_FALSE(run.shown("Canvas/Blm/Settings"));
}

// The screen dump of a script shows the settings' controls as a user sees them.
TEST_F(MainMenu, TheScreenDumpShowsEachControlsState) {
    open();
    run.type("control.mainInputField", "Ada");
    run.click("control.ayar");
    // Set on the widget itself instead of through a slide, since only the dump is being tested
    // here.
    run.object("Canvas/Blm/Settings/Sound/Volume").widgetAs<Slider>()->set(0.25f);
    run.object("Canvas/Blm/Settings/Sound/Music").widgetAs<Toggle>()->set(false);
    run.frames(1);
    const nlohmann::json dump = run.harness().screenDump();
    // Follows a path through the dump one name at a time. For "Canvas/Blm" the name is "Canvas",
    // six characters, and the search goes on in its children with what follows the slash, "Blm".
    // It takes the first object of a matching name that has children, so a later sibling of the
    // same name is not searched. A std::function is used because a plain lambda cannot call itself
    // by name.
    std::function<const nlohmann::json*(const nlohmann::json&, std::string_view)> find =
        [&](const nlohmann::json& list, std::string_view path) -> const nlohmann::json* {
        std::string_view name = path.substr(0, path.find('/'));
        for (const auto& o : list) {
            if (o.value("name", "") != name) continue;
            if (name.size() == path.size()) return &o;
            if (o.contains("children")) return find(o["children"], path.substr(name.size() + 1));
        }
        return nullptr;
    };
    // These pointers lead into dump, which therefore has to stay alive and unchanged while they
    // are used.
    const auto* volume = find(dump["objects"], "Canvas/Blm/Settings/Sound/Volume");
    const auto* music = find(dump["objects"], "Canvas/Blm/Settings/Sound/Music");
    const auto* language = find(dump["objects"], "Canvas/Blm/Settings/Language");
    const auto* wish = find(dump["objects"], "Canvas/Giris/WishPanel/Wish");
    ASSERT_TRUE(volume && music && language && wish);
    EXPECT_FLOAT_EQ((*volume)["value"].get<float>(), 0.25f);
    EXPECT_EQ((*music)["on"], false);
    EXPECT_EQ((*language)["value"], 0);
    EXPECT_EQ((*language)["chosen"], "English");
    // The count is the characters written over the field's limit, and "Ada" gives the 3.
    EXPECT_EQ((*wish)["count"],
              "3/" + std::to_string(utf8::length(run.component<control>().playerName)));
}

TEST_F(MainMenu, ErasingEverythingStartsOverAsOnAFreshInstall) {
    run.store().setText("name", "Ali");
    run.store().setInt("altinsayi", 300);
    run.store().setText("di1", "peace");
    run.store().setText("_language", "tr");
    run.store().setInt("_language_index", 1);
    open();
    // Puts a wish into globalHyl, so that the check for its empty text below has something to
    // prove.
    run.type("control.mainInputField", "travel");
    run.call("control.StoreDell");
    run.frames(1);
    EXPECT_EQ(run.screen(), "acilis");
    for (const char* key : {"name", "globalHyl", "di1", "_language"})
        EXPECT_EQ(run.store().getText(key), "") << key;
    for (const char* key : {"altinsayi", "ilkk"}) EXPECT_EQ(run.store().getInt(key), 0) << key;
    // The store is emptied after the leaving menu's last frame: its daily check-in grants
    // nothing; the first day's reward waits for the next visit of the menu, as on a fresh install.
    EXPECT_EQ(run.store().find("devamsayi"), nullptr);
    // Long enough for the opening screen to move on by itself. With ilkk erased it leads to the
    // intro instead of the main menu.
    run.wait(2.5f);
    EXPECT_EQ(run.screen(), "masal") << "the intro counts as not completed";
    EXPECT_EQ(run.store().getInt("_language_index"), 0);
}

}  // namespace
}  // namespace zuvo::testing
