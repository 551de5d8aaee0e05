#pragma once
// The games of the main menu's game list, one row each: the launchers start them from it, and
// the tests that every game must pass alike loop over it. A new game is one more row.
#include "names/Screens.h"
#include "names/StoreKeys.h"

namespace zuvo::games {

struct Game {
    const char* screen;
    const char* portal;       // the main menu's operation its portal runs ("control.<portal>")
    const char* launchEvent;  // the design event the portal sends; nullptr: none
    const char* controller;   // the component that runs its play
    // The reading it ends in and the panel of its screen the reading shows on; nullptr: it ends
    // in no reading.
    const char* reading;
    const char* readingPanel;
    // The stored name its reading is about besides the user's (the partner or the wish).
    TextKey readingAbout;
    const char* title;  // the text key of its name, the heading of its result card
};

inline constexpr Game kGames[] = {
    {screens::kLove, "Askagit", "ASK PANEL", "Ask", "AskText", "End", pref::ask, "love_title"},
    {screens::kQuiz, "Bilgiyegit", "BILGI PANEL", "BilgiController", "BilgiText", "End",
     pref::globalHyl, "quiz_title"},
    {screens::kPuzzle, "Bulmacayagit", "COZUM PANEL", "BulmacaController", "BulmacaText",
     "Analysis", pref::globalHyl, "puzzle_title"},
    {screens::kSlots, "Sansagit", "SANS PANEL", "GameControl", "SansText", "Analysis",
     pref::globalHyl, "slot_title"},
    {screens::kBattle,
     "Savasagit",
     nullptr,
     "SavasController",
     nullptr,
     nullptr,
     {},
     "battle_title"},
};

}  // namespace zuvo::games
