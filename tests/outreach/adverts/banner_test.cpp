// The banner, the interstitial and the settings that name the ad units.
#include <gtest/gtest.h>

#include "outreach/adverts/AdvertScreens.h"
#include "outreach/adverts/Reklam.h"

namespace zuvo::testing {
namespace {

TEST(Banner, ShowsOnceLoadedAndGoesWhenAGameClosesIt) {
    AdvertRun run;
    run.open("banner");
    EXPECT_TRUE(run.logged("Banner Gösterildi", LogLevel::Info));
    EXPECT_FALSE(run.adverts().bannerShown());  // still loading
    run.wait(1.1f);
    EXPECT_TRUE(run.adverts().bannerShown());
    run.call("Reklam.BannerKapat");
    EXPECT_TRUE(run.logged("Banner Kapatıldı", LogLevel::Info));
    EXPECT_FALSE(run.adverts().bannerShown());
    // The holder is static and outlives the component, so closing has to clear it as well as hide
    // the banner.
    EXPECT_EQ(Reklam::reklamObjesi, nullptr);
    // With no banner held, closing only logs.
    run.call("Reklam.BannerKapat");
    EXPECT_EQ(run.timesLogged("Banner Kapatıldı"), 2);
}

TEST(Banner, ANewScreensBannerTakesThePlaceOfTheOld) {
    AdvertRun run;
    run.open("banner");
    run.wait(1.1f);
    // This copy keeps the old banner alive, so the new one cannot reuse its address and the
    // comparison below is meaningful.
    auto first = Reklam::reklamObjesi;
    run.open("banner");
    EXPECT_NE(Reklam::reklamObjesi, first);
    // Let go of the test's own reference first, or the old banner would still exist when the next
    // check asks whether one shows.
    first.reset();
    // The new one is still loading: for a moment there is no banner at all.
    EXPECT_FALSE(run.adverts().bannerShown());
    run.wait(1.1f);
    EXPECT_TRUE(run.adverts().bannerShown());
}

TEST(Banner, OpeningTheMainMenuRemovesIt) {
    AdvertRun run;
    run.open("banner");
    run.wait(1.1f);
    ASSERT_TRUE(run.adverts().bannerShown());
    run.openMenu();
    EXPECT_FALSE(run.adverts().bannerShown());
    EXPECT_TRUE(run.logged("Banner Kapatıldı", LogLevel::Info));
}

TEST(Interstitial, ShowsOnlyOnceLoadedAndClosesAfterItsDelay) {
    AdvertRun run;
    run.open("inter");
    EXPECT_TRUE(run.logged("reklam inter startta", LogLevel::Info));
    // The "yayında" line marks the call, not a display: it is logged although no cover appears.
    run.call("Reklaminter.ReklamInterAc");  // before the load: nothing shows
    EXPECT_TRUE(run.logged("reklam inter yayında", LogLevel::Info));
    EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
    EXPECT_FALSE(run.logged("reklam hazır ve bekliyor", LogLevel::Info));

    run.wait(1.1f);
    // Only time passes between this check and the one above, so the line comes with the load and
    // not from a call, and it is not repeated on later frames.
    EXPECT_EQ(run.timesLogged("reklam hazır ve bekliyor"), 1);
    run.call("Reklaminter.ReklamInterAc");
    EXPECT_EQ(run.cover(), AdvertCover::Kind::Interstitial);
    EXPECT_FALSE(run.adverts().cover().closeShown);
    // The harness hands the refusal back as text, so an early close can be checked and the advert
    // stays up.
    EXPECT_EQ(run.harness().closeAdvert(), "the interstitial's close button is not shown yet");
    run.wait(static_cast<float>(run.adverts().times().interstitialCloseSeconds));
    EXPECT_TRUE(run.adverts().cover().closeShown);
    run.closeAdvert();
    EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
    // Shown once, never reloaded.
    run.wait(2);
    run.call("Reklaminter.ReklamInterAc");
    EXPECT_EQ(run.cover(), AdvertCover::Kind::None);
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
// `value` is pasted unescaped into a JSON string, so it must hold no quote or backslash.
struct BadUnit {
    const char* name;
    const char* setting;
    const char* value;
};

class AMalformedUnit : public ::testing::TestWithParam<BadUnit> {};

TEST_P(AMalformedUnit, LogsOneLineAndLeavesThatAdvertEmpty) {
    const BadUnit& b = GetParam();
    AdvertRun run(std::string(R"({")") + b.setting + R"(": ")" + b.value + R"("})");
    EXPECT_EQ(
        run.timesLogged(std::string(b.setting) + ": not an ad unit identifier (publisher/unit): '" +
                            b.value + "'; that advert stays empty",
                        LogLevel::Error),
        1);
    // The banner outlives the screen that asked for it, so both screens can be opened in turn and
    // one wait covers both loads.
    run.open("banner");
    run.open("video");
    run.wait(1.1f);
    const bool bannerBroken = std::string(b.setting) == advertSettings::kBannerUnit;
    EXPECT_EQ(run.adverts().bannerShown(), !bannerBroken);
    // For the interstitial's row both flags are false, so the banner and the video must still
    // load: a bad unit stops only its own advert.
    const bool videoBroken = std::string(b.setting) == advertSettings::kRewardedUnit;
    EXPECT_EQ(run.adverts().rewardedVideo().isLoaded(), !videoBroken);
    EXPECT_EQ(run.logged("HandleRewardBasedVideoFailedToLoad event received with message: "
                         "Invalid ad unit",
                         LogLevel::Info),
              videoBroken);
}

INSTANTIATE_TEST_SUITE_P(
    Units, AMalformedUnit,
    ::testing::Values(BadUnit{"BannerWithoutSlash", advertSettings::kBannerUnit, "pub-1234"},
                      BadUnit{"RewardedWithTwoSlashes", advertSettings::kRewardedUnit, "a/b/c"},
                      BadUnit{"RewardedEmptyUnit", advertSettings::kRewardedUnit, "pub-1/"},
                      BadUnit{"InterstitialWithSpace", advertSettings::kInterstitialUnit,
                              "pub 1/2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdUnit, HasAPublisherAndAUnitJoinedByOneSlash) {
    EXPECT_TRUE(isAdUnit("pub-0000000000000000/0000000001"));
    EXPECT_TRUE(isAdUnit("house.app_1/banner-2"));
    // Each string breaks one part of the form: a missing or empty side, a second slash, a space,
    // or a letter outside ASCII.
    for (const char* bad :
         {"", "/", "pub/", "/unit", "pub//unit", "pub/unit/x", "pub unit/1", "pub/ünit"})
        EXPECT_FALSE(isAdUnit(bad)) << bad;
}

}  // namespace
}  // namespace zuvo::testing
