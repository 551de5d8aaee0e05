/*
 * Runs the connection watcher on the main menu and on each game screen while the tests change what
 * the reachability service reports. The watcher looks only at intervals, so a change shows after a
 * wait of kCheckSeconds, whereas the retry button reads the state at once. Losing the connection
 * opens the panel; a retry rewrites its text and closes it only when some connection is there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/Games.h"
#include "names/StoreKeys.h"
#include "platform/services/Reachability.h"
#include "shell/Connectivity.h"
#include "support/AppRun.h"

namespace zuvo {
namespace {

constexpr const char* kPanel = "Canvas/Connection/Panel";
constexpr const char* kText = "Canvas/Connection/Panel/Box/Text";
constexpr const char* kRetry = "Canvas/Connection/Panel/Box/Retry";
constexpr const char* kLost =
    "Your internet connection seems to be lost. Please check it and try again.";
constexpr const char* kCarrier = "You are connected through your mobile network.";

struct Watcher : ::testing::Test {
    testing::AppRun run;
    void SetUp() override {
        // Set before the menu opens, so that the watcher's first check finds a connection and the
        // panel starts hidden.
        run.services().reachability.set = Reach::LocalNetwork;
        run.openMenu();
    }
    void goOffline() {
        run.services().reachability.set = Reach::None;
        // A full interval has to pass, because changing the reported state does not by itself open
        // the panel.
        run.wait(InternetConnection::kCheckSeconds);
    }
};

TEST_F(Watcher, ALostConnectionShowsThePanelWithinACheckAndLogsEachCheck) {
    run.wait(3.1f);
    EXPECT_FALSE(run.shown(kPanel));
    EXPECT_TRUE(run.logged("Internet : local", LogLevel::Info));

    goOffline();
    EXPECT_TRUE(run.shown(kPanel));
    EXPECT_EQ(run.text(kText), kLost);
    EXPECT_TRUE(run.logged("Internet : none", LogLevel::Info));

    // Only the retry button takes the panel away, even once the connection is back.
    run.services().reachability.set = Reach::LocalNetwork;
    // The connection is back during this wait, yet the checks made in it must leave the open panel
    // alone.
    run.wait(7);
    EXPECT_TRUE(run.shown(kPanel));
}

// The panel's messages are in the user's language, as is its retry button.
TEST(WatcherRetry, KeepsThePanelWhileOfflineAndSaysHowTheConnectionCameBack) {
    struct Case {
        Reach reach;
        const char* text;
        bool panelStays;
    };
    const struct {
        const char* table;
        int index;
        const char* lost;
        const char* retry;
        std::vector<Case> cases;
    } languages[] = {
        {"en", 0, kLost, "Try again",
         {{Reach::None, "Your internet connection still seems to be gone :(", true},
          {Reach::LocalNetwork, "You are connected through a local network.", false},
          {Reach::Carrier, kCarrier, false}}},
        {"tr", 1, "İnternet bağlantın kopmuş görünüyor. Lütfen kontrol edip tekrar dene.",
         "Tekrar dene",
         {{Reach::None, "İnternet bağlantın yine gitmiş görünüyor :(", true},
          {Reach::LocalNetwork, "Yerel ağ üzerinden bağlısın.", false},
          {Reach::Carrier, "Operatör ağı üzerinden bağlısın.", false}}},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.table);
        testing::AppRun run;
        // The table name and the number are stored together and before the menu opens, so that the
        // screen comes up in the language of this round.
        run.store().set(pref::language, language.table);
        run.store().set(pref::languageIndex, language.index);
        run.services().reachability.set = Reach::LocalNetwork;
        run.openMenu();
        // The cases share one run and their order matters: after the first one the panel is still
        // open with the "still gone" message, and the next round starts from there.
        for (Case c : language.cases) {
            run.services().reachability.set = Reach::None;
            run.wait(InternetConnection::kCheckSeconds);
            ASSERT_TRUE(run.shown(kPanel));
            // In the second round this also shows that a check made while offline puts the first
            // message back over the one a failed retry wrote.
            EXPECT_EQ(run.text(kText), language.lost);
            EXPECT_EQ(run.text(kRetry), language.retry);
            run.services().reachability.set = c.reach;
            run.click(kRetry);
            // The text is read even when the retry has just hidden the panel, so the message for a
            // regained connection is checked on a hidden label.
            EXPECT_EQ(run.text(kText), c.text) << reachName(c.reach);
            EXPECT_EQ(run.shown(kPanel), c.panelStays) << reachName(c.reach);
        }
    }
}

// The games need the adverts' connection too: each game screen carries the watcher and its
// panel over everything of the screen, and the retry takes it away once connected.
TEST(WatcherOnTheGames, ALostConnectionCoversEachGameScreenUntilARetryConnects) {
    for (const games::Game& game : games::kGames) {
        const char* screen = game.screen;
        SCOPED_TRACE(screen);
        testing::AppRun run;
        run.openMenu();
        // The connection goes before the game opens, so the watcher of the game's own screen has
        // to notice it.
        run.services().reachability.set = Reach::None;
        run.open(screen);
        EXPECT_FALSE(run.shown(kPanel));
        run.wait(InternetConnection::kCheckSeconds);
        ASSERT_TRUE(run.shown(kPanel));
        EXPECT_EQ(run.text(kText), kLost);
        const auto& roots = run.harness().engine().scene()->roots;
        const GameObject* lastCanvas = nullptr;
        // Ends with the last active root that has a rect. Later roots are drawn over earlier ones,
        // so this must be the canvas that holds the panel.
        for (const auto& root : roots)
            if (root->rect && root->activeSelf()) lastCanvas = root.get();
        EXPECT_EQ(lastCanvas, &run.object("Canvas")) << "a canvas drawn over the panel";
        // The same rule inside the canvas: the last child is drawn on top, so anything added after
        // Connection would cover the panel.
        EXPECT_EQ(run.object("Canvas").children().back().get(), &run.object("Canvas/Connection"));
        run.services().reachability.set = Reach::Carrier;
        run.click(kRetry);
        EXPECT_EQ(run.text(kText), kCarrier);
        EXPECT_FALSE(run.shown(kPanel));
    }
}

}  // namespace
}  // namespace zuvo
