#include <gtest/gtest.h>

#include <string>

#include "platform/services/Reachability.h"
#include "shell/Connectivity.h"
#include "support/AppRun.h"

namespace zuvo {
namespace {

constexpr const char* kPanel = "Canvas/Connection/Panel";
constexpr const char* kText = "Canvas/Connection/Panel/Box/Text";
constexpr const char* kRetry = "Canvas/Connection/Panel/Box/Retry";

struct Watcher : ::testing::Test {
    testing::AppRun run;
    void SetUp() override {
        run.services().reachability.set = Reach::LocalNetwork;
        run.openMenu();
    }
    void goOffline() {
        run.services().reachability.set = Reach::None;
        run.wait(InternetConnection::kCheckSeconds);
    }
};

TEST_F(Watcher, ALostConnectionShowsThePanelWithinACheckAndLogsEachCheck) {
    run.wait(3.1f);
    EXPECT_FALSE(run.shown(kPanel));
    EXPECT_TRUE(run.logged("Internet : local", LogLevel::Info));

    goOffline();
    EXPECT_TRUE(run.shown(kPanel));
    EXPECT_EQ(run.text(kText), InternetConnection::kLost);
    EXPECT_TRUE(run.logged("Internet : none", LogLevel::Info));

    // Only the retry button takes the panel away, even once the connection is back.
    run.services().reachability.set = Reach::LocalNetwork;
    run.wait(7);
    EXPECT_TRUE(run.shown(kPanel));
}

TEST_F(Watcher, RetryKeepsThePanelWhileOfflineAndSaysHowTheConnectionCameBack) {
    struct Case {
        Reach reach;
        const char* text;
        bool panelStays;
    };
    for (Case c : {Case{Reach::None, InternetConnection::kStillLost, true},
                   Case{Reach::LocalNetwork, InternetConnection::kLocal, false},
                   Case{Reach::Carrier, InternetConnection::kCarrier, false}}) {
        goOffline();
        ASSERT_TRUE(run.shown(kPanel));
        run.services().reachability.set = c.reach;
        run.click(kRetry);
        EXPECT_EQ(run.text(kText), c.text) << reachName(c.reach);
        EXPECT_EQ(run.shown(kPanel), c.panelStays) << reachName(c.reach);
    }
}

}  // namespace
}  // namespace zuvo
