// Rewarded videos: what a finished video grants where it was watched, and what a video that
// is missing, closed early or not filled grants (nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outreach/adverts/AdvertScreens.h"
#include "support/TableText.h"

namespace zuvo::testing {
namespace {

const char* const kLoaded = "HandleRewardBasedVideoLoaded event received";
const char* const kRewarded = "HandleRewardBasedVideoRewarded event received for 1 Reward";
const char* const kClosed = "HandleRewardBasedVideoClosed event received";
const char* const kNotReady = "Reward based video ad is not ready yet";

struct Place {
    const char* name;
    int gunlukte, kaderdesin, melektesin;
    int gold, gunlukekran, kaderekran, melekekran;
    std::vector<std::string> offer;  // what the video says it gives, as it starts
};

class WhereTheVideoWasWatched : public ::testing::TestWithParam<Place> {};

TEST_P(WhereTheVideoWasWatched, DecidesWhatItGrants) {
    const Place& p = GetParam();
    AdvertRun run;
    run.store().set(pref::altinsayi, 30);
    run.store().set(pref::gunlukte, p.gunlukte);
    run.store().set(pref::kaderdesin, p.kaderdesin);
    run.store().set(pref::melektesin, p.melektesin);
    run.openLoaded("video");
    run.call("RewardedAds.Clickonrewardshow");
    EXPECT_EQ(run.adverts().cover().offer, p.offer);
    run.wait(static_cast<float>(run.adverts().times().videoSeconds) + 0.05f);
    EXPECT_EQ(run.store().get(pref::altinsayi), p.gold);
    EXPECT_EQ(run.store().get(pref::gunlukekran), p.gunlukekran);
    EXPECT_EQ(run.store().get(pref::kaderekran), p.kaderekran);
    EXPECT_EQ(run.store().get(pref::melekekran), p.melekekran);
    EXPECT_EQ(run.timesLogged(kRewarded), 1);
    EXPECT_EQ(run.timesLogged(kClosed), 1);
    EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
    // The next video is asked for after every close, wherever it was watched.
    run.wait(1.1f);
    EXPECT_TRUE(run.adverts().rewardedVideo().isLoaded());
    EXPECT_EQ(run.timesLogged(kLoaded), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, WhereTheVideoWasWatched,
    ::testing::Values(
        Place{"OutsideTheDailyPages", 0, 0, 0, 50, 0, 0, 0, {"video_gives_gold"}},
        Place{"InTheHoroscope", 1, 0, 0, 30, 1, 0, 0, {"video_gives_horoscope"}},
        Place{"InTheWheelAndTheCardsAtOnce", 0, 1, 1, 50, 0, 1, 1,
              {"video_gives_gold", "video_gives_wheel", "video_gives_angels"}},
        Place{"InTheWheelWithTheHoroscopeFlag", 1, 1, 0, 30, 1, 1, 0,
              {"video_gives_horoscope", "video_gives_wheel"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedVideo, TheMainMenusWatchButtonPlaysAVideoThatPays20Gold) {
    AdvertRun run;
    run.store().set(pref::altinsayi, 30);
    run.openMenu();
    run.wait(1.1f);
    run.click("Canvas/TopBar/WalletChip");
    run.click("Canvas/Blm/Wallet/Watch");
    EXPECT_EQ(run.cover(), AdvertCover::Kind::Video);
    run.wait(5.1f);
    EXPECT_EQ(run.store().get(pref::altinsayi), 50);
}

TEST(RewardedVideo, WithNoVideoLoadedAShowOnlySaysSo) {
    AdvertRun run;
    run.store().set(pref::altinsayi, 30);
    run.open("video");
    run.call("RewardedAds.Clickonrewardshow");
    run.call("RewardedAds.Clickonbolumlershow");
    EXPECT_EQ(run.timesLogged(kNotReady), 2);
    EXPECT_TRUE(run.logged("Ödüllü reklam yayındaaaaa", LogLevel::Info));
    EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
    run.wait(8);
    EXPECT_EQ(run.store().get(pref::altinsayi), 30);
    EXPECT_FALSE(run.logged(kRewarded, LogLevel::Info));
}

// Each video button of the menu and its panels, and the line under it that answers a press
// which finds no video.
struct VideoButton {
    const char* open;
    const char* button;
    const char* notice;
};
constexpr VideoButton kVideoButtons[] = {
    {"Canvas/TopBar/WalletChip", "Canvas/Blm/Wallet/Watch", "Canvas/Blm/Wallet/VideoNotice"},
    {"Canvas/Giris/DailyRow/Horoscope", "Canvas/Blm/Horoscope/Cover/Unlock/Video",
     "Canvas/Blm/Horoscope/Cover/VideoNotice"},
    {"Canvas/Giris/DailyRow/Wheel", "Canvas/Blm/Wheel/Entry/Video",
     "Canvas/Blm/Wheel/Entry/VideoNotice"},
    {"Canvas/Giris/DailyRow/Angels", "Canvas/Blm/Angels/Unlock/Video",
     "Canvas/Blm/Angels/Unlock/VideoNotice"},
};

// A press while the video loads says so, and the line turns to "ready" once it has loaded; a
// press on a ready video plays it and takes the line away.
TEST(VideoNotice, APressWhileTheVideoLoadsSaysSoUntilItIsReady) {
    for (const char* language : {"en", "tr"}) {
        for (const VideoButton& b : kVideoButtons) {
            SCOPED_TRACE(std::string(language) + " " + b.button);
            AdvertRun run;
            run.store().set(pref::languageIndex, std::string(language) == "tr" ? 1 : 0);
            run.store().setText("_language", language);
            run.openMenu();
            run.click(b.open);
            EXPECT_FALSE(run.shown(b.notice)) << "nothing to say before a press";
            run.click(b.button);
            ASSERT_TRUE(run.shown(b.notice));
            EXPECT_EQ(run.text(b.notice), tableText(language, "video_loading"));
            run.wait(1.1f);
            EXPECT_EQ(run.text(b.notice), tableText(language, "video_ready"));
            run.click(b.button);
            EXPECT_EQ(run.cover(), AdvertCover::Kind::Video);
            EXPECT_FALSE(run.shown(b.notice));
        }
    }
}

// With no fill, the press says that no video could be found, and a press after that, which
// asks again, keeps saying so while none comes.
TEST(VideoNotice, WhenNoVideoCanBeFoundThePressSaysSo) {
    for (const VideoButton& b : kVideoButtons) {
        SCOPED_TRACE(b.button);
        AdvertRun run(R"({"adverts.fillRate": 0})");
        run.openMenu();
        run.click(b.open);
        run.click(b.button);
        EXPECT_EQ(run.text(b.notice), tableText("en", "video_loading"));
        run.wait(1.1f);
        EXPECT_EQ(run.text(b.notice), tableText("en", "video_none"));
        run.click(b.button);
        EXPECT_EQ(run.text(b.notice), tableText("en", "video_none"));
        run.wait(1.1f);
        EXPECT_EQ(run.text(b.notice), tableText("en", "video_none"));
        EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
    }
}

TEST(RewardedVideo, AVideoShowsOnceAndItsEventsArriveInOrder) {
    AdvertRun run;
    run.openLoaded("video");
    run.call("RewardedAds.Clickonrewardshow");
    EXPECT_FALSE(run.adverts().rewardedVideo().isLoaded());
    run.wait(7);
    std::vector<std::string> seen;
    for (const auto& l : log().lines())
        if (l.text.rfind("HandleRewardBasedVideo", 0) == 0) seen.push_back(l.text);
    ASSERT_GE(seen.size(), 6u);
    // The reward asked for the next video, which came a load time after.
    EXPECT_EQ(std::vector<std::string>(seen.end() - 6, seen.end()),
              (std::vector<std::string>{kLoaded, "HandleRewardBasedVideoOpened event received",
                                        "HandleRewardBasedVideoStarted event received", kRewarded,
                                        kClosed, kLoaded}));
}

TEST(RewardedVideo, ClosedEarlyItGrantsNothing) {
    AdvertRun run;
    run.store().set(pref::altinsayi, 30);
    run.openLoaded("video");
    run.call("RewardedAds.Clickonrewardshow");
    run.wait(2);
    EXPECT_GT(run.adverts().cover().secondsLeft, 2.5);
    run.closeAdvert();
    EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
    run.wait(6);
    EXPECT_EQ(run.timesLogged(kClosed), 1);
    EXPECT_FALSE(run.logged(kRewarded, LogLevel::Info));
    EXPECT_EQ(run.store().get(pref::altinsayi), 30);
    EXPECT_TRUE(run.adverts().rewardedVideo().isLoaded()) << "the next one was asked for";
}

// A press that finds no video after a load that found none asks again; one while a video is
// loading keeps that load.
TEST(RewardedVideo, AShowAfterAFailedLoadAsksForAnother) {
    AdvertRun run;
    run.adverts().failNextLoad();
    run.open("video");
    run.wait(1.1f);
    run.call("RewardedAds.Clickonrewardshow");
    EXPECT_EQ(run.timesLogged(kNotReady), 1);
    run.call("RewardedAds.Clickonrewardshow");  // the new load is under way
    run.wait(1.1f);
    EXPECT_TRUE(run.adverts().rewardedVideo().isLoaded());
    EXPECT_EQ(run.timesLogged(kLoaded), 1);
}

TEST(RewardedVideo, AFailedLoadIsLoggedAndNotRetried) {
    AdvertRun run;
    run.adverts().failNextLoad();
    run.open("video");
    run.wait(5);
    EXPECT_EQ(
        run.timesLogged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"),
        1);
    EXPECT_FALSE(run.adverts().rewardedVideo().isLoaded());
    EXPECT_FALSE(run.logged(kLoaded, LogLevel::Info));
    // Asked again, it loads.
    run.call("RewardedAds.Clickonrewardreqest");
    run.wait(1.1f);
    EXPECT_TRUE(run.adverts().rewardedVideo().isLoaded());
}

TEST(RewardedVideo, AFillRateOfZeroFailsEveryLoad) {
    AdvertRun run(R"({"adverts.fillRate": 0})");
    run.open("video");
    run.wait(1.1f);
    run.call("RewardedAds.Clickonrewardreqest");
    run.wait(1.1f);
    EXPECT_EQ(
        run.timesLogged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"),
        2);
}

TEST(RewardedVideo, TheHandlersLeaveWithTheirScreen) {
    AdvertRun run;
    run.store().set(pref::altinsayi, 30);
    run.openLoaded("video");
    run.call("RewardedAds.Clickonrewardshow");
    run.open("plain");  // the video plays on over a screen without the component
    run.wait(6);
    EXPECT_FALSE(run.logged(kRewarded, LogLevel::Info));
    EXPECT_FALSE(run.logged(kClosed, LogLevel::Info));
    EXPECT_EQ(run.store().get(pref::altinsayi), 30);
    EXPECT_EQ(run.adverts().rewardedVideo().rewarded.size(), 0u);
}

// The main menu's listeners of the video (the wallet's, the video notices', the daily pages'
// video buttons') go with their components when the menu goes.
TEST(RewardedVideo, EveryListenerOfTheMenuLeavesWithIt) {
    AdvertRun run;
    const RewardedVideo& v = run.adverts().rewardedVideo();
    auto listening = [&v] {
        return std::vector<std::size_t>{
            v.loaded.size(),   v.failedToLoad.size(), v.opened.size(),         v.started.size(),
            v.rewarded.size(), v.closed.size(),       v.leftApplication.size()};
    };
    run.openMenu();
    for (std::size_t n : listening()) EXPECT_GT(n, 0u);
    run.open("plain");
    EXPECT_EQ(listening(), std::vector<std::size_t>(7, 0));
}

TEST(RewardedVideo, TheHoroscopeVariantUnlocksOnlyWhileItsPanelShows) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "panel shown" : "panel hidden");
        AdvertRun run;
        run.store().set(pref::altinsayi, 30);
        run.openLoaded("horoscope");
        run.object("Canvas/Horoscope").setActive(shown);
        run.call("RewardedAdsBurc.Clickonrewardshow");
        EXPECT_EQ(run.adverts().cover().offer,
                  shown ? std::vector<std::string>{"video_gives_horoscope"}
                        : std::vector<std::string>{});
        run.wait(static_cast<float>(run.adverts().times().videoSeconds) + 0.05f);
        EXPECT_EQ(run.store().get(pref::gunlukekran), shown ? 1 : 0);
        EXPECT_EQ(run.store().get(pref::altinsayi), 30);
        EXPECT_EQ(run.timesLogged(kRewarded), 1);
        run.wait(1.1f);
        EXPECT_TRUE(run.adverts().rewardedVideo().isLoaded()) << "asked for after the close";
    }
}

TEST(RewardedVideo, BothComponentsReactToOneReward) {
    AdvertRun run;
    run.store().set(pref::altinsayi, 30);
    run.openLoaded("both");
    run.watchToTheEnd();
    EXPECT_EQ(run.store().get(pref::altinsayi), 50);
    EXPECT_EQ(run.store().get(pref::gunlukekran), 1);
    EXPECT_EQ(run.timesLogged(kRewarded), 2);
}

TEST(RewardedVideo, AFullScreenAdvertKeepsTheScreensControlsFromTheUser) {
    AdvertRun run;
    run.openLoaded("video");
    run.call("RewardedAds.Clickonrewardshow");
    EXPECT_EQ(run.harness().click("Canvas"), "an advert covers the screen");
    EXPECT_EQ(run.harness().leaveAdvert(), "");
    EXPECT_EQ(run.timesLogged("HandleRewardBasedVideoLeftApplication event received"), 1);
    // The back key ends the video (no reward) and does not reach the screen beneath.
    run.back();
    EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
    EXPECT_FALSE(run.engine().backPressed());
    run.wait(6);
    EXPECT_FALSE(run.logged(kRewarded, LogLevel::Info));
}

}  // namespace
}  // namespace zuvo::testing
