/*
 * Joins the control rows into one text, each row ending in a newline, such as "R: reload" after
 * the indent.
 */
#include "games/battle/BattleControls.h"

namespace zuvo::battle {

std::string controlHelpText(const std::string& indent) {
    std::string out;
    for (const ControlHelp& row : kControlHelp)
        out += indent + row.keys + ": " + row.does + "\n";
    return out;
}

}  // namespace zuvo::battle
