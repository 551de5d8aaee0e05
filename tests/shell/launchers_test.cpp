// The five portals of the game list: each sends its design event and loads its game; a game
// that is not there leaves the menu where it is.
#include <gtest/gtest.h>

#include "support/AppFolder.h"
#include "support/AppRun.h"

namespace zuvo::testing {
namespace {

struct Portal {
    // Called as a method of control, and also used as the test's name suffix, so it must be unique
    // and contain only letters, digits or underscores.
    const char* op;
    const char* event;  // nullptr: the battle portal sends none
    const char* screen;
};

class Portals : public ::testing::TestWithParam<Portal> {};

TEST_P(Portals, SendTheirEventAndLoadTheirGame) {
    const Portal& p = GetParam();
    AppFolder folder;
    // Each game's scene is replaced by a stub with a single object, in the copied folder only. The
    // test then depends on the portal and not on what the real game does when it loads.
    for (const char* game : {"ask", "bilgi", "bulmaca", "sans", "savas"})
        folder.write(std::string("scenes/") + game + ".json", R"({"objects": [{"name": "Game"}]})");
    AppRun run(folder.path());
    run.store().setInt("elmassayi", 14);
    run.openMenu();
    // The menu sends events of its own when it opens, so the portal's event is counted from here.
    std::size_t sent = run.events().size();
    run.call(std::string("control.") + p.op);
    run.frames(1);
    EXPECT_EQ(run.screen(), p.screen);
    if (p.event) {
        ASSERT_EQ(run.events().size(), sent + 1);
        EXPECT_EQ(run.events().back().name, p.event);
        // The event carries the stored elmassayi as its value, here 14.
        EXPECT_EQ(run.events().back().value, 14.0f);
    } else {
        EXPECT_EQ(run.events().size(), sent);
    }
    EXPECT_EQ(run.store().getInt("devamsayi"), 0) << "the game spends the continue, not the portal";
}

INSTANTIATE_TEST_SUITE_P(MainMenu, Portals,
                         ::testing::Values(Portal{"Askagit", "ASK PANEL", "ask"},
                                           Portal{"Bilgiyegit", "BILGI PANEL", "bilgi"},
                                           Portal{"Bulmacayagit", "COZUM PANEL", "bulmaca"},
                                           Portal{"Sansagit", "SANS PANEL", "sans"},
                                           Portal{"Savasagit", nullptr, "savas"}),
                         [](const auto& info) { return std::string(info.param.op); });

TEST(Portals, AGameThatIsNotThereLogsAndTheMenuStays) {
    AppFolder folder;
    // Only the copy loses the scene; the source tree is left as it is.
    folder.remove("scenes/bilgi.json");
    AppRun run(folder.path());
    run.openMenu();
    run.call("control.Bilgiyegit");
    run.frames(2);
    EXPECT_EQ(run.screen(), "baslangıc");
    EXPECT_TRUE(run.logged("Screen not found: bilgi", LogLevel::Error));
    // The event is sent even though the load fails, so it does not show that a game was really
    // opened.
    EXPECT_TRUE(run.lastEvent("BILGI PANEL"));
}

}  // namespace
}  // namespace zuvo::testing
