// The desktop gallery without a chooser program: the browser of the pictures folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop/linux/DesktopGallery.h"
#include "platform/core/Log.h"
#include "platform/media/Picture.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

// Drives DesktopGallery with no portal and, in all tests but one, no chooser program, so that
// pick() opens the gallery's own list of the Pictures folder. The tests read that list with
// look(), act on it with press() or back(), then run by hand what the gallery put in posted to
// deliver the answer. The gallery is a fixture member, built before SetUp changes the environment,
// so the tests count on it reading PATH and HOME no earlier than pick().
class Browser : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = {getenv("PATH") ? getenv("PATH") : "", getenv("HOME") ? getenv("HOME") : ""};
        setenv("PATH", "", 1);  // no zenity, no kdialog
        for (const char* bus : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {  // no portal
            if (const char* v = getenv(bus)) savedBus_.emplace_back(bus, v);
            unsetenv(bus);
        }
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        home.write("Pictures/notes.txt", "not listed");
        // Four bytes a pixel, 3200 in all; the 2:1 shape lets a test see that shrinking keeps the
        // proportions.
        Picture p{40, 20, std::vector<unsigned char>(40 * 20 * 4, 90)};
        // b.png is written first, so a list with a.png on top does not simply follow the order of
        // writing.
        writePng(p, home.file("Pictures/b.png"));
        writePng(p, home.file("Pictures/a.png"));
    }
    void TearDown() override {
        setenv("PATH", saved_.first.c_str(), 1);
        setenv("HOME", saved_.second.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        for (auto& [name, value] : savedBus_) setenv(name.c_str(), value.c_str(), 1);
    }
    // Row n of the browser's list, in canvas units.
    static Vec2 row(int n) { return {360, 200 + 100 + 72.0f * n + 30}; }

    TempDir home;
    std::vector<std::function<void()>> posted;
    // Declared after home and posted because it uses both, and so destroyed before them.
    DesktopGallery gallery{home.file("copies"), [this](auto f) { posted.push_back(f); }};
    std::pair<std::string, std::string> saved_;
    std::vector<std::pair<std::string, std::string>> savedBus_;
};

TEST_F(Browser, ListsThePicturesFolderAndCopiesTheOnePicked) {
    std::string answer = "none";
    // The 16 limits the longer side: 40 x 20 is scaled by 0.4 to the 16 x 8 checked below.
    gallery.pick({"Select Image", "hayal.png", 16, ""}, [&](std::string path) { answer = path; });
    ASSERT_TRUE(gallery.covers());
    EXPECT_EQ(gallery.look(),
              "Select Image|" + home.file("Pictures/a.png") + "|" + home.file("Pictures/b.png") +
                  "|Cancel");
    // The heading in look() is no row: a.png is row 0, b.png row 1 and Cancel row 2.
    EXPECT_TRUE(gallery.press(row(1)));
    EXPECT_FALSE(gallery.covers());
    ASSERT_EQ(posted.size(), 1u);
    posted[0]();  // the frame loop runs the answer
    EXPECT_EQ(answer, home.file("copies") + "/hayal.png");
    auto copy = readPicture(answer);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width, 16);
    EXPECT_EQ(copy->height, 8);
}

TEST_F(Browser, AnEmptyFolderSaysHowToAddAPicture) {
    std::filesystem::remove(home.file("Pictures/a.png"));
    std::filesystem::remove(home.file("Pictures/b.png"));
    gallery.pick({"Resim Seç", "x.png", 0, "Buraya koy:", "Vazgeç"}, [](std::string) {});
    EXPECT_EQ(gallery.look(), "Resim Seç|Vazgeç|Buraya koy:\n" + home.file("Pictures"))
        << "the cancel row in the request's language";
    gallery.press(row(0));  // Cancel, the only row
    EXPECT_FALSE(gallery.covers());

    // The picture appears only after the first pick, so the second one passes only if the folder
    // is read again.
    writePng(Picture{4, 4, std::vector<unsigned char>(64, 90)}, home.file("Pictures/c.png"));
    gallery.pick({"Select Image", "x.png", 0, "Put one into:"}, [](std::string) {});
    EXPECT_EQ(gallery.look(), "Select Image|" + home.file("Pictures/c.png") + "|Cancel")
        << "a folder with a picture needs no word";
}

TEST_F(Browser, CancelAndTheBackKeyAnswerWithNothing) {
    for (bool byBack : {false, true}) {
        // Starts as a word the gallery never gives, so that an empty answer can be told from no
        // answer at all.
        std::string answer = "none";
        gallery.pick({"Select Image", "x.png", 0, ""}, [&](std::string path) { answer = path; });
        if (byBack)
            gallery.back();
        else
            gallery.press(row(2));  // the row after the two pictures
        ASSERT_FALSE(posted.empty());
        posted.back()();
        EXPECT_EQ(answer, "") << (byBack ? "back" : "cancel");
        EXPECT_FALSE(gallery.covers());
    }
}

// Closing the app while a chooser program is open ends it (and what it started) rather than
// waiting for the user.
TEST_F(Browser, ClosingWhileAChooserProgramIsOpenEndsIt) {
    // The script notes the process id of its sleep and waits for it, which makes a chooser with a
    // child of its own. It calls sleep by its full path because PATH will hold only this bin
    // folder.
    home.write("bin/zenity", "#!/bin/sh\n/bin/sleep 600 &\necho $! > \"$0.child\"\nwait\n");
    ::chmod(home.file("bin/zenity").c_str(), 0755);
    setenv("PATH", home.file("bin").c_str(), 1);
    log().clearCapture();
    std::vector<std::function<void()>> late;
    auto open =
        std::make_unique<DesktopGallery>(home.file("copies"), [&](auto f) { late.push_back(f); });
    open->pick({"Select Image", "x.png", 0, ""}, [](std::string) {});
    std::string started = home.file("bin/zenity.child");
    // The shell creates the file before echo fills it, so its existence alone does not mean the id
    // is there.
    while (!std::filesystem::exists(started) || std::filesystem::file_size(started) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    open.reset();
    EXPECT_TRUE(late.empty()) << "nothing reaches the frame loop after the gallery is gone";
    bool logged = false;
    for (const auto& l : log().lines())
        logged |= l.text == "closing the picture chooser: the app is quitting";
    EXPECT_TRUE(logged);
    // What the chooser started was ended with it (gone, or a zombie waiting to be reaped).
    std::string child;
    std::ifstream(started) >> child;
    // Stays "Z" if the process is already gone, as a stat file that does not open leaves it
    // untouched.
    std::string state = "Z";
    // Gives the child up to about 5 seconds (500 times 10 ms) to end.
    for (int tries = 0; tries < 500; ++tries) {
        std::ifstream stat("/proc/" + child + "/stat");
        std::string pid, name;
        if (!(stat >> pid >> name >> state) || state == "Z") break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (std::filesystem::exists("/proc/" + child)) {
        EXPECT_EQ(state, "Z");
    }
}

TEST_F(Browser, OnePickerAtATime) {
    int answers = 0;
    std::string second = "none";
    gallery.pick({"Select Image", "x.png", 0, ""}, [&](std::string) { ++answers; });
    // The second request is turned down with an empty answer inside pick() itself, with nothing
    // run from posted, and the first stays open.
    gallery.pick({"Select Image", "y.png", 0, ""}, [&](std::string path) { second = path; });
    EXPECT_EQ(second, "");
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(gallery.covers());
}

}  // namespace
}  // namespace zuvo::testing
