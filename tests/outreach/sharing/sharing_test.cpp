/*
 * Checks the share buttons of a wish slot's detail and of the reading screens, from the click to
 * the open sheet. Replaced engine hooks record the card or screen that would have been drawn and
 * write a small file under the requested name. The tests then compare the recorded card with the
 * stored preferences or the texts on screen, and the sheet with the saved file. The reading tests
 * repeat this for each game with a reading, in two languages, with expected headings taken from
 * the language files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "localization/LanguageTable.h"
#include "names/Games.h"
#include "names/StoreKeys.h"
#include "outreach/sharing/NativeScreenshotSharing.h"
#include "readings/ReadingComponent.h"
#include "shell/BarColor.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

constexpr const char* kShare = "Canvas/Blm/Detail2/Share";

// The pictures a run saves, into a folder of the test's: the cards as they were asked for.
struct SavedPictures {
    testing::TempDir folder;
    std::vector<ResultCard> cards;
    int screens = 0;
    void attach(Engine& engine) {
        // The hook keeps the card's data instead of drawing it, so its fields can be compared one
        // by one. The returned path is what the sheet gets as its picture.
        engine.saveCard = [this](const ResultCard& card, const std::string& name, std::string&) {
            cards.push_back(card);
            folder.write(name, "png");
            return folder.file(name);
        };
        engine.saveScreen = [this](const std::string& name, std::string&) {
            ++screens;
            folder.write(name, "png");
            return folder.file(name);
        };
    }
};

// A wish slot's detail with its share button.
struct DetailShare : ::testing::Test {
    testing::AppRun run;
    SavedPictures saved;
    void SetUp() override {
        // The hooks capture the address of saved, so it must live as long as the run's engine can
        // call them; both are members of the same fixture.
        saved.attach(run.engine());
        run.store().set(pref::tmm, 2);
        // The keys ending in 2 belong to the slot that Detail2 shows: its wish, title, percentage
        // and reading. They are stored before the menu opens.
        run.store().setText("di2", "a new job");
        run.store().setText("dilsos2", "Selin, you saw your chance for a new job");
        run.store().setFloat("yuzdeint2", 82);
        run.store().setText("dil2", "Dear Selin, the road to your new job is open.");
        run.openMenu();
        run.object("Canvas/Blm").setActive(true);
        run.object("Canvas/Blm/Detail2").setActive(true);
        run.frames(1);
    }
    std::vector<std::string>& chosen() { return run.services().urls.openedFiles; }
    // Looked up by path on each call, so it needs the screen with the button to be loaded.
    NativeScreenshotSharing& sharing() {
        return *run.object(kShare).getComponent<NativeScreenshotSharing>();
    }
};

// The share goes to the app's own sheet, which carries what the system's opener could not: the
// message (the subject its first words) and the link, beside the card.
TEST_F(DetailShare, SharesTheSlotsCardOnTheSheetWithItsMessageOnceUntilItCloses) {
    run.click(kShare);
    // The flag is set by the click and stays set while the sheet is open; closing the sheet clears
    // it, which is what lets the button share again.
    EXPECT_TRUE(sharing().isProcessing);
    run.frames(1);
    const LocalShareSheet& sheet = run.services().shareSheet;
    ASSERT_TRUE(sheet.isOpen());
    ASSERT_EQ(saved.cards.size(), 1u);
    EXPECT_EQ(saved.screens, 0);
    EXPECT_TRUE(chosen().empty()) << "the system's opener takes no text";
    EXPECT_EQ(sheet.request().picture, saved.folder.file("zuvo_analiz.png"));
    EXPECT_EQ(sheet.request().text, "Meet my friend Zuvo. He is only an app away.\nCheers");
    EXPECT_TRUE(sheet.request().text.starts_with(sharing().shareSubject));
    EXPECT_EQ(sheet.request().link, "https://example.com/zuvo/wizard");
    EXPECT_TRUE(
        run.logged("share: card saved to " + saved.folder.file("zuvo_analiz.png"), LogLevel::Info));
    const ResultCard& card = saved.cards[0];
    EXPECT_EQ(card.wish, "a new job");
    EXPECT_EQ(card.title, "Selin, you saw your chance for a new job");
    EXPECT_EQ(card.percentage, 82);
    // The colour is chosen by bar width, not by percentage: 82 percent is expected to give the
    // colour for width 41.
    EXPECT_EQ(card.bar, barColor(41));
    EXPECT_EQ(card.reading, "Dear Selin, the road to your new job is open.");
    EXPECT_EQ(card.heading, "Zuvo's reading");
    EXPECT_EQ(card.appName, "Zuvo · wishes and fate");
    EXPECT_EQ(sharing().shareSubject, "Meet my friend Zuvo.");
    // The component's full message ends with the link after a blank line, while the sheet's text
    // above stops at "Cheers" because the link travels in its own field.
    EXPECT_TRUE(sharing().shareMessage.ends_with("Cheers\n\nhttps://example.com/zuvo/wizard"));

    // The sheet covers the button: the user closes it, and the button shares again.
    EXPECT_NE(run.harness().click(kShare).find("the share sheet covers the screen"), std::string::npos);
    EXPECT_TRUE(sharing().isProcessing);
    run.back();
    EXPECT_TRUE(run.logged("share: the sheet is closed: CLOSED", LogLevel::Info));
    EXPECT_FALSE(sharing().isProcessing);
    run.click(kShare);
    run.frames(1);
    EXPECT_EQ(saved.cards.size(), 2u);
    // The list of opened sheets keeps the closed ones too, so the second share brings it to two.
    EXPECT_EQ(sheet.opened.size(), 2u);
}

TEST_F(DetailShare, WithoutAWindowNothingIsSharedAndTheButtonStaysLive) {
    // An empty hook means there is no window to draw in. The failed save must clear the processing
    // flag, or the button would stay dead with no sheet to close.
    run.engine().saveCard = nullptr;
    run.click(kShare);
    run.frames(1);
    EXPECT_FALSE(sharing().isProcessing);
    EXPECT_TRUE(chosen().empty());
    EXPECT_TRUE(
        run.logged("share: the card cannot be saved: no window to draw the card", LogLevel::Error));
}

TEST_F(DetailShare, WhereThereIsNoCardTheScreenIsShared) {
    // With no slot and no reading component there is nothing to build a card from, so the screen
    // hook is called once, under the same file name a card would get.
    sharing().slot.clear();  // and the menu has no reading
    run.click(kShare);
    run.wait(1);
    EXPECT_TRUE(saved.cards.empty());
    EXPECT_EQ(saved.screens, 1);
    EXPECT_TRUE(run.logged("share: screen saved to " + saved.folder.file("zuvo_analiz.png"),
                           LogLevel::Info));
}

TEST_F(DetailShare, AButtonNamingNoSlotSharesNothing) {
    // An unknown slot differs from an empty one: "7" is logged as an error and gives no card, and
    // the button is released.
    sharing().slot = "7";
    run.click(kShare);
    run.wait(1);
    EXPECT_FALSE(sharing().isProcessing);
    EXPECT_TRUE(saved.cards.empty());
    EXPECT_TRUE(run.logged("share: " + run.object(kShare).path() + " names no wish slot: '7'",
                           LogLevel::Error));
}

constexpr const char* kEnglishLine = "Your fate, read in the crystal ball by Zuvo the wizard";
constexpr const char* kTurkishLine = "Kaderin, büyücü Zuvo'nun kristal küresinde okundu";

// The share button of each reading screen in each language, once its reading shows.
struct ReadingScreen {
    const char* screen;
    const char* panel;
    const char* game;     // the controller whose loading pause ends in the reading
    const char* reading;  // the reading component
    int language;
    std::string heading;
    const char* signature;
};

// A text of a language's table, read from the file itself.
std::string textOf(int language, const std::string& key) {
    LanguageFields fields;
    const std::string file =
        std::string(ZUVO_SOURCE_DIR) + "/" + languageResourcePath(language == 1 ? "tr" : "en");
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be read or parsed is reported by name. EXPECT is used because ASSERT
    // cannot leave a function that returns a value. A title with no text is caught later, by the
    // heading check in the reading test.
    EXPECT_EQ(readLanguageTable(text, fields), "") << file;
    return fields[key];
}

// Called while the parameterised tests are being registered, before their bodies run. Games
// without a reading are skipped; each other game gives two entries, language 0 and then language
// 1.
std::vector<ReadingScreen> readingScreens() {
    std::vector<ReadingScreen> screens;
    for (const games::Game& game : games::kGames)
        if (game.reading)
            for (int language : {0, 1})
                screens.push_back({game.screen, game.readingPanel, game.controller, game.reading,
                                   language, textOf(language, game.title),
                                   language == 1 ? kTurkishLine : kEnglishLine});
    return screens;
}

// A reading screen in the user's language, its reading shown after the loading pause.
struct ReadingRun {
    testing::AppRun run;
    SavedPictures saved;
    std::string panel;
    std::string share;
    explicit ReadingRun(const ReadingScreen& c)
        : panel(std::string("Canvas/") + c.panel), share(panel + "/OK/Share") {
        saved.attach(run.engine());
        // Name, wish and language are stored before the screen opens, so that the screen starts
        // with them.
        run.store().set(pref::name, "Selin");
        run.store().set(pref::globalHyl, "a new job");
        run.store().setText("ask", "Deniz");
        run.store().setText("_language", c.language == 1 ? "tr" : "en");
        run.store().setInt("_language_index", c.language);
        run.store().setInt("prizeValues", 600);
        run.open(c.screen);
        // Played through, the game's opening panels would have closed on the way to its end.
        for (const char* opening : {"Canvas/Intro", "Canvas/NamePanel"})
            if (GameObject* o = run.engine().findObject(opening)) o->setActive(false);
        run.object(panel).setActive(true);
        // A reading whose percentage comes from the play draws it as the screen's continue does.
        Component* reading = run.engine().findComponent(c.reading);
        // A constructor cannot use ASSERT, so the missing component is reported and the set-up
        // ends here, before the null pointer is used.
        if (!reading) {
            ADD_FAILURE() << "no " << c.reading << " on " << c.screen;
            return;
        }
        // The operation is looked up by name, because only some readings have it; the others skip
        // the draw. It runs before Analizz, so the percentage is there when the reading is made.
        if (const auto* draw = reading->componentClass()->operation("RandomYuzde"))
            (*draw)(*reading);
        run.call(std::string(c.game) + ".Analizz");
        // Must outlast the loading pause, since the share button is expected to be visible
        // straight afterwards.
        run.wait(10.5f);
    }
};

class ReadingShare : public ::testing::TestWithParam<ReadingScreen> {};

TEST_P(ReadingShare, SharesACardOfTheReadingAsItShows) {
    const ReadingScreen& c = GetParam();
    ReadingRun r(c);
    testing::AppRun& run = r.run;
    ASSERT_TRUE(run.shown(r.share));

    run.click(r.share);
    EXPECT_NE(run.harness().click(r.share).find("the share sheet covers the screen"),
              std::string::npos);
    // The extra time would let a second share from the refused click show up in the counts below.
    run.wait(1);
    ASSERT_EQ(r.saved.cards.size(), 1u) << "two clicks before the sheet closes share once";
    EXPECT_EQ(run.services().shareSheet.opened.size(), 1u);
    const ResultCard& card = r.saved.cards[0];
    const auto& reading = run.component<ReadingComponent>();
    EXPECT_EQ(card.wish, "a new job");
    EXPECT_EQ(card.title, reading.sostext);
    EXPECT_FALSE(card.title.empty());
    // The screen puts the sign first, so a card with 82 matches the text "%82".
    EXPECT_EQ("%" + std::to_string(card.percentage), run.text(r.panel + "/Reading/Percent"));
    EXPECT_EQ(card.bar, barColor(barWidth(static_cast<float>(card.percentage))));
    EXPECT_EQ(card.reading, run.text(r.panel + "/Reading/Text"));
    EXPECT_FALSE(card.reading.empty());
    EXPECT_FALSE(c.heading.empty()) << "the game's title has a text";
    EXPECT_EQ(card.heading, c.heading);
    EXPECT_EQ(card.signature, c.signature);
}

TEST(ReadingShareHeadless, WithoutAWindowNoCardIsSharedAndTheButtonStaysLive) {
    // The heading and signature can stay empty, as ReadingRun does not use them and no card is
    // compared here.
    ReadingRun r({"bilgi", "End", "BilgiController", "BilgiText", 0, "", ""});
    r.run.engine().saveCard = nullptr;
    r.run.click(r.share);
    r.run.frames(1);
    EXPECT_FALSE(r.run.object(r.share).getComponent<NativeScreenshotSharing>()->isProcessing);
    EXPECT_FALSE(r.run.services().shareSheet.isOpen());
    EXPECT_TRUE(r.run.logged("share: the card cannot be saved: no window to draw the card",
                             LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadingShare, ::testing::ValuesIn(readingScreens()),
                         [](const auto& info) {
                             // Test names must be unique and contain only letters, digits or
                             // underscores, so the component's name is joined with the language,
                             // as in "BilgiTextEnglish".
                             return std::string(info.param.reading) +
                                    (info.param.language == 1 ? "Turkish" : "English");
                         });

}  // namespace
}  // namespace zuvo
