#pragma once
// The app's screens: the list positions of the two that are loaded by position, and the names
// of the rest (the screen list, scenes/screens.json, holds them in this order).
namespace zuvo::screens {

inline constexpr int kStartPosition = 0;     // the splash
inline constexpr int kMainMenuPosition = 1;  // the main menu

inline constexpr const char* kMainMenu = "baslangıc";
inline constexpr const char* kIntro = "masal";
inline constexpr const char* kLove = "ask";
inline constexpr const char* kQuiz = "bilgi";
inline constexpr const char* kPuzzle = "bulmaca";
inline constexpr const char* kSlots = "sans";
inline constexpr const char* kBattle = "savas";

}  // namespace zuvo::screens
