#pragma once
// The result card of what the user is looking at: the reading on a game's screen, or a wish
// slot that the main menu shows in detail. Its fixed texts are in the loaded language.
#include <optional>
#include <string>

#include "platform/media/ResultCard.h"

namespace zuvo {

class PreferenceStore;
class ReadingComponent;

// The reading as it shows now; `heading` names the game.
ResultCard resultCardOf(const ReadingComponent& reading, const PreferenceStore& prefs,
                        const std::string& heading);
// What wish slot `slot` (1 to 6) holds; nullopt for a number that is no slot.
std::optional<ResultCard> resultCardOfSlot(int slot, const PreferenceStore& prefs);

}  // namespace zuvo
