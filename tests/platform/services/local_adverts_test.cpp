// The local advertising service: its events come from its own thread and are handled on the
// frame loop, in order; its delays follow the app's clock.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/services/LocalAdverts.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

class LocalAdvertsTest : public ::testing::Test {
  protected:
    LocalAdvertsTest() {
        fx.screen("a", R"({"objects": [{"name": "Root"}]})");
        fx.engine().loadScreenNow("a");
        RewardedVideo& v = video();
        // Every handler notes its event and the thread it ran on.
        auto note = [this](std::string what) {
            return [this, what] {
                handled.push_back(what);
                onFrameLoop = onFrameLoop && std::this_thread::get_id() == frameLoop;
            };
        };
        heard.push_back(v.loaded.connect(note("loaded")));
        heard.push_back(
            v.failedToLoad.connect([this, note](const std::string& m) { note("failed " + m)(); }));
        heard.push_back(v.opened.connect(note("opened")));
        heard.push_back(v.started.connect(note("started")));
        heard.push_back(v.rewarded.connect([this, note](const AdReward&) { note("rewarded")(); }));
        heard.push_back(v.closed.connect(note("closed")));
        heard.push_back(v.leftApplication.connect(note("left")));
    }
    RewardedVideo& video() { return fx.services().adverts.rewardedVideo(); }
    LocalAdverts& adverts() { return fx.services().adverts; }
    void until(std::size_t events) {
        for (int i = 0; handled.size() < events && i < 100000; ++i) fx.frames(1);
    }

    EngineFixture fx;
    std::vector<Connection> heard;
    std::vector<std::string> handled;  // touched by handlers only, on the frame loop
    std::thread::id frameLoop = std::this_thread::get_id();
    bool onFrameLoop = true;
};

TEST_F(LocalAdvertsTest, TheSevenEventsArriveOnTheFrameLoopInTheirOrder) {
    adverts().failNextLoad();
    video().load("pub-1/2");
    until(1);
    video().load("pub-1/2");
    until(2);
    video().show();
    adverts().leave();
    // Five in total: the failure, "loaded", "opened", "started" and "left".
    until(5);
    // Closed before the video has run out, so no "rewarded" comes. The second showing below is
    // left to end by itself and gets it between "started" and "closed".
    adverts().close();
    until(6);
    EXPECT_EQ(handled, (std::vector<std::string>{"failed No fill", "loaded", "opened", "started",
                                                 "left", "closed"}));
    video().load("pub-1/2");
    until(7);
    video().show();
    until(11);
    // The first six entries belong to the part above; the second showing adds five, which makes
    // the 11 waited for.
    EXPECT_EQ(std::vector<std::string>(handled.begin() + 6, handled.end()),
              (std::vector<std::string>{"loaded", "opened", "started", "rewarded", "closed"}));
    EXPECT_TRUE(onFrameLoop);
}

TEST_F(LocalAdvertsTest, ItsDelaysFollowTheAppsClockNotTheWallClock) {
    video().load("pub-1/2");
    fx.frames(59);  // 59/60 s: not yet
    EXPECT_TRUE(handled.empty());
    // 61 frames in all, a little over one second on the app's clock.
    fx.frames(2);
    EXPECT_EQ(handled, std::vector<std::string>{"loaded"});
    // Simulated seconds pass at once: a 5 s video ends in a handful of long frames.
    video().show();
    fx.frames(6, 1.0f);
    EXPECT_EQ(handled.back(), "closed");
    EXPECT_EQ(adverts().cover().kind, AdvertCover::Kind::None);
}

TEST_F(LocalAdvertsTest, AFillRateBetweenRepeatsForASeed) {
    auto outcomes = [](std::uint64_t seed) {
        EngineFixture f;
        f.screen("a", R"({"objects": [{"name": "Root"}]})");
        f.services().settings.set("adverts.fillRate", 0.5);
        f.engine().loadScreenNow("a");
        f.services().adverts.seed(seed);
        std::string seen;
        RewardedVideo& v = f.services().adverts.rewardedVideo();
        Connection loaded = v.loaded.connect([&] { seen += 'L'; });
        Connection failed = v.failedToLoad.connect([&](const std::string&) { seen += 'F'; });
        for (int i = 0; i < 16; ++i) {
            v.load("pub-1/2");
            f.frames(70);
            if (v.isLoaded()) {
                v.show();
                f.services().adverts.close();
                f.frames(1);
            }
        }
        return seen;
    };
    std::string first = outcomes(7);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(outcomes(7), first);
    EXPECT_NE(first.find('L'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
}

TEST_F(LocalAdvertsTest, OutOfRangeTimesKeepTheirDefaults) {
    EngineFixture f;
    f.services().settings.set("adverts.fillRate", 1.5);
    f.services().settings.set("adverts.videoSeconds", -1);
    (void)f.engine();
    EXPECT_EQ(f.services().adverts.times().fillRate, 1.0);
    // -1 gives 5.0 and not 0, so a bad value is replaced by the default, not moved to the nearest
    // bound.
    EXPECT_EQ(f.services().adverts.times().videoSeconds, 5.0);
}

TEST(LocalAdverts, ANewEngineFindsTheServiceAsNew) {
    LocalServices services;
    ComponentRegistry registry;
    TempDir dir;
    dir.write("scenes/a.json", R"({"objects": [{"name": "Root"}]})");
    Resources resources(dir.path());
    ScreenFiles screens(resources, registry);
    RewardedVideo& video = services.adverts.rewardedVideo();
    {
        Engine first(registry, services.services(), screens);
        for (int i = 0; i < 600; ++i) first.frame(1.0f / 60);  // ten seconds of its clock
        video.load("pub-1/2");                                 // still loading at its end
    }
    Engine second(registry, services.services(), screens);
    int loaded = 0;
    Connection heard = video.loaded.connect([&] { ++loaded; });
    video.load("pub-1/2");
    for (int i = 0; i < 70; ++i) second.frame(1.0f / 60);
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace zuvo::testing
