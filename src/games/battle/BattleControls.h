#pragma once
// What the keyboard and the mouse do in the battle, for the command line's help and the manual
// page: a row per control of the on-screen kit, by the kit's name for it. The battle's own
// first-start panel says the same in the user's language (its text keys "battle_help_*").
#include <array>
#include <string>

namespace zuvo::battle {

struct ControlHelp {
    const char* control;  // the kit's name for the control; empty for the back key
    const char* keys;     // what drives it from a desktop
    const char* does;
};

inline constexpr std::array<ControlHelp, 7> kControlHelp{{
    {"MoveJoystick", "W A S D or the arrow keys", "walk"},
    {"Fire", "the left mouse button held on the field",
     "fire, and aim by moving the mouse"},
    {"FreeLookTouchPad", "the right mouse button held on the field", "look around"},
    {"Jump", "Space", "jump"},
    {"Reload", "R", "reload"},
    {"Back", "B", "turn round"},
    {"", "Escape", "leave the battle"},
}};

// The rows as lines of plain text, each after `indent`.
[[nodiscard]] std::string controlHelpText(const std::string& indent);

}  // namespace zuvo::battle
