/*
 * Presses the share button of a wish slot's detail and checks what reaches the file opener and
 * what isProcessing says afterwards. The fixture swaps the engine's saveScreen hook for one that
 * writes a small file into a temporary folder and counts its calls, so a press can be followed
 * from the saved picture to openedFiles. The tests cover the round trip through the chooser, an
 * opener that reports an error and an engine without the hook.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/sharing/NativeScreenshotSharing.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

constexpr const char* kShare = "Canvas/Blm/Detail1/Share";

// A wish slot's detail with its share button, the screen saved into a folder of the test's.
struct ShareButton : ::testing::Test {
    testing::AppRun run;
    testing::TempDir folder;
    int saves = 0;
    void SetUp() override {
        run.engine().saveScreen = [this](const std::string& name, std::string&) {
            ++saves;
            folder.write(name, "png");
            return folder.file(name);
        };
        run.openMenu();
        // The button sits two levels down, so the section and its detail both have to be active
        // before it can be pressed.
        run.object("Canvas/Blm").setActive(true);
        run.object("Canvas/Blm/Detail1").setActive(true);
        run.frames(1);
    }
    std::vector<std::string>& chosen() { return run.services().urls.openedFiles; }
    NativeScreenshotSharing& sharing() {
        return *run.object(kShare).getComponent<NativeScreenshotSharing>();
    }
};

TEST_F(ShareButton, SavesTheScreenAndHandsItToTheChooserOnceUntilTheUserIsBack) {
    run.click(kShare);
    // This press comes before any frame has run, so it must already be ignored: the count of saves
    // below stays at 1.
    run.click(kShare);
    EXPECT_TRUE(sharing().isProcessing);
    run.engine().setFocus(false);  // the chooser takes the focus
    run.wait(1);
    run.click(kShare);
    run.wait(1);
    ASSERT_EQ(chosen().size(), 1u);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(chosen()[0], folder.file("zuvo_analiz.png"));
    EXPECT_TRUE(
        run.logged("share: screen saved to " + folder.file("zuvo_analiz.png"), LogLevel::Info));
    EXPECT_EQ(sharing().shareSubject, "Dostum Zuvo ile tanış.");
    EXPECT_TRUE(sharing().shareMessage.ends_with("Cheers\n\nhttps://example.com/zuvo/wizard"));

    run.engine().setFocus(true);
    run.frames(1);
    EXPECT_FALSE(sharing().isProcessing);
    run.click(kShare);
    run.wait(1);
    EXPECT_EQ(chosen().size(), 2u) << "back in the app, the button shares again";
}

TEST_F(ShareButton, AChooserThatCannotStartFreesTheButtonAtOnce) {
    run.services().urls.fileOpenerError = "xdg-open: No such file or directory";
    run.click(kShare);
    run.wait(1);
    EXPECT_FALSE(sharing().isProcessing);
    EXPECT_TRUE(
        run.logged("share: the chooser cannot be started: xdg-open: No such file or directory",
                   LogLevel::Error));
    run.click(kShare);
    run.wait(1);
    // One save for each press shows that the failed first attempt left nothing behind that
    // swallows the second.
    EXPECT_EQ(saves, 2);
}

TEST_F(ShareButton, WithoutAWindowNothingIsSharedAndTheButtonStaysLive) {
    run.engine().saveScreen = nullptr;
    run.click(kShare);
    run.frames(1);
    EXPECT_FALSE(sharing().isProcessing);
    EXPECT_TRUE(chosen().empty());
    EXPECT_TRUE(run.logged("share: the screen cannot be saved: no window to draw the screen",
                           LogLevel::Error));
}

}  // namespace
}  // namespace zuvo
