/*
 * Drives the local share sheet with a recording clipboard and URL opener, and a temporary folder
 * for saved pictures. Opening a request settles which targets are offered; choosing one acts and
 * sets a status but leaves the sheet open. Closing the sheet, or opening another over it, calls
 * the opener's completion. Problems with the picture are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/media/Picture.h"
#include "platform/services/Platform.h"
#include "platform/services/ShareSheet.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

using Targets = std::vector<ShareTarget>;
constexpr auto kText = ShareTarget::CopyText, kLink = ShareTarget::CopyLink,
               kSave = ShareTarget::SavePicture, kOpen = ShareTarget::OpenLink;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A line of that level that starts with `text`.
bool logged(const std::string& text, LogLevel level) {
    for (const auto& l : log().lines())
        if (l.level == level && l.text.starts_with(text)) return true;
    return false;
}

// Members are built in the order they are declared, so the clipboard and the URL opener must stand
// before the sheet that is given them.
struct ShareSheetTest : ::testing::Test {
    testing::TempDir dir;
    RecordingClipboard clipboard;
    RecordingUrlOpener urls;
    LocalShareSheet sheet{clipboard, urls};
    std::vector<std::string> results;
    std::string picture;

    void SetUp() override {
        // The log is shared by the whole process; without this, lines of an earlier test could
        // satisfy `logged`.
        log().clearCapture();
        sheet.picturesFolder = dir.file("Pictures");
        picture = dir.file("card.png");
        // Two pixels by one, four bytes each, hence eight values.
        Picture p{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
        ASSERT_TRUE(writePng(p, picture));
    }
    void open(ShareRequest r) {
        // Each completion adds one entry, so the size of `results` is the number of sheets that
        // have ended.
        sheet.open(r, [this](const std::string& result) { results.push_back(result); });
    }
    ShareRequest full() { return {"Zuvo says hi", "https://example.com/zuvo", picture, {}}; }
};

struct Offered {
    const char* name;
    ShareRequest request;  // the picture "card" stands for the test's good picture
    // Compared as a whole list, so the order of the targets counts too.
    Targets offered;
};

TEST_F(ShareSheetTest, OffersTheTargetsThatHaveSomethingToActOnAndAreNotLeftOut) {
    const Offered cases[] = {
        {"everything", {"t", "https://x.org", "card", {}}, {kText, kLink, kSave, kOpen}},
        {"links left out", {"t", "https://x.org", "card", {kLink, kOpen}}, {kText, kSave}},
        {"all left out", {"t", "https://x.org", "card", {kText, kLink, kSave, kOpen}}, {}},
        {"no link", {"t", "", "card", {}}, {kText, kSave}},
        {"a link that is no web address", {"t", "file:///etc/passwd", "", {}}, {kText, kLink}},
        {"no text, no picture", {"", "http://x.org", "", {}}, {kLink, kOpen}},
        {"a picture that is not there", {"t", "", "missing.png", {}}, {kText}},
    };
    for (const auto& c : cases) {
        ShareRequest r = c.request;
        if (r.picture == "card") r.picture = picture;
        // Turned into a path inside the temporary folder, where no such file is written, so the
        // working directory plays no part.
        if (r.picture == "missing.png") r.picture = dir.file("missing.png");
        open(r);
        EXPECT_EQ(sheet.targets(), c.offered) << c.name;
    }
}

TEST_F(ShareSheetTest, EachTargetDoesWhatItSaysAndTheSheetStaysOpen) {
    open(full());
    ASSERT_TRUE(sheet.choose(kText));
    EXPECT_EQ(clipboard.text, "Zuvo says hi");
    EXPECT_EQ(sheet.status().key, "share_copied");
    ASSERT_TRUE(sheet.choose(kLink));
    EXPECT_EQ(clipboard.text, "https://example.com/zuvo");
    ASSERT_TRUE(sheet.choose(kOpen));
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://example.com/zuvo"});
    EXPECT_EQ(sheet.status().key, "share_opened");

    ASSERT_TRUE(sheet.choose(kSave));
    ASSERT_TRUE(sheet.choose(kSave));
    std::vector<std::string> saved;
    for (auto& e : std::filesystem::directory_iterator(dir.file("Pictures")))
        saved.push_back(e.path().string());
    ASSERT_EQ(saved.size(), 2u) << "a second save never writes over the first";
    for (const auto& path : saved) {
        // The saved file is the same as the source byte for byte.
        EXPECT_EQ(bytesOf(path), bytesOf(picture));
        EXPECT_TRUE(logged("share sheet: picture saved to " + path, LogLevel::Info)) << path;
    }
    EXPECT_EQ(sheet.status().key, "share_saved");
    EXPECT_TRUE(sheet.isOpen());
    // Choosing a target is not a result; the opener hears only when the sheet ends.
    EXPECT_TRUE(results.empty());
}

// The third link begins with https but has a space in it, so the right scheme alone is not enough.
TEST_F(ShareSheetTest, ALinkThatIsNoWebAddressIsNeverOpened) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://x.org/a b"}) {
        open({"t", link, "", {}});
        EXPECT_FALSE(sheet.offers(kOpen)) << link;
        // `choose` has to refuse by itself, even when the caller has not asked `offers` first.
        EXPECT_FALSE(sheet.choose(kOpen)) << link;
    }
    EXPECT_TRUE(urls.opened.empty());
}

TEST_F(ShareSheetTest, ALeftOutTargetCannotBeWorked) {
    ShareRequest r = full();
    r.excluded = {kText};
    open(r);
    // The request does have a text, so only the exclusion can be the reason for the refusal.
    EXPECT_FALSE(sheet.choose(kText));
    EXPECT_TRUE(clipboard.text.empty());
}

TEST_F(ShareSheetTest, ClosedIsReportedOnceAndASheetThatGivesWayReportsItToo) {
    open(full());
    sheet.close();
    sheet.close();
    // The second close finds no open sheet and reports nothing.
    EXPECT_EQ(results, std::vector<std::string>{"CLOSED"});
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_FALSE(sheet.choose(kText)) << "a closed sheet offers nothing";

    open(full());
    open(full());  // a second request replaces the first
    // One from the sheet closed above and one from the sheet just replaced; the sheet now open has
    // not reported yet.
    EXPECT_EQ(results.size(), 2u);
    EXPECT_TRUE(sheet.isOpen());
    sheet.close();
    EXPECT_EQ(results.size(), 3u);
}

// The completion opens a sheet while `close` is still running. The old request must be cleared
// before the completion is called, or the new one would be lost, and the old completion must not
// run again.
TEST_F(ShareSheetTest, AnOpenerMayOpenTheNextSheetFromItsCompletion) {
    int closedFirst = 0;
    sheet.open(full(), [&](const std::string&) {
        ++closedFirst;
        open({"next", "", "", {}});
    });
    sheet.close();
    EXPECT_EQ(closedFirst, 1);
    ASSERT_TRUE(sheet.isOpen());
    EXPECT_EQ(sheet.request().text, "next");
}

TEST_F(ShareSheetTest, ABadPictureIsLoggedAndTheTextAndLinkStillWork) {
    dir.write("broken.png", "not a picture at all");
    // A file that is no picture, a path with no file, and a folder.
    for (const std::string& bad : {dir.file("broken.png"), dir.file("none.png"), dir.path()}) {
        // Needed in each round: the folder's path is the beginning of the other two, so their log
        // lines would match the search for it.
        log().clearCapture();
        open({"t", "https://x.org", bad, {}});
        EXPECT_TRUE(sheet.picture().empty()) << bad;
        EXPECT_FALSE(sheet.offers(kSave)) << bad;
        EXPECT_TRUE(logged("share sheet: the picture cannot be used: " + bad, LogLevel::Error))
            << bad;
        EXPECT_TRUE(sheet.choose(kText));
        EXPECT_TRUE(sheet.choose(kOpen));
    }
}

// A plain file takes the folder's name, so the folder cannot be created.
TEST_F(ShareSheetTest, APicturesFolderThatCannotBeMadeGivesAFailureAndKeepsTheSheet) {
    dir.write("Pictures", "a file where the folder should be");
    open(full());
    // True even though the save fails: the return value tells that the target could be chosen, and
    // the outcome is in `status`.
    ASSERT_TRUE(sheet.choose(kSave));
    EXPECT_TRUE(sheet.status().failed);
    EXPECT_EQ(sheet.status().key, "share_failed");
    EXPECT_TRUE(sheet.isOpen());
    EXPECT_TRUE(logged("share sheet: the picture cannot be saved: ", LogLevel::Error));
}

// Every name must lead back to its own target, and an unknown name gives no target instead of a
// default one.
TEST(ShareTargetNames, ReadBackAsTheirTargets) {
    for (ShareTarget t : kShareTargets) EXPECT_EQ(shareTargetNamed(shareTargetName(t)), t);
    EXPECT_EQ(shareTargetNamed("Mail"), std::nullopt);
}

}  // namespace
}  // namespace zuvo
