// The language choosers: they open on the stored choice, store a new one, and reload their
// screen so that its texts are built again in the new language.
#include <gtest/gtest.h>

#include "localization/GameMultiLang.h"
#include "localization/LanguageChooser.h"
#include "support/AppRun.h"
#include "support/TableText.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

// Builds one dropdown object as scene JSON. The name and the component type are spliced in without
// escaping, so neither may hold a quote or a backslash. An option's position is its language
// number: 0 English, 1 Türkçe, 2 Deutsch, and the last has no table in this fixture.
std::string chooser(const std::string& name, const std::string& type) {
    return R"({"name": ")" + name +
           R"(", "widget": {"type": "dropdown", "options": ["English", "Türkçe", "Deutsch"]},
               "components": [{"type": ")" +
           type + R"("}]})";
}

class Choosers : public ::testing::Test {
  protected:
    // Writes the whole app folder before a test builds its AppRun on it. Each screen carries a
    // lookup, since the table is reloaded when a screen with a lookup is created; without one in
    // "start" or "menu" the new language would not be loaded after the change.
    Choosers() {
        const std::string lookup =
            R"({"name": "GameMultiLang", "components": [{"type": "GameMultiLang"}]})";
        dir.write("scenes/screens.json", R"({"screens": ["start", "menu", "settings"]})");
        dir.write("scenes/start.json", R"({"objects": [)" + lookup + "]}");
        dir.write("scenes/menu.json", R"({"objects": [)" + lookup + "]}");
        dir.write("scenes/settings.json", R"({"objects": [)" + lookup + "," +
                                              chooser("Giris", "LangDropDown_giris") + "," +
                                              chooser("Plain", "LangDropDown") + "," +
                                              chooser("Rich", "RichTextLangDropDown") + "]}");
        dir.write("content/languages/en.txt", "hello=Hello\n");
        dir.write("content/languages/tr.txt", "hello=Merhaba\n");
    }
    TempDir dir;
};

// A chooser on the "settings" screen and the screen that must be current after its change. The
// three types do not agree: LangDropDown_giris leads to "menu", the other two to "start".
struct Reload {
    const char* object;
    const char* screen;
};

class Reloads : public Choosers, public ::testing::WithParamInterface<Reload> {};

TEST_P(Reloads, StoreTheChoiceAndReloadTheirScreen) {
    AppRun run(dir.path());
    run.open("settings");
    run.select(GetParam().object, 1);
    EXPECT_EQ(run.store().getInt("_language_index"), 1);
    EXPECT_EQ(run.store().getText("_language"), "tr");
    EXPECT_TRUE(run.logged("language changed to tr", LogLevel::Info));
    EXPECT_EQ(run.screen(), GetParam().screen);
    // The screen name changes at once, but the objects of the new screen are created in the next
    // frame. Only then does its lookup load the Turkish table.
    run.frames(1);
    EXPECT_EQ(GameMultiLang::GetTraduction("hello"), "Merhaba");
}

INSTANTIATE_TEST_SUITE_P(Choosers, Reloads,
                         ::testing::Values(Reload{"Giris", "menu"}, Reload{"Plain", "start"},
                                           Reload{"Rich", "start"}));

// The choice is stored before the screen opens, so each dropdown has to move from option 0 to 1 by
// itself. If that move counted as a user's choice, it would log the change and leave "settings";
// the two frames give such a reload time to show.
TEST_F(Choosers, OpenOnTheStoredChoiceWithoutCountingItAsAChange) {
    AppRun run(dir.path());
    run.store().setInt("_language_index", 1);
    run.store().setText("_language", "tr");
    run.open("settings");
    run.frames(2);
    EXPECT_EQ(run.screen(), "settings");
    for (const char* o : {"Giris", "Plain", "Rich"}) EXPECT_EQ(run.text(o), "Türkçe") << o;
    EXPECT_FALSE(run.logged("language changed to tr", LogLevel::Info));
}

TEST_F(Choosers, AnOptionWithoutATableIsNotStored) {
    AppRun run(dir.path());
    run.open("settings");
    run.select("Giris", 2);
    // The refusal must come before anything is written: the code stays absent and the number stays
    // 0, so the two stored values cannot disagree.
    EXPECT_EQ(run.store().find("_language"), nullptr);
    EXPECT_EQ(run.store().getInt("_language_index"), 0);
    EXPECT_EQ(run.screen(), "settings");
    EXPECT_TRUE(run.logged("language option 2 has no table", LogLevel::Error));
}

TEST_F(Choosers, StopListeningWhenRemoved) {
    AppRun run(dir.path());
    run.open("settings");
    auto& giris = *run.object("Giris").getComponent<LangDropDown_giris>();
    // Only the component goes; the dropdown widget stays and can still be operated. The removal is
    // complete after a frame, and from then on the reference giris must not be used. A listener
    // left behind would store "tr" on the next selection.
    run.engine().destroy(giris);
    run.frames(1);
    run.select("Giris", 1);
    EXPECT_EQ(run.store().find("_language"), nullptr);
    EXPECT_EQ(run.screen(), "settings");
}

constexpr const char* kLanguage = "Canvas/Blm/Settings/Language";

// On the real main menu: after the change every fixed text and the greeting are Turkish.
TEST(MainMenuLanguage, ChoosingTurkishRebuildsTheMenuInTurkish) {
    AppRun run;
    // The name has to be stored before the menu opens, because the greeting is put together from
    // the table text, this name and a question mark.
    run.store().setText("name", "Ali");
    run.openMenu();
    EXPECT_EQ(run.text("control.ayar"), tableText("en", "settings"));
    run.click("control.ayar");
    run.frames(1);
    run.select(kLanguage, 1);
    EXPECT_EQ(run.screen(), "baslangıc");
    run.frames(1);
    EXPECT_EQ(run.text("control.ayar"), tableText("tr", "settings"));
    EXPECT_EQ(run.text("control.dileginne"), tableText("tr", "dilekne") + "Ali?");
    EXPECT_EQ(run.text("Canvas/Giris/Saved/Title"), tableText("tr", "saved_wishes"));
    EXPECT_TRUE(run.shown("control.giris")) << "the reloaded menu opens on its entry section";

    // The reloaded menu is back on its entry section, so the settings must be opened again before
    // the chooser can be used. The way back to English shows that a second change works on the
    // newly created chooser too.
    run.click("control.ayar");
    run.frames(1);
    EXPECT_EQ(run.text(kLanguage), "Türkçe");
    run.select(kLanguage, 0);
    run.frames(1);
    EXPECT_EQ(run.text("control.ayar"), tableText("en", "settings"));
    EXPECT_EQ(run.store().getText("_language"), "en");
}

}  // namespace
}  // namespace zuvo::testing
