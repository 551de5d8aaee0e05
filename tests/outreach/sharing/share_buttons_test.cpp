// The main menu's share buttons, pressed as a user finds them: the settings' "Tell a friend"
// shares the wizard's page with a line in the user's language; the daily extras share a picture
// of the frame that shows their result.
#include <gtest/gtest.h>

#include <functional>

#include "platform/media/Picture.h"
#include "outreach/sharing/ShareSheetManager.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

using testing::AppRun;

const char* kWizardPage = "https://example.com/zuvo/wizard";

TEST(TellAFriend, SharesTheWizardsPageWithALineInTheUsersLanguage) {
    // The language and its index are stored separately and must agree: "en" goes with 0 and "tr"
    // with 1.
    const struct {
        const char* language;
        int index;
        const char* label;
        const char* text;
    } cases[] = {
        {"en", 0, "Tell a friend",
         "Meet my friend Zuvo the wizard: type a wish and he reads your fate."},
        {"tr", 1, "Arkadaşına söyle",
         "Dostum büyücü Zuvo ile tanış: dileğini yaz, o da kaderini okusun."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppRun run;
        // Both preferences are set before the menu opens, so the label and the shared text are
        // built in that language from the beginning.
        run.store().set(pref::language, c.language);
        run.store().set(pref::languageIndex, c.index);
        run.openMenu();
        run.click("Canvas/TopBar/Ayar");
        const std::string button = "Canvas/Blm/Settings/Sound/TellAFriend";
        EXPECT_EQ(run.text(button), c.label);
        run.click(button);
        auto& sheet = run.services().shareSheet;
        ASSERT_TRUE(sheet.isOpen());
        EXPECT_EQ(sheet.request().text, c.text);
        EXPECT_EQ(sheet.request().link, kWizardPage);
        EXPECT_TRUE(sheet.request().picture.empty());
        // The harness returns an empty string on success and otherwise a reason, so comparing with
        // "" also prints what went wrong.
        ASSERT_EQ(run.harness().shareSheet(ShareTarget::CopyLink), "");
        EXPECT_EQ(run.services().clipboard.text, kWizardPage);
        run.back();
        EXPECT_TRUE(run.logged("Finished Sharing: CLOSED", LogLevel::Info));
        EXPECT_TRUE(run.shown(button)) << "the back key closed the sheet, not the settings";
    }
}

TEST(TellAFriend, ALinkSettingLeftEmptySharesTheTextAndSaysSo) {
    // The second argument overrides the settings with an empty page address for this run only.
    AppRun run(ZUVO_SOURCE_DIR, R"({"pages.wizard": ""})");
    run.openMenu();
    run.click("Canvas/TopBar/Ayar");
    run.click("Canvas/Blm/Settings/Sound/TellAFriend");
    auto& sheet = run.services().shareSheet;
    ASSERT_TRUE(sheet.isOpen());
    // Without a link the sheet still opens with its text, but has to withdraw CopyLink, as there
    // is nothing to copy.
    EXPECT_FALSE(sheet.request().text.empty());
    EXPECT_FALSE(sheet.offers(ShareTarget::CopyLink));
    EXPECT_TRUE(run.logged("Sharing: the setting pages.wizard holds no link", LogLevel::Error));
}

// Each daily extra's share button shows only with the result it shares, and shares a picture
// of the very frame in which it was pressed.
struct DailyShareCase {
    const char* extra;
    const char* panel;
    const char* button;
    // Brings the extra from its freshly opened panel to the point where its result shows, so the
    // test body can stay the same for all three.
    std::function<void(AppRun&)> showResult;
};

TEST(DailyShare, EachExtraSharesAPictureOfItsResultAsShownAndHidesWithIt) {
    const DailyShareCase cases[] = {
        {"horoscope", "Canvas/Blm/Horoscope", "Canvas/Blm/Horoscope/Reading/Share",
         [](AppRun& run) {
             run.click("Canvas/Blm/Horoscope/Cover/Unlock/Diamonds");
             run.frames(1);
         }},
        {"wheel", "Canvas/Blm/Wheel", "Canvas/Blm/Wheel/Done/Share",
         [](AppRun& run) {
             run.click("Canvas/Blm/Wheel/Entry/Diamonds");
             run.frames(1);
             // Paying only opens the wheel; the result, and with it the button, comes after the
             // spin, which the wait below lets run out.
             EXPECT_FALSE(run.shown("Canvas/Blm/Wheel/Done/Share")) << "before the pull";
             run.click("Canvas/Blm/Wheel/Play/Spin");
             run.wait(19);
         }},
        {"angels", "Canvas/Blm/Angels", "Canvas/Blm/Angels/Deck/Share",
         [](AppRun& run) {
             run.click("Canvas/Blm/Angels/Unlock/Diamonds");
             run.frames(1);
             // Here the button may be visible yet not pressable, so the check is that the click is
             // refused with a reason, not that the button is hidden.
             EXPECT_NE(run.harness().click("Canvas/Blm/Angels/Deck/Share"), "")
                 << "before a card is drawn";
             run.click("Canvas/Blm/Angels/Deck/Draw");
         }},
    };
    // Matched to cases by position, so both lists must keep the same order.
    const char* launcher[] = {"Canvas/Giris/DailyRow/Horoscope", "Canvas/Giris/DailyRow/Wheel",
                              "Canvas/Giris/DailyRow/Angels"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.extra);
        AppRun run;
        testing::TempDir folder;
        std::vector<std::uint64_t> capturedInFrame;
        // Stands in for the engine's screen capture: it notes the frame number, writes a one-pixel
        // PNG under the requested name and returns its path, so the sheet has a real file to
        // share.
        run.engine().saveScreen = [&](const std::string& name, std::string&) {
            capturedInFrame.push_back(run.engine().frameCount());
            writePng(Picture{1, 1, {10, 20, 30, 255}}, folder.file(name));
            return folder.file(name);
        };
        // Pays for the Diamonds button that each showResult presses.
        run.store().set(pref::elmassayi, 5);
        run.openMenu();
        run.click(launcher[i]);
        EXPECT_FALSE(run.shown(c.button)) << "before the result shows";
        c.showResult(run);
        ASSERT_TRUE(run.shown(c.button));

        run.click(c.button);
        // Comparing whole lists checks two things at once: exactly one picture was taken, and it
        // was taken in the frame that is still current after the click. A capture put off to a
        // later frame would leave the list empty here.
        EXPECT_EQ(capturedInFrame, std::vector<std::uint64_t>{run.engine().frameCount()});
        auto& sheet = run.services().shareSheet;
        ASSERT_TRUE(sheet.isOpen());
        EXPECT_EQ(sheet.request().text, "Meet my friend Zuvo...");
        EXPECT_EQ(sheet.request().link, kWizardPage);
        // The sheet must hold the path that saveScreen returned, under the name the manager chose
        // for its screenshot.
        EXPECT_EQ(sheet.picture(), folder.file(ShareSheetManager::kScreenshotName));
        run.back();
        EXPECT_TRUE(run.logged("Paylaşım tamam: CLOSED", LogLevel::Info));
        ASSERT_TRUE(run.shown(c.panel)) << "the back key closed the sheet, not the panel";

        run.back();  // leaves the panel
        EXPECT_FALSE(run.shown(c.panel));
        EXPECT_FALSE(run.shown(c.button));
    }
}

// The angel cards lock again for each visit: a share button left pressable from the last draw
// would share an empty table.
TEST(DailyShare, TheAngelsShareButtonWaitsForTheVisitsFirstCard) {
    AppRun run;
    // Has to cover two unlocks, because the second visit finds the cards locked again and pays
    // once more.
    run.store().set(pref::elmassayi, 10);
    run.openMenu();
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        run.click("Canvas/Giris/DailyRow/Angels");
        run.click("Canvas/Blm/Angels/Unlock/Diamonds");
        run.frames(1);
        // Visible but refusing the click: after the unlock the button already stands on the deck,
        // and only the first draw makes it pressable.
        EXPECT_TRUE(run.shown("Canvas/Blm/Angels/Deck/Share"));
        EXPECT_NE(run.harness().click("Canvas/Blm/Angels/Deck/Share"), "");
        EXPECT_FALSE(run.services().shareSheet.isOpen());
        run.click("Canvas/Blm/Angels/Deck/Draw");
        EXPECT_EQ(run.harness().click("Canvas/Blm/Angels/Deck/Share"), "");
        run.back();  // the sheet
        // The first visit leaves by the panel's Close button and the second by the back key. The
        // visit after the Close is the one that shows whether the button was made unpressable
        // again.
        if (visit == 1)
            run.click("Canvas/Blm/Angels/Close");
        else
            run.back();
    }
}

}  // namespace
}  // namespace zuvo
