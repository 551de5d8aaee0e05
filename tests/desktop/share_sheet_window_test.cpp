// The share sheet in a real window: the picture of the screen it is given is the frame in which
// the share was asked for, as drawn, and its buttons work through the pointer (the clipboard
// read back through SDL, the saved picture where the log says).
#include <filesystem>

#include "ScreenChecks.h"
#include "WindowFixture.h"
#include "desktop/linux/Clipboard.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

class ShareSheetWindow : public WindowInput {
  protected:
    void wire() override {
        desktop->showShareSheet(services.shareSheet, {});
        // As the app wires it: the frame as drawn, into the data folder.
        harness.engine().saveScreen = [this](const std::string& name, std::string& why) {
            why = desktop->saveDrawnFrame(dir.file(name));
            if (why.empty()) shared.emplace(dir.file(name));
            return why.empty() ? dir.file(name) : std::string{};
        };
        services.shareSheet.useClipboard(clipboard);
        services.shareSheet.picturesFolder = dir.file("Pictures");
    }

    Vec2 middleOf(const Rect& r) const { return toWindow({r.x + r.w / 2, r.y + r.h / 2}); }
    void tapTarget(std::optional<ShareTarget> target) {
        for (const auto& c : desktop->shareSheet()->controls())
            if (c.target == target) {
                tap(middleOf(c.rect));
                return;
            }
        ADD_FAILURE() << "the sheet shows no such button";
    }
    std::string clipboardText() {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
    static int differing(const testing::Png& a, const testing::Png& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.at(x, y).distance(b.at(x, y)) > 0;
        return n;
    }

    testing::TempDir dir;
    SdlClipboard clipboard;
    std::optional<std::string> shared;
};

TEST_F(ShareSheetWindow, TheSharedPictureIsTheFrameOfTheRequestAsDrawn) {
    // The tap on the share button and the screenshot are the same frame.
    pushTap(windowPoint("Canvas/Share"));
    testing::Png asked = shot("asked");
    ASSERT_TRUE(shared.has_value()) << "the screen was captured in the frame of the request";
    ASSERT_TRUE(services.shareSheet.isOpen());
    testing::Png picture(*shared);
    ASSERT_TRUE(picture.loaded() && asked.loaded());
    ASSERT_EQ(picture.width(), asked.width());
    ASSERT_EQ(picture.height(), asked.height());
    EXPECT_EQ(differing(picture, asked), 0);

    // The next frame has the sheet over the screen, which the picture does not.
    testing::Png withSheet = shot("with-sheet");
    EXPECT_GT(differing(picture, withSheet), picture.width() * picture.height() / 4);
}

TEST_F(ShareSheetWindow, EachButtonDoesWhatItSaysAndATapBesideCloses) {
    std::vector<std::string> results;
    ShareRequest request;
    request.text = "Zuvo ile tanış: ğüşıöç";
    request.link = "https://example.com/zuvo";
    {
        // A picture of the screen as it stands.
        pushTap(windowPoint("Canvas/Share"));
        harness.frames(1);
        ASSERT_TRUE(shared.has_value());
        std::filesystem::copy_file(*shared, dir.file("card.png"));
        services.shareSheet.close();
        request.picture = dir.file("card.png");
    }
    services.shareSheet.open(request, [&](const std::string& r) { results.push_back(r); });
    harness.frames(3);
    std::uint64_t drawn = desktop->framesDrawn();
    harness.frames(3);
    EXPECT_EQ(desktop->framesDrawn(), drawn) << "a sheet at rest is not drawn again";

    tapTarget(ShareTarget::CopyText);
    EXPECT_TRUE(desktop->drewLastFrame()) << "what the button did shows at once";
    EXPECT_EQ(clipboardText(), request.text);
    tapTarget(ShareTarget::CopyLink);
    EXPECT_EQ(clipboardText(), request.link);
    tapTarget(ShareTarget::OpenLink);
    EXPECT_EQ(services.urls.opened, std::vector<std::string>{request.link});

    log().clearCapture();
    tapTarget(ShareTarget::SavePicture);
    std::string saved;
    for (const auto& l : log().lines())
        if (l.text.starts_with("share sheet: picture saved to ")) saved = l.text.substr(30);
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(saved.starts_with(dir.file("Pictures/")));
    EXPECT_TRUE(testing::Png(saved).loaded()) << saved;
    EXPECT_TRUE(results.empty());

    // Presses do not reach the screen under the sheet.
    pushTap(windowPoint("Canvas/Panel/OK"));
    harness.frames(1);
    EXPECT_FALSE(harness.engine().findObject("Canvas/Panel/Clicked")->activeSelf());
    // Beside the sheet, above it.
    pushTap(toWindow({360, 20}));
    harness.frames(1);
    EXPECT_EQ(results, std::vector<std::string>{"CLOSED"});
    EXPECT_FALSE(services.shareSheet.isOpen());
    pushTap(windowPoint("Canvas/Panel/OK"));
    harness.frames(1);
    EXPECT_TRUE(harness.engine().findObject("Canvas/Panel/Clicked")->activeSelf());
}

TEST_F(ShareSheetWindow, LeftOutTargetsHaveNoButtonAndTheBackKeyCloses) {
    ShareRequest request;
    request.text = "t";
    request.link = "https://example.com/zuvo";
    request.excluded = {ShareTarget::CopyLink, ShareTarget::OpenLink};
    int closed = 0;
    services.shareSheet.open(request, [&](const std::string&) { ++closed; });
    harness.frames(1);
    std::vector<std::optional<ShareTarget>> shown;
    for (const auto& c : desktop->shareSheet()->controls()) shown.push_back(c.target);
    EXPECT_EQ(shown,
              (std::vector<std::optional<ShareTarget>>{ShareTarget::CopyText, std::nullopt}));

    key(SDLK_ESCAPE);
    harness.frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(services.shareSheet.isOpen());

    services.shareSheet.open(request, [&](const std::string&) { ++closed; });
    harness.frames(1);
    tapTarget(std::nullopt);
    EXPECT_EQ(closed, 2);
}

// As a phone's share sheet does, the sheet comes above the advert banner: its close button,
// which reaches down into the banner's strip, is drawn as it is without a banner, and a tap on
// it closes the sheet.
TEST_F(ShareSheetWindow, TheSheetLiesOverTheAdvertBanner) {
    desktop->showAdverts(services.adverts, {});
    ShareRequest request;
    request.text = "t";
    request.link = "https://example.com/zuvo";
    int closed = 0;
    services.shareSheet.open(request, [&](const std::string&) { ++closed; });
    harness.frames(1);
    Rect close;
    for (const auto& c : desktop->shareSheet()->controls())
        if (!c.target) close = c.rect;
    const float strip = kCanvasHeight - AdvertOverlay::kBannerHeight;
    ASSERT_GT(close.y + close.h, strip) << "the close button reaches into the banner's strip";
    const testing::Png alone = shot("sheet-alone");
    const CanvasView view = CanvasView::fit(450, 800);

    auto banner = services.adverts.createBanner("pub-1/2");
    banner->load();
    banner->show();
    harness.wait(1.1f);
    ASSERT_TRUE(services.adverts.bannerShown());
    const testing::Png overBanner = shot("sheet-over-banner");
    EXPECT_GT(testing::changedShare(alone, overBanner, view.toWindow({0, strip, 20, 100})), 0.5f)
        << "the banner shows beside the sheet, under its backdrop";
    EXPECT_EQ(testing::changedShare(alone, overBanner, view.toWindow(close)), 0.0f)
        << "something is drawn over the sheet's close button";

    // On the part of the button that lies in the strip.
    const Vec2 inStrip = toWindow({close.x + close.w / 2, (strip + close.y + close.h) / 2});
    tap(inStrip);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(services.shareSheet.isOpen());

    // A full-screen advert still comes over the sheet, and takes the press.
    services.shareSheet.open(request, [&](const std::string&) { ++closed; });
    RewardedVideo& video = services.adverts.rewardedVideo();
    video.load("pub-1/2");
    harness.wait(1.1f);
    video.show();
    harness.frames(1);
    ASSERT_EQ(services.adverts.cover().kind, AdvertCover::Kind::Video);
    EXPECT_GT(testing::changedShare(alone, shot("video-over-sheet"), view.toWindow(close)), 0.9f)
        << "the video is drawn over the sheet";
    tap(inStrip);
    EXPECT_TRUE(services.shareSheet.isOpen());
}

}  // namespace
}  // namespace zuvo
