/*
 * Runs the gallery screen in a headless app and checks what its share actions put on the app's own
 * share sheet. A click on the button or a named call makes a component ask the engine for a screen
 * picture and then open the sheet, which the tests read and close through the run's services. The
 * sheet belongs to those services rather than to the screen, so it can outlive the components that
 * opened it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/media/Picture.h"
#include "outreach/sharing/ShareSheetManager.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

// The gallery's share button carries both share sheet components; the screen is "drawn" as a
// small picture, and the frame that drew it is noted.
struct ShareSheetButtons : ::testing::Test {
    testing::AppRun run;
    testing::TempDir folder;
    std::vector<std::uint64_t> capturedInFrame;
    void SetUp() override {
        // Stands in for the window: it notes the frame and writes a real file, since the tests
        // later check whether that file still exists.
        run.engine().saveScreen = [this](const std::string& name, std::string&) {
            capturedInFrame.push_back(run.engine().frameCount());
            Picture screen{1, 1, {10, 20, 30, 255}};
            writePng(screen, folder.file(name));
            return folder.file(name);
        };
        // Saved copies go inside the temporary folder, where the first test can count them.
        run.services().shareSheet.picturesFolder = folder.file("Pictures");
        run.openMenu();  // the gallery is reached from the menu, which loads the language table
        run.load("gallery");
        run.frames(1);
    }
    LocalShareSheet& sheet() { return run.services().shareSheet; }
};

TEST_F(ShareSheetButtons, TheScreenIsCapturedInTheFrameOfTheRequestAndSharedWithTheWizardsLine) {
    run.click("Canvas/Share");
    // Comparing whole vectors proves both that there was one capture and that no frame has been
    // counted since it.
    ASSERT_EQ(capturedInFrame, std::vector<std::uint64_t>{run.engine().frameCount()});
    EXPECT_EQ(run.engine().findComponent<ShareSheetManager>()->isSharing, false);
    ASSERT_TRUE(sheet().isOpen());
    const std::string picture = folder.file(ShareSheetManager::kScreenshotName);
    EXPECT_EQ(sheet().request().text, "Meet my friend Zuvo...");
    EXPECT_EQ(sheet().request().link, "https://example.com/zuvo/wizard");
    EXPECT_EQ(sheet().picture(), picture);

    ASSERT_EQ(run.harness().shareSheet(ShareTarget::SavePicture), "");
    run.back();  // over the sheet the back key closes it
    EXPECT_FALSE(sheet().isOpen());
    EXPECT_TRUE(run.logged("Paylaşım tamam: CLOSED", LogLevel::Info));
    EXPECT_FALSE(std::filesystem::exists(picture)) << "the capture is let go with its sheet";
    // Counts directory entries: one means the single SavePicture above left a single copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("Pictures")), {}), 1)
        << "the saved copy stays";
}

TEST_F(ShareSheetButtons, WithoutAPictureOfTheScreenTheTextAndLinkAreStillShared) {
    run.engine().saveScreen = nullptr;
    run.click("Canvas/Share");
    ASSERT_TRUE(sheet().isOpen());
    EXPECT_TRUE(sheet().request().picture.empty());
    // With no picture there is nothing to save, so SavePicture is missing although this request
    // did not exclude it.
    EXPECT_EQ(sheet().targets(),
              (std::vector<ShareTarget>{ShareTarget::CopyText, ShareTarget::CopyLink,
                                        ShareTarget::OpenLink}));
    EXPECT_TRUE(run.logged("share: the screen cannot be saved: no window to draw the screen",
                           LogLevel::Error));
}

TEST_F(ShareSheetButtons, SharingOffersTheScreensTextAndLinkWithoutWhatItLeavesOut) {
    run.call("Sharing.ShareURLUsingShareSheet");
    ASSERT_TRUE(sheet().isOpen());
    EXPECT_EQ(sheet().request().link, "https://example.com/zuvo");
    EXPECT_EQ(sheet().request().excluded, std::vector<ShareTarget>{ShareTarget::SavePicture});
    ASSERT_EQ(run.harness().shareSheet(ShareTarget::CopyText), "");
    EXPECT_EQ(run.services().clipboard.text, "Zuvo falına bakıyor: dileğini yaz, kaderini gör.");
    ASSERT_EQ(run.harness().shareSheet(std::nullopt), "");
    EXPECT_TRUE(run.logged("Finished Sharing: CLOSED", LogLevel::Info));

    // The picture variant attaches the screen once drawn; saving is still left out.
    run.call("Sharing.ShareScreenShotUsingShareSheet");
    // The request alone opens nothing; the sheet appears with the next frame, when the picture
    // exists.
    EXPECT_FALSE(sheet().isOpen());
    run.frames(1);
    ASSERT_TRUE(sheet().isOpen());
    EXPECT_EQ(sheet().picture(), folder.file("zuvo_ekran.png"));
    EXPECT_TRUE(sheet().request().link.empty());
    EXPECT_FALSE(sheet().offers(ShareTarget::SavePicture));
}

TEST_F(ShareSheetButtons, ASheetThatOutlivesItsScreenClosesQuietly) {
    run.click("Canvas/Share");
    ASSERT_TRUE(sheet().isOpen());
    // The sheet stays open across the reload, so closing it must not report back to the destroyed
    // components, yet must still delete the capture.
    run.load("gallery");  // the components that opened it are gone
    sheet().close();
    EXPECT_FALSE(run.logged("Paylaşım tamam: CLOSED", LogLevel::Info));
    EXPECT_FALSE(std::filesystem::exists(folder.file(ShareSheetManager::kScreenshotName)));
}

}  // namespace
}  // namespace zuvo
