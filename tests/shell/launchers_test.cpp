// The portals of the game list: each sends its game's design event and loads its game; a game
// that is not there leaves the menu where it is.
#include <gtest/gtest.h>

#include "names/Games.h"
#include "support/AppFolder.h"
#include "support/AppRun.h"

namespace zuvo::testing {
namespace {

using games::Game;

class Portals : public ::testing::TestWithParam<Game> {};

TEST_P(Portals, SendTheirEventAndLoadTheirGame) {
    const Game& p = GetParam();
    AppFolder folder;
    // Each game's screen is replaced by one with a single plain object, so that the load succeeds
    // without running any of the game's own components.
    for (const Game& game : games::kGames)
        folder.write(std::string("scenes/") + game.screen + ".json",
                     R"({"objects": [{"name": "Game"}]})");
    AppRun run(folder.path());
    // The diamond balance is what the launch event carries, hence the 14 expected as its value.
    run.store().setInt("elmassayi", 14);
    run.openMenu();
    // Counted after the menu has opened, so that events sent while opening are not taken for the
    // portal's.
    std::size_t sent = run.events().size();
    run.call(std::string("control.") + p.portal);
    run.frames(1);
    EXPECT_EQ(run.screen(), p.screen);
    if (p.launchEvent) {
        ASSERT_EQ(run.events().size(), sent + 1);
        EXPECT_EQ(run.events().back().name, p.launchEvent);
        EXPECT_EQ(run.events().back().value, 14.0f);
    } else {
        // A game without a launchEvent must add nothing to the events sent.
        EXPECT_EQ(run.events().size(), sent);
    }
    EXPECT_EQ(run.store().getInt("devamsayi"), 0) << "the game spends the continue, not the portal";
}

// The portal's name becomes the test's suffix, so two games may not share one.
INSTANTIATE_TEST_SUITE_P(MainMenu, Portals, ::testing::ValuesIn(games::kGames),
                         [](const auto& info) { return std::string(info.param.portal); });

TEST(Portals, AGameThatIsNotThereLogsAndTheMenuStays) {
    AppFolder folder;
    folder.remove("scenes/bilgi.json");
    AppRun run(folder.path());
    run.openMenu();
    run.call("control.Bilgiyegit");
    run.frames(2);
    EXPECT_EQ(run.screen(), "baslangıc");
    EXPECT_TRUE(run.logged("Screen not found: bilgi", LogLevel::Error));
    // The event goes out even though the load fails, so it counts presses of the portal and not
    // games opened.
    EXPECT_TRUE(run.lastEvent("BILGI PANEL"));
}

}  // namespace
}  // namespace zuvo::testing
