#pragma once
// The steps of a visit to the luck screen "sans" that the slot machine and reading tests share.
#include <string>

#include "games/slots/GameControl.h"
#include "games/slots/Row.h"
#include "names/Screens.h"
#include "readings/AnalysedGame.h"
#include "games/slots/SansText.h"
#include "support/AppRun.h"

namespace zuvo::testing {

inline GameControl& machine(AppRun& run) {
    return run.component<GameControl>();
}
inline SansText& luckReading(AppRun& run) {
    return run.component<SansText>();
}
// Reel n, 1 to 3, from the left.
inline Row& reel(AppRun& run, int n) {
    return *machine(run).rows[static_cast<std::size_t>(n - 1)];
}

// Opens the screen and enters the game through the intro panel (spends the continue).
inline void enterSans(AppRun& run, Where where = Where::current()) {
    run.open(screens::kSlots, where);
    run.click("Canvas/Intro/Start", where);
}
inline void pull(AppRun& run, Where where = Where::current()) {
    run.click("GameControl", where);
}
// Runs frames until every reel stands and the stop is scored (a spin lasts under 10 s).
inline void waitForStop(AppRun& run, Where where = Where::current()) {
    GameControl& m = machine(run);
    auto standing = [&] { return m.allStopped() && m.resultsChecked && !m.leverMoving(); };
    for (int i = 0; i < 60 * 12 && !standing(); ++i) run.frames(1);
    if (!standing()) AppRun::fail("wait for the reels", "still turning after 12 s", where);
}
// Three pulls, each scored, then the end countdown until the continue control shows.
inline void playThreePulls(AppRun& run, Where where = Where::current()) {
    for (int i = 0; i < 3; ++i) {
        pull(run, where);
        waitForStop(run, where);
    }
    for (int i = 0; i < 60 * 12 && !run.shown("GameControl.Devam", where); ++i) run.frames(1);
    if (!run.shown("GameControl.Devam", where))
        AppRun::fail("play three pulls", "the continue control did not show", where);
}
// From the continue control to the reading: continue, analyse (which shows the interstitial
// loaded when the screen opened), the loading pause, and the interstitial closed.
inline void reachReading(AppRun& run, Where where = Where::current()) {
    run.click("GameControl.Devam", where);
    run.click("GameControl.AnalizBtn", where);
    run.wait(AnalysedGame::kLoadingSeconds + 0.1f);
    run.closeAdvert(where);
}

}  // namespace zuvo::testing
