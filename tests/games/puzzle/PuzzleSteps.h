#pragma once
// The steps of a visit to the puzzle screen "bulmaca" that the puzzle and reading tests share.
#include <array>
#include <string>

#include "games/puzzle/BulmacaController.h"
#include "games/puzzle/MainCard.h"
#include "games/puzzle/SceneController.h"
#include "names/Screens.h"
#include "games/puzzle/BulmacaText.h"
#include "support/AppRun.h"

namespace zuvo::testing {

inline SceneController& board(AppRun& run) {
    return run.component<SceneController>();
}
inline BulmacaController& countdown(AppRun& run) {
    return run.component<BulmacaController>();
}
inline BulmacaText& puzzleReading(AppRun& run) {
    return run.component<BulmacaText>();
}

// The path of the card at column c, row r (row 0 at the bottom).
inline std::string cardPath(int c, int r) {
    return "Game/Card" + std::to_string(c) + std::to_string(r);
}
inline MainCard& card(AppRun& run, int c, int r, Where where = Where::current()) {
    auto* found = run.object(cardPath(c, r), where).getComponent<MainCard>();
    if (!found) AppRun::fail("card " + cardPath(c, r), "carries no MainCard", where);
    return *found;
}
inline void turn(AppRun& run, int c, int r, Where where = Where::current()) {
    run.click(cardPath(c, r), where);
}

struct Place {
    int c = 0, r = 0;
};
// Where the two cards of each id lie.
inline std::array<std::array<Place, 2>, SceneController::kPairs> pairs(AppRun& run) {
    std::array<std::array<Place, 2>, SceneController::kPairs> out{};
    std::array<int, SceneController::kPairs> found{};
    for (int c = 0; c < SceneController::gridCols; ++c)
        for (int r = 0; r < SceneController::gridRows; ++r) {
            int id = card(run, c, r).id();
            out[static_cast<std::size_t>(id)][static_cast<std::size_t>(found[id]++)] = {c, r};
        }
    return out;
}
// Turns the pair of `id`.
inline void matchPair(AppRun& run, int id, Where where = Where::current()) {
    auto both = pairs(run)[static_cast<std::size_t>(id)];
    turn(run, both[0].c, both[0].r, where);
    turn(run, both[1].c, both[1].r, where);
}

// Opens the screen and enters the game through the intro (spends the continue, starts the
// countdown).
inline void enterPuzzle(AppRun& run, Where where = Where::current()) {
    run.open(screens::kPuzzle, where);
    run.click("Canvas/Intro/Start", where);
}
// Every pair, one after another.
inline void solveBoard(AppRun& run, Where where = Where::current()) {
    for (int id = 0; id < SceneController::kPairs; ++id) matchPair(run, id, where);
}
// From the solved board to the reading: continue, analyse, the loading pause.
inline void reachPuzzleReading(AppRun& run, Where where = Where::current()) {
    run.click("Canvas/Solved/Continue", where);
    run.click("BulmacaController.AnalizBtn", where);
    run.wait(AnalysedGame::kLoadingSeconds + 0.1f);
}

}  // namespace zuvo::testing
