/*
 * Checks how the user's pictures folder is found. A table first hands file texts straight to the
 * parser with a fixed home folder, expecting a path, or an empty string when no line is usable.
 * The lookup itself then runs against a temporary home, with the process environment changed, to
 * see which user-dirs.dirs counts and when the answer is Pictures under the home folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services/Platform.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

// Quotes and backslashes are resolved, and $HOME counts only as a whole name. The last usable line
// wins: "/first" then "/second" gives "/second", but "/kept" then "relative" stays "/kept", as an
// unusable line does not clear an earlier find.
TEST(PicturesFolder, ReadsTheUserDirsFileAsItsShellWould) {
    struct Case {
        const char* file;
        const char* folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ayse/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Resimler\"", "/home/ayse/Resimler"},  // no last newline
        {"XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ayse"},
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", "/home/ayse/Pictures"},
        {"XDG_PICTURES_DIR='/data/My Photos'\n", "/data/My Photos"},
        {"XDG_PICTURES_DIR=\"/data/\\\"odd\\\" name\"\n", "/data/\"odd\" name"},
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"  # set by the desktop\n", "/home/ayse/Pictures"},
        {"  XDG_PICTURES_DIR=\"/indented\"\n", "/indented"},
        {"XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"/second\"\n", "/second"},
        {"XDG_PICTURES_DIR=\"/dos\"\r\n", "/dos"},
        // Nothing usable: the caller falls back.
        {"", ""},
        {"# XDG_PICTURES_DIR=\"/commented\"\n", ""},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", ""},
        {"XDG_PICTURES_DIRS=\"/other\"\n", ""},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},     // relative
        {"XDG_PICTURES_DIR=\"$HOMEPAGE/x\"\n", ""},  // another variable
        {"XDG_PICTURES_DIR=\"/unclosed\n", ""},
        {"XDG_PICTURES_DIR=\"/kept\"\nXDG_PICTURES_DIR=\"relative\"\n", "/kept"},
    };
    for (const auto& c : cases) EXPECT_EQ(picturesDirIn(c.file, "/home/ayse"), c.folder) << c.file;
}

// The environment the folder is looked up in, put back afterwards.
class PicturesFolderEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        // Values are copied into strings before anything is set, as the pointer from getenv may
        // not outlast a setenv. An empty optional marks a variable that was not set, which
        // TearDown must unset and not set to "".
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* v = std::getenv(name))
                saved_.emplace_back(name, v);
            else
                saved_.emplace_back(name, std::nullopt);
        setenv("HOME", home_.path().c_str(), 1);
        // A value from the machine running the tests would lead the lookup away from the temporary
        // home.
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        for (auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    testing::TempDir home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The steps build on each other: the file under .config stays in place, so the last step can find
// Resimler again.
TEST_F(PicturesFolderEnvironment, FindsTheFileInTheConfigFolderElseFallsBack) {
    // No file at all.
    EXPECT_EQ(picturesFolder(), home_.file("Pictures"));
    // ~/.config when XDG_CONFIG_HOME is not set.
    home_.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Resimler\"\n");
    EXPECT_EQ(picturesFolder(), home_.file("Resimler"));
    // XDG_CONFIG_HOME wins over ~/.config; one without the file falls back, not to ~/.config.
    setenv("XDG_CONFIG_HOME", home_.file("elsewhere").c_str(), 1);
    EXPECT_EQ(picturesFolder(), home_.file("Pictures"));
    home_.write("elsewhere/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/photos\"\n");
    EXPECT_EQ(picturesFolder(), "/srv/photos");
    // An empty XDG_CONFIG_HOME counts as unset.
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(picturesFolder(), home_.file("Resimler"));
}

}  // namespace
}  // namespace zuvo
