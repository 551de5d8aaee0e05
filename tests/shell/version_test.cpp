/*
 * Checks that the settings section shows the build's version after the word for it in the stored
 * language, with a separate app run for each language.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/Version.h"
#include "support/AppRun.h"

namespace zuvo {
namespace {

// The settings section shows the version that `zuvo --version` prints, in the user's language.
TEST(Version, TheSettingsSectionShowsTheBuildsVersionInBothLanguages) {
    struct Case {
        const char* language;
        int index;
        std::string shown;
    };
    for (const Case& c : {Case{"en", 0, std::string("Version ") + kVersion},
                          Case{"tr", 1, std::string("Sürüm ") + kVersion}}) {
        testing::AppRun run;
        // The language is stored as a code and as an index, and each case sets the two to match
        // before the menu opens.
        run.store().setText("_language", c.language);
        run.store().setInt("_language_index", c.index);
        run.store().setText("name", "Ali");
        run.openMenu();
        run.click("control.ayar");
        EXPECT_TRUE(run.shown("Canvas/Blm/Settings/Version")) << c.language;
        EXPECT_EQ(run.text("Canvas/Blm/Settings/Version"), c.shown);
    }
}

}  // namespace
}  // namespace zuvo
